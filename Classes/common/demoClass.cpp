#include "common/demoClass.hpp"

#include "kit/NUVScaleTo.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/MainThread.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/JavaCaller.hpp"
#include "stagekit/services/Platform.hpp"
#include "stagekit/services/UserDefault.hpp"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

using namespace stagekit;

float ScalePixels = 100.0f;

namespace {

// The Java side's classes and the signatures of the methods the game calls.
constexpr const char* kActivityClass = "com/fernquill/mendora2/Mendora2";
constexpr const char* kActivitySignature = "()Lcom/fernquill/mendora2/Mendora2;";
constexpr const char* kBridgeClass = "com/owlbranch/stagekit/jni/AndroidJNI";
constexpr const char* kEngineActivityClass = JavaCaller::kEngineActivityClass;
// The share sheet is given the bare file name: the Java side finds it in the writable directory.
// written-file: "Image_Save.png"
constexpr const char* kShareFileName = "Image_Save.png";

// Calls a static method of the main activity; the activity it returns is dropped.
void callActivity(const char* method) {
    JavaCaller::callStaticMethod(kActivityClass, method, kActivitySignature);
}

// --- the banner squeeze ----------------------------------------------------------------------

// The banner's height in percent of the screen, read as a C program reads a decimal integer:
// leading white space, an optional sign, the digits up to the first other character ("90%"
// is 90, "50.5" is 50). False when that gives no number, one out of int's range, or one of 0
// or less, which would squeeze the scene to nothing or turn it upside down.
bool parseBannerPercent(const std::string& text, int& percent) {
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || n < 1 || n > INT_MAX) return false;
    percent = static_cast<int>(n);
    return true;
}

void applyBannerScale(const std::string& text) {
    int n = 0;
    if (!parseBannerPercent(text, n)) {
        constexpr std::size_t kShown = 32;
        SKLOG("ScaleMyView: \"%s%s\" gives no banner height above 0; the scene keeps its size",
              text.substr(0, kShown).c_str(), text.size() > kShown ? "..." : "");
        return;
    }
    ScalePixels = static_cast<float>(n - 1);
    demoClass::ScaleMyView_Global();
    SKLOG("%d View Scale", n);
}

void setAdAvailable(const char* notice, bool available) {
    Platform::messageBox(notice, notice);
    UserDefault* settings = UserDefault::getInstance();
    settings->setBoolForKey("isAdColonyAdAvailable", available);
    settings->flush();
}

} // namespace

// --- demoClass -------------------------------------------------------------------------------

void demoClass::NUVPromotion_ShowHomeScreenPopup(bool shown) {
    callActivity(shown ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::NUVPromotion_ShowMoreButton() {
    callActivity("showMore");
}

void demoClass::NUVPromotion_HideMoreButton() {
    callActivity("hideMore");
}

void demoClass::ShowFullScreenAd() {
    JavaCaller::callStaticMethod(kEngineActivityClass, "showInterstitialAd", "()V");
}

void demoClass::Open_Share_Sheet() {
    // The Java side gets a new string of the bare name; JavaCaller releases it after the call.
    JavaCaller::callStaticMethod(kBridgeClass, "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                 {kShareFileName});
}

void demoClass::getInstance() {
    SKLOG("Open Web View......");
    callActivity("getInstance");
    SKLOG("Back Key Click");
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    UserDefault* settings = UserDefault::getInstance();
    // The launch always stores true; a missing key means the same default banner place.
    const bool bannerAtBottom = settings->getBoolForKey("Ad_Gravity_Bottom", true);
    float f = 0;
    if (bannerAtBottom) {
        // Shrinks towards the top edge, leaving the bottom free for the banner.
        scene->setAnchorPoint({0.5f, 1});
        f = static_cast<float>(ScalePixels / 100 + 0.01);
    } else {
        SKLOG("Scale :e %f", ScalePixels);
        scene->setAnchorPoint({0.5f, 0});
        f = static_cast<float>(std::fabs(-(ScalePixels / 100) - 0.01));
    }
    SKLOG("Scale : %f", f);
    if (f == scene->getScaleY()) return;
    scene->runAction(NUVScaleTo::applyScale(0.5f, 1, f));
    settings->setFloatForKey("Scale_Ratio", f);
    settings->flush();
    SKLOG("Scale : %f", settings->getFloatForKey("Scale_Ratio"));
}

void demoClass::ScaleMyView(std::string percent) {
    MainThread::post([text = std::move(percent)] { applyBannerScale(text); });
}

void demoClass::saveShareCallback() {
    MainThread::post([] { SKLOG("Sharing Done"); });
}

void demoClass::isAdColonyAdAvailable() {
    MainThread::post([] { setAdAvailable("AdColony ad Available", true); });
}

void demoClass::AdColonyVideoShown() {
    MainThread::post([] { setAdAvailable("AdColony Video Compelte", false); });
}
