package com.fernquill.mendora2;

import com.owlbranch.stagekit.testing.Calls;

/** Stand-in for the app's main activity: the static methods the game calls, recorded. */
public class Mendora2 {
    private static final Mendora2 instance = new Mendora2();

    public static Mendora2 showMore() {
        Calls.record("Mendora2.showMore");
        return instance;
    }

    public static Mendora2 hideMore() {
        Calls.record("Mendora2.hideMore");
        return instance;
    }

    public static Mendora2 mainScreenTrue() {
        Calls.record("Mendora2.mainScreenTrue");
        return instance;
    }

    public static Mendora2 mainScreenFalse() {
        Calls.record("Mendora2.mainScreenFalse");
        return instance;
    }

    public static Mendora2 getInstance() {
        Calls.record("Mendora2.getInstance");
        return instance;
    }
}
