package com.owlbranch.stagekit.testing;

import java.util.List;

/**
 * Loads the Java-call helper's test library (its name is the first argument) and checks that a
 * lookup of a present static method calls it and that a missing class or method does nothing.
 * Exits with 1 on the first failure.
 */
public final class JavaCallerHarness {
    static native boolean callStatic(String cls, String name, String signature, String argument);

    static native boolean callStaticFromNativeThread(
            String cls, String name, String signature, String argument);

    static native void forgetVM();

    static native void restoreVM();

    private static final String ACTIVITY = "()Lcom/fernquill/mendora2/Mendora2;";

    /** cls, name, signature, argument, expected record (null: nothing may be called). */
    private static final String[][] CASES = {
        {"com/fernquill/mendora2/Mendora2", "showMore", ACTIVITY, "", "Mendora2.showMore"},
        {"com/fernquill/mendora2/Mendora2", "hideMore", ACTIVITY, "", "Mendora2.hideMore"},
        {"com/fernquill/mendora2/Mendora2", "mainScreenTrue", ACTIVITY, "", "Mendora2.mainScreenTrue"},
        {"com/fernquill/mendora2/Mendora2", "mainScreenFalse", ACTIVITY, "", "Mendora2.mainScreenFalse"},
        {"com/fernquill/mendora2/Mendora2", "getInstance", ACTIVITY, "", "Mendora2.getInstance"},
        {"com/owlbranch/stagekit/jni/AndroidJNI", "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
            "Image_Save.png", "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)"},
        {"com/owlbranch/stagekit/StagekitActivity", "showInterstitialAd", "()V", "",
            "StagekitActivity.showInterstitialAd"},
        // Missing method, wrong signature, missing class, a method that is not static.
        {"com/fernquill/mendora2/Mendora2", "noSuchMethod", "()V", "", null},
        {"com/fernquill/mendora2/Mendora2", "showMore", "()V", "", null},
        {"com/fernquill/mendora2/NoSuchClass", "showMore", ACTIVITY, "", null},
        {"java/lang/Object", "hashCode", "()I", "", null},
    };

    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    private interface Caller {
        boolean call(String cls, String name, String signature, String argument);
    }

    private static void runCases(String how, Caller caller) {
        for (String[] c : CASES) {
            Calls.clear();
            boolean found = caller.call(c[0], c[1], c[2], c[3]);
            List<String> calls = Calls.all();
            String what = how + " " + c[0] + "." + c[1] + c[2];
            if (c[4] == null) {
                check(!found && calls.isEmpty(), what + " is not found and nothing is called");
            } else {
                check(found && calls.equals(List.of(c[4])), what + " is called once: " + calls);
            }
        }
    }

    public static void main(String[] args) {
        System.loadLibrary(args.length > 0 ? args[0] : "stagekit_jni_test");
        runCases("java thread:", JavaCallerHarness::callStatic);
        runCases("native thread:", JavaCallerHarness::callStaticFromNativeThread);

        forgetVM();
        Calls.clear();
        check(!callStatic("com/fernquill/mendora2/Mendora2", "showMore", ACTIVITY, "")
                && Calls.all().isEmpty(), "without a VM nothing is found or called");
        restoreVM();

        System.out.println(failures == 0 ? "JVM harness: all checks passed"
                : "JVM harness: " + failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
