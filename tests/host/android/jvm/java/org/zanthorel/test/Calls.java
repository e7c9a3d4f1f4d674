package org.zanthorel.test;

import java.util.ArrayList;
import java.util.List;

/** The Java calls that arrived, in order, with the thread they arrived on. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();
    private static final List<Thread> threads = new ArrayList<>();

    private Calls() {}

    public static synchronized void record(String call) {
        calls.add(call);
        threads.add(Thread.currentThread());
    }

    public static synchronized List<String> take() {
        List<String> taken = new ArrayList<>(calls);
        calls.clear();
        threads.clear();
        return taken;
    }

    public static synchronized Thread lastThread() {
        return threads.isEmpty() ? null : threads.get(threads.size() - 1);
    }
}
