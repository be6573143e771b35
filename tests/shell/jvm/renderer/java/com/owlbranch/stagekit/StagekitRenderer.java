package com.owlbranch.stagekit;

/**
 * Stand-in for the engine's renderer class on the app's Java side: it starts the game when its
 * drawing surface is created, through the game library's native.
 */
public final class StagekitRenderer {
    private StagekitRenderer() {}

    /** The drawing surface was created, width x height pixels. */
    public static native void nativeInit(int width, int height);
}
