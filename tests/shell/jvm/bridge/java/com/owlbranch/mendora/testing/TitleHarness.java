package com.owlbranch.mendora.testing;

import com.owlbranch.stagekit.MessageBridge;
import com.owlbranch.stagekit.jni.AndroidJNI;
import com.owlbranch.stagekit.testing.Calls;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * Loads the game library through a probe library (its name is the first argument), calls the
 * four natives of the bridge class as the platform does (the banner one from a thread of its
 * own), and checks the squeeze, the stored settings, the message boxes, and that the game's
 * Java calls reach the stand-in classes with the right names and signatures; then sends the
 * message bridge's "ChangeLabelSelector" from Java, on the main thread and on a thread of its
 * own, and sees the character choice return to the title. Exits with 1 on a failure.
 */
public final class TitleHarness {
    static native void startEngine(String dataDir);

    static native void step(int frames);

    static native float sceneScaleX();

    static native float sceneScaleY();

    static native float sceneAnchorY();

    static native boolean storedBool(String key, boolean fallback);

    static native float storedFloat(String key, float fallback);

    static native int loggedCount(String text);

    static native String messageBoxes();

    static native void callGateway();

    static native void showChoice();

    static native String runningLayer();

    static native void stopEngine();

    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    private static boolean near(float a, float b) {
        return Math.abs(a - b) < 1e-5f;
    }

    /** The banner native from a platform thread, as the ad view reports its height. */
    private static void bannerFromPlatformThread(String percent) throws InterruptedException {
        Thread platform = new Thread(() -> AndroidJNI.ScaleMyView(percent));
        platform.start();
        platform.join();
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary(args.length > 0 ? args[0] : "mendora_title_probe");
        Path data = Files.createTempDirectory("mendora-title-jvm");
        startEngine(data.toString() + "/");

        bannerFromPlatformThread("90");
        check(near(sceneScaleY(), 1f), "the banner waits for the engine's next frame");
        step(40);
        check(near(sceneScaleY(), 0.9f) && near(sceneScaleX(), 1f),
                "\"90\" squeezes the scene to 0.9 of its height: " + sceneScaleY());
        check(near(sceneAnchorY(), 1f), "anchored at the top with the banner at the bottom");
        check(near(storedFloat("Scale_Ratio", 0f), 0.9f), "\"Scale_Ratio\" is 0.9");
        check(loggedCount("90 View Scale") == 1, "the banner's log line");

        bannerFromPlatformThread("abc");
        step(40);
        check(near(sceneScaleY(), 0.9f) && near(storedFloat("Scale_Ratio", 0f), 0.9f),
                "a banner string that is no number changes nothing");
        check(loggedCount("gives no banner height above 0") == 1, "and is logged");

        bannerFromPlatformThread(" 85%");
        step(40);
        check(near(sceneScaleY(), 0.85f), "\" 85%\" reads as 85, as C reads it: " + sceneScaleY());

        AndroidJNI.isAdColonyAdAvailable();
        step(1);
        check(storedBool("isAdColonyAdAvailable", false), "video available stores true");
        AndroidJNI.AdColonyVideoShown();
        step(1);
        check(!storedBool("isAdColonyAdAvailable", true), "video shown stores false");
        check(messageBoxes().equals("AdColony ad Available|AdColony ad Available\n"
                        + "AdColony Video Compelte|AdColony Video Compelte\n"),
                "both notices show their message boxes: " + messageBoxes());

        AndroidJNI.saveShareCallback();
        step(1);
        check(loggedCount("Sharing Done") == 1, "share done is logged");

        Calls.clear();
        callGateway();
        List<String> expected = List.of("Mendora2.mainScreenTrue", "Mendora2.mainScreenFalse",
                "Mendora2.showMore", "Mendora2.hideMore", "StagekitActivity.showInterstitialAd",
                "AndroidJNI.SaveImageAndroidJNI(Image_Save.png)", "Mendora2.getInstance");
        check(Calls.all().equals(expected), "the gateway reaches the Java side: " + Calls.all());
        check(loggedCount("Open Web View......") == 1 && loggedCount("Back Key Click") == 1,
                "the back-key call's log lines");

        String message = "{\"calling_method_name\": \"ChangeLabelSelector\","
                + " \"calling_method_params\": {}}";
        showChoice();
        check(runningLayer().equals("Lvel_screen"), "the character choice is running");
        MessageBridge.receive(message);
        check(runningLayer().equals("Lvel_screen"), "the message waits for the engine's frames");
        step(3);
        check(runningLayer().equals("HelloWorld"),
                "\"ChangeLabelSelector\" from Java returns the choice to the title: "
                        + runningLayer());

        showChoice();
        Thread platform = new Thread(() -> MessageBridge.receive(message));
        platform.start();
        platform.join();
        step(3);
        check(runningLayer().equals("HelloWorld"),
                "the same from a Java thread of its own: " + runningLayer());
        MessageBridge.receive(message);
        step(3);
        check(runningLayer().equals("HelloWorld"), "on the title the message does nothing");

        stopEngine();
        try (var files = Files.walk(data)) {
            files.sorted(java.util.Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        }
        System.out.println(failures == 0 ? "title JVM harness: all checks passed"
                : "title JVM harness: " + failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
