package com.owlbranch.stagekit.jni;

import com.owlbranch.stagekit.testing.Calls;

/** Stand-in for the app's native-bridge class: the share call (recorded) and the natives. */
public class AndroidJNI {
    public static void SaveImageAndroidJNI(String fileName) {
        Calls.record("AndroidJNI.SaveImageAndroidJNI(" + fileName + ")");
    }

    // The game's natives; a library that does not define them simply never gets them called.
    public static native void ScaleMyView(String percent);

    public static native void saveShareCallback();

    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();
}
