package com.owlbranch.stagekit;

/**
 * Stand-in for the engine's message-bridge class on the app's Java side: it hands a message
 * text ({"calling_method_name": ..., "calling_method_params": ...}) to the native bridge, from
 * whichever thread the platform is on.
 */
public final class MessageBridge {
    private MessageBridge() {}

    /** Queues the message for the engine's next frame; any thread. */
    public static native void receive(String message);
}
