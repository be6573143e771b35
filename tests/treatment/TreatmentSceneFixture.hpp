#pragma once
// The fixture of a treatment scene's tests: a fresh engine with GL (the tray's items need real
// pictures to have a size the touch dispatcher can hit), the generated pictures, the recording
// audio back end, a fresh writable directory, recorders for the Java calls and the message
// boxes (the shell tests' fixture), and the scene itself as a probe: a test-only subclass of
// the scene with its frame and board members made readable. The probe runs the scene's own
// set-up.

#include "../shell/TitleFixture.hpp"
#include "common/PickerReport.hpp"
#include "shell/Lvel_screen.hpp"
#include "treatment/BandAidGlobalView.hpp"
#include "treatment/TreatmentTray.hpp"

#include "kit/Canvas.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Menu.hpp"
#include "stagekit/core/MenuItem.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/core/TransitionScene.hpp"
#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/services/RecordingAudioBackend.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace treatment_test {

// Canvas points of the scene's buttons, in design points for touches.
inline stagekit::Vec2 at(float x, float y) {
    return canvas::toDesign(x, y);
}
inline const stagekit::Vec2 kNextArrow = at(650, 210);
inline const stagekit::Vec2 kPrevArrow = at(110, 210);
inline const stagekit::Vec2 kMenuButton = at(130, 850);
inline const stagekit::Vec2 kNextButton = at(250, 850);

// A node's position in canvas units.
inline stagekit::Vec2 canvasOf(const stagekit::Node* node) {
    const stagekit::Vec2 p = node->getPosition();
    return {p.x / canvas::sx, p.y / canvas::sy};
}

// Every tray button, waiting below each slot it has, shows no pixel in the window (it would
// take touches there from the wrong page, since every tray menu is enabled whenever the frame
// is free), and none is wider than about 100 px.
inline void expectWaitingButtonsBelowTheWindow(const TreatmentTray& tray) {
    for (std::size_t i = 0; i < tray.size(); ++i) {
        const TreatmentTray::Button& b = tray.at(i);
        SCOPED_TRACE("button " + std::to_string(i));
        const stagekit::Size picture = b.button.item->getContentSize();
        EXPECT_LE(picture.width, 100);
        for (const TraySlot& slot : b.slots) {
            if (slot.page == 0) continue;
            // Below its slot, the item's top edge (design points) stays under the window's
            // bottom.
            const float top =
                -slot.y * canvas::sy + picture.height * b.button.item->getScaleY() / 2;
            EXPECT_LT(top, 0) << "page " << slot.page;
        }
    }
}

// The ways out of a treatment scene, as the child or the platform takes them.
enum class Exit { NextButton, MenuButton, BackKey, Bridge };

// One way out and where it leads: the character choice, or the scene's Next target.
struct ExitCase {
    const char* name;
    Exit exit;
    bool toChoice;
    float arrives; // seconds until the next scene runs
};
inline const ExitCase kExits[] = {{"NextButton", Exit::NextButton, false, 0.6f},
                                  {"MenuButton", Exit::MenuButton, true, 0.05f},
                                  {"BackKey", Exit::BackKey, true, 0.05f},
                                  {"Bridge", Exit::Bridge, true, 0.1f}};
inline std::string exitName(const ::testing::TestParamInfo<ExitCase>& info) {
    return info.param.name;
}
// Failure messages name the case.
inline void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

// The shell tests' scene fixture with the generated pictures instead of the shell's small
// fixture pictures, running a Probe (which has a static create()).
template <class Probe>
class TreatmentSceneFixture : public title_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        const std::filesystem::path assets = MENDORA_ASSET_DIR;
        ASSERT_TRUE(std::filesystem::exists(assets / "Background_Ipad.png"))
            << "the generated pictures are not built (" << assets << ")";
        stagekit::FileUtils::setAssetDirectory(assets.string() + "/");
    }

    // Builds the scene (with these random numbers first, when given) and shows its first frame.
    void start(std::vector<std::uint32_t> randoms = {}) {
        if (!randoms.empty()) scriptRandom(std::move(randoms));
        stagekit::Scene* scene = stagekit::Scene::create();
        phase = Probe::create();
        ASSERT_NE(phase, nullptr);
        scene->addChild(phase);
        runScene(scene);
        step();
        started_ = elapsed();
    }
    // Seconds since the scene's first frame.
    double sceneTime() const { return elapsed() - started_; }
    // Runs frames until the scene has run t seconds.
    void until(double t) {
        if (t > sceneTime() + 1e-9) advance(static_cast<float>(t - sceneTime()));
    }

    // The index of the first recorded audio call matching, from `from` on; -1 if none.
    int audioIndex(stagekit::RecordingAudioBackend::Op op, const std::string& suffix = "",
                   int from = 0) const {
        const auto& calls = audio->calls();
        for (int i = from; i < static_cast<int>(calls.size()); ++i) {
            const auto& c = calls[static_cast<std::size_t>(i)];
            if (c.op != op) continue;
            if (!suffix.empty() && !c.path.ends_with(suffix)) continue;
            return i;
        }
        return -1;
    }

    // Takes the way out.
    void leave(Exit exit) {
        switch (exit) {
        case Exit::NextButton:
            tap(kNextButton);
            break;
        case Exit::MenuButton:
            tap(kMenuButton);
            break;
        case Exit::BackKey:
            backKey();
            break;
        case Exit::Bridge:
            stagekit::MessageBridge::getInstance()->receive(
                R"({"calling_method_name": "ChangeLabelSelector"})");
            break;
        }
    }

    // Takes the way out on a free frame and expects its target to run once it has arrived.
    template <class NextTarget>
    void expectExitArrives(const ExitCase& c) {
        leave(c.exit);
        advance(c.arrives);
        if (c.toChoice)
            EXPECT_NE(runningLayer<Lvel_screen>(), nullptr);
        else
            EXPECT_NE(runningLayer<NextTarget>(), nullptr);
    }

    // A band-aid picker open over the scene and held where its back key finds it: the first
    // back key closes it (it reports, as a closed picker does) and the scene stays.
    void expectBackKeyClosesPicker(BandAidGlobalView*& held) {
        BandAidGlobalView* picker = BandAidGlobalView::create();
        phase->addChild(picker, 700);
        held = picker;
        phase->popupOpen = 1;
        until(sceneTime() + 1.4);
        backKey();
        until(sceneTime() + 2);
        EXPECT_EQ(runningLayer<Probe>(), phase) << "the scene stays";
        EXPECT_EQ(phase->popupOpen, 0);
        EXPECT_TRUE(bandaidSelectionCheck) << "the picker closed and reported";
    }

    Probe* phase = nullptr; // held by the running scene

private:
    double started_ = 0;
};

} // namespace treatment_test
