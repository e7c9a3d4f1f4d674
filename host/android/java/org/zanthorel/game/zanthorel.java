package org.zanthorel.game;

import android.content.Intent;
import android.net.Uri;

import androidx.core.content.FileProvider;

import org.zanthorel.ze.ZeActivity;

import java.io.File;

/** The game's main activity. */
public class zanthorel extends ZeActivity {
    private static final int SHARE_REQUEST = 1;
    private static zanthorel instance;

    /** The running activity (the library calls this on the back key of the main screen). */
    public static zanthorel getInstance() {
        return instance;
    }

    @Override
    protected void onCreate(android.os.Bundle savedInstanceState) {
        instance = this;
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        if (instance == this) instance = null;
        super.onDestroy();
    }

    /** Shows the share sheet for a picture of the files folder. */
    public void shareImage(String fileName) {
        final File picture = new File(getFilesDir(), fileName);
        runOnUiThread(() -> {
            Uri uri = FileProvider.getUriForFile(this, getPackageName() + ".pictures", picture);
            Intent send = new Intent(Intent.ACTION_SEND)
                    .setType("image/png")
                    .putExtra(Intent.EXTRA_STREAM, uri)
                    .addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
            startActivityForResult(Intent.createChooser(send, null), SHARE_REQUEST);
        });
    }

    @Override
    protected void onActivityResult(int requestCode, int resultCode, Intent data) {
        super.onActivityResult(requestCode, resultCode, data);
        if (requestCode == SHARE_REQUEST) runOnGameThread(AndroidJNI::saveShareCallback);
    }
}
