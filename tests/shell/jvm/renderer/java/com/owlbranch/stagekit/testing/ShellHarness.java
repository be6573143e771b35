package com.owlbranch.stagekit.testing;

import com.owlbranch.stagekit.StagekitRenderer;

/**
 * Loads the game library through a small probe library (its name is the first argument) and
 * starts the renderer twice, as the platform does when the surface is created again after the
 * background with a brand-new GL context: the first start creates the renderer and the
 * application, the second makes the GL objects again and must not make a second application
 * or restart the first scene. Exits with 1 on the first failure.
 */
public final class ShellHarness {
    static native long applicationAddress();

    static native long runningSceneAddress();

    static native boolean applicationLaunched();

    static native int frameWidth();

    static native int frameHeight();
    /** Starts counting posts of "event_come_to_foreground". */
    static native void watchForeground();
    /** Posts of "event_come_to_foreground" since watchForeground. */
    static native int foregroundPosts();
    /** Makes the surface's GL context current, as the platform does before the start. */
    static native boolean makeSurface(int width, int height);
    /** Destroys the GL context with everything in it and makes a brand-new one current. */
    static native boolean loseContext();

    static native boolean rendererReady();
    /** One frame; the number of distinct colours in it, -1 after a GL error. */
    static native int drawFrame();

    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    public static void main(String[] args) {
        System.loadLibrary(args.length > 0 ? args[0] : "mendora_shell_probe");
        check(applicationAddress() == 0, "no application before the renderer starts");

        check(makeSurface(640, 960), "the platform's surface is current");
        StagekitRenderer.nativeInit(640, 960);
        check(rendererReady(), "the first start creates the renderer");
        int colours = drawFrame();
        check(colours > 100, "the first start draws the title: " + colours + " colours");
        long app = applicationAddress();
        long scene = runningSceneAddress();
        check(app != 0 && applicationLaunched(), "the first start creates and runs the application");
        check(scene != 0, "the first start runs the first scene");
        check(frameWidth() == 640 && frameHeight() == 960, "the frame is the surface's size");

        watchForeground();
        check(loseContext(), "the context is lost and a new one is current");
        StagekitRenderer.nativeInit(640, 960);
        check(applicationAddress() == app, "the second start keeps the same application");
        check(foregroundPosts() == 1, "the second start posts event_come_to_foreground once");
        check(runningSceneAddress() == scene, "the second start does not restart the first scene");
        colours = drawFrame();
        check(colours > 100, "the new context draws the title again: " + colours + " colours");

        System.out.println(failures == 0 ? "shell JVM harness: all checks passed"
                : "shell JVM harness: " + failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
