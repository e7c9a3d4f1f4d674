package org.zanthorel.game;

import org.zanthorel.test.Calls;

/** Stand-in for the main activity: records getInstance() and the share request. */
public class zanthorel {
    private static final zanthorel instance = new zanthorel();

    public static zanthorel getInstance() {
        Calls.record("getInstance");
        return instance;
    }

    public void shareImage(String fileName) {
        Calls.record("share " + fileName);
    }
}
