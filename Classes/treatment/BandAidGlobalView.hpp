#pragma once
// BandAidGlobalView: the band-aid picker that a treatment scene opens over itself when the
// band-aid is dropped on a cut. Ten band-aids with different prints in two columns on a plate;
// the child taps one (or the close button, which reports the first), the popup shrinks away
// and hides, and the report waits in Bandaid_Color_Tag and bandaidSelectionCheck
// (PickerReport.hpp) for the scene's per-frame poll. The popup knows nothing of its scene:
// it registers no message handler, takes no back key and makes no platform call; a scene's
// back key closes it through bandAidCloseAction().

#include "common/PickerPopup.hpp"

class BandAidGlobalView : public PickerPopup {
public:
    // The number of band-aids ("Bandages%d_Thumb.png" with 1 to 10, tags 1001 to 1010).
    static constexpr int kBandAidCount = 10;

    // A new auto-released picker, set up; null when its set-up fails. Its band-aids grow in
    // once it is added to the running scene (the scenes add it at z 700).
    static BandAidGlobalView* create();

    BandAidGlobalView();

protected:
    // The report is complete: bandaidSelectionCheck is set for the scene's poll.
    void popupHidden() override;
};
