#pragma once
// FrameRules: the ways in which the three treatment scenes' frames differ that are a matter
// of switches and names rather than of code. Everything else that differs (the gates, the
// lights, the pending mood, the open picker) is a hook of TreatmentScene.

#include <string_view>

struct FrameRules {
    // While the frame is frozen, the tray arrows are disabled as well as hidden; when false
    // they are only hidden (a hidden began-menu takes no touch either way).
    bool arrowsDisabledWhileFrozen = true;
    // Where BTN_ENABLE settles the pending mood: after the heads-up row is shown again, or
    // before it.
    bool moodBeforeShowing = false;
    // The Next button is seen and working from the set-up on; otherwise it waits hidden until
    // the first BTN_ENABLE.
    bool nextShownAtStart = false;
    // The scene the Next button leads to, by its name (SceneNavigation); a frame with none
    // names it in its own nextScene.
    std::string_view next{};
};
