#pragma once
// demoClass: the game's gateway to the app's Java side. Scenes call static Java methods through
// it (more-apps button, home-screen promotion popup, interstitial ad, share sheet, the back-key
// call); none of them returns anything the game uses. When the Java VM, the class or the method
// is missing, a call does nothing and the game goes on.
//
// The Java side calls back into the game through the natives of the bridge class
// "com/owlbranch/stagekit/jni/AndroidJNI" (jni/AndroidJNI.cpp), which call the functions
// below: the banner squeeze, share done and the two video notices. They may arrive on any thread;
// their work is posted to the engine's main thread and runs at the next frame. See
// docs/platform-bridge.md.

#include <string>

// The banner percentage last given by the Java side, minus one (100 until the first banner).
extern float ScalePixels;

class demoClass {
public:
    // The home-screen promotion popup on ("mainScreenTrue") or off ("mainScreenFalse").
    static void NUVPromotion_ShowHomeScreenPopup(bool shown);
    // Shows the button for the maker's other apps ("showMore").
    static void NUVPromotion_ShowMoreButton();
    // Hides that button ("hideMore").
    static void NUVPromotion_HideMoreButton();
    // Asks for an interstitial ad ("showInterstitialAd" of the engine's activity class).
    static void ShowFullScreenAd();
    // Opens the share sheet for "Image_Save.png" in the writable directory.
    static void Open_Share_Sheet();
    // The title's back-key call ("getInstance"), between its two log lines.
    static void getInstance();
    // Squeezes the running scene to the banner's fraction of its height (from ScalePixels).
    static void ScaleMyView_Global();

    // What the natives of the bridge class do; callable from any thread, the work runs on the
    // main thread at the next frame.
    // The banner's height in percent, read as a C program reads a decimal integer (" 90",
    // "90%" give 90): ScalePixels and the squeeze; no number or one of 0 or less is ignored.
    static void ScaleMyView(std::string percent);
    // The share sheet has closed: a log line.
    static void saveShareCallback();
    // A rewarded video is available: a message box, "isAdColonyAdAvailable" = true.
    static void isAdColonyAdAvailable();
    // The rewarded video was shown: a message box, "isAdColonyAdAvailable" = false.
    static void AdColonyVideoShown();
};
