package com.owlbranch.stagekit;

import com.owlbranch.stagekit.testing.Calls;

/** Stand-in for the engine's activity class: the interstitial-ad call, recorded. */
public class StagekitActivity {
    public static void showInterstitialAd() {
        Calls.record("StagekitActivity.showInterstitialAd");
    }
}
