import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Runs the bridge test in its own class loader, as an app's classes are on a phone: the
 * system class loader does not see them, so native code must not rely on it.
 */
public final class Launcher {
    public static void main(String[] args) throws Exception {
        URL classes = new File(args[0]).toURI().toURL();
        ClassLoader appLoader = new URLClassLoader(new URL[] {classes}, ClassLoader.getPlatformClassLoader());
        String[] rest = java.util.Arrays.copyOfRange(args, 1, args.length);
        Method main = appLoader.loadClass("org.zanthorel.test.BridgeTest").getMethod("main", String[].class);
        main.invoke(null, (Object) rest);
    }
}
