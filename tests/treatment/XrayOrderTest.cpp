// The order of the steps of one x-ray use in each scene's rules, with the sounds among them: the
// opening (the second scene's tired face before the machine's sounds, the third scene's after
// them; the leg stilled first in both), the close after a window tap (the scene's follow-up,
// then the completion burst) and the return half a second later (the second scene: the neutral
// face, the button, its sound, the frame free; the third: the button, the face, the frame free,
// the sound).

#include "XrayFixture.hpp"

#include <gmock/gmock.h>

using namespace stagekit;
using ::testing::ElementsAreArray;

namespace xray_test {
namespace {

struct OrderCase {
    const char* name;
    XrayRules rules;
    std::vector<std::string> opening, close, back;
    bool buttonBackAtTheFace;
};
void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

const OrderCase kOrders[] = {
    {"SecondScene",
     legRules(),
     {"tired", "Button.m4a", "x ray machine.m4a", "x ray.m4a", "X ray detected.m4a"},
     {"stop all", "tapped close", "Partical.m4a", "finished"},
     {"normal", "palce back all tools sound.m4a", "free"},
     false},
    {"ThirdScene",
     plateRules(),
     {"Button.m4a", "x ray machine.m4a", "x ray.m4a", "tired"},
     {"stop all", "tapped close", "Partical.m4a", "finished"},
     {"normal", "free", "palce back all tools sound.m4a"},
     true},
};

class XrayOrderTest : public XrayFixture, public ::testing::WithParamInterface<OrderCase> {
protected:
    // The host's calls and the sounds, as one list from now on.
    void listen() {
        host->calls.clear();
        audio->setHook([this](const RecordingAudioBackend::Call& c) {
            if (c.op == RecordingAudioBackend::Op::Play)
                host->calls.push_back(c.path.substr(c.path.rfind('/') + 1));
            if (c.op == RecordingAudioBackend::Op::StopAll) host->calls.push_back("stop all");
        });
    }
    std::vector<std::string> taken() { return std::exchange(host->calls, {}); }
};

TEST_P(XrayOrderTest, OpeningCloseAndReturnKeepTheScenesOrder) {
    const OrderCase& c = GetParam();
    show(c.rules);
    listen();
    touchDown(button());
    EXPECT_THAT(taken(), ElementsAreArray(c.opening));
    EXPECT_TRUE(host->legStillWhenTired) << "the leg stands still before the tired face";
    if (c.rules.dragged) touchMove(host->spot->getPosition());
    touchUp(c.rules.dragged ? host->spot->getPosition() : button());
    step();
    taken();
    tap(viewer().xrayWindow()->getPosition());
    EXPECT_THAT(taken(), ElementsAreArray({"Button.m4a"}));
    advance(0.55f);
    EXPECT_THAT(taken(), ElementsAreArray(c.close));
    advance(0.5f);
    EXPECT_THAT(taken(), ElementsAreArray(c.back));
    EXPECT_EQ(host->buttonShownWhenNormal, c.buttonBackAtTheFace);
    EXPECT_TRUE(trayEnabled());
    audio->setHook({});
}

INSTANTIATE_TEST_SUITE_P(Scenes, XrayOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace xray_test
