package com.owlbranch.stagekit.testing;

import java.util.ArrayList;
import java.util.List;

/** What the stand-in classes of the app's Java side were asked to do, in order. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    private Calls() {}

    /** Records one call, e.g. "Mendora2.showMore" or "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)". */
    public static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls recorded so far. */
    public static synchronized List<String> all() {
        return new ArrayList<>(calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
