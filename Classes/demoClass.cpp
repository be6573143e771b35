#include "demoClass.hpp"

#include "NUVScaleTo.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/JavaCaller.hpp"
#include "stagekit/Log.hpp"
#include "stagekit/Node.hpp"
#include "stagekit/Platform.hpp"
#include "stagekit/Ref.hpp"
#include "stagekit/Scene.hpp"
#include "stagekit/Scheduler.hpp"
#include "stagekit/UserDefault.hpp"

#include <jni.h>

#include <charconv>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

using namespace stagekit;

float ScalePixels = 100.0f;

namespace {

// The Java side's classes and the signatures of the methods the game calls.
constexpr const char* kActivityClass = "com/fernquill/mendora2/Mendora2";
constexpr const char* kActivitySignature = "()Lcom/fernquill/mendora2/Mendora2;";
constexpr const char* kBridgeClass = "com/owlbranch/stagekit/jni/AndroidJNI";
constexpr const char* kEngineActivityClass = "com/owlbranch/stagekit/StagekitActivity";
// The share sheet is given the bare file name: the Java side finds it in the writable directory.
// written-file: "Image_Save.png"
constexpr const char* kShareFileName = "Image_Save.png";

demoClass::CallObserver& callObserver() {
    static demoClass::CallObserver observer;
    return observer;
}

// --- work posted to the main thread ----------------------------------------------------------

// Jobs posted from any thread, run in order by a node that the engine's scheduler updates every
// frame. The pump node is made on the main thread only (by the game's own demoClass calls,
// which the title's set-up makes at launch), because the scheduler is not thread-safe; jobs
// posted before it exists wait for it.
struct MainThreadQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs; // guarded by mutex
    Ref<Node> pump;                          // main thread only
};

MainThreadQueue& mainThreadQueue() {
    static MainThreadQueue queue;
    return queue;
}

void drainMainThreadQueue() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(mainThreadQueue().mutex);
        jobs.swap(mainThreadQueue().jobs);
    }
    for (auto& job : jobs) job();
}

class MainThreadPump : public Node {
public:
    void update(float) override { drainMainThreadQueue(); }
};

// Main thread only.
void ensureMainThreadPump() {
    MainThreadQueue& queue = mainThreadQueue();
    if (queue.pump) return;
    static const bool hooked = [] {
        // The scheduler that updates the pump goes with the director; the next call after a
        // reset makes a new pump for the new director. Jobs of the old engine are dropped.
        Director::addResetHook([] {
            MainThreadQueue& q = mainThreadQueue();
            q.pump.reset();
            std::lock_guard lock(q.mutex);
            q.jobs.clear();
        });
        return true;
    }();
    (void)hooked;
    auto* pump = new MainThreadPump();
    queue.pump = pump;
    pump->release(); // the Ref holds the only reference
    Director::getInstance()->getScheduler()->scheduleUpdate(pump, 0, false);
}

// --- calls into Java -------------------------------------------------------------------------

// Looks the static method up; false (nothing to call) when the VM, class or method is missing.
bool findMethod(JniMethodInfo& info, const char* classPath, const char* method,
                const char* signature) {
    ensureMainThreadPump();
    if (callObserver()) callObserver()(classPath, method, signature);
    return JavaCaller::getStaticMethodInfo(info, classPath, method, signature);
}

// A Java exception thrown by the platform side must not stay pending on the game's thread.
void finishCall(JniMethodInfo& info, const char* method) {
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
        SKLOG("demoClass: the Java method %s threw; ignored", method);
    }
    info.env->DeleteLocalRef(info.classID);
}

// Calls a static method of the main activity; the activity it returns is dropped.
void callActivity(const char* method) {
    JniMethodInfo info;
    if (!findMethod(info, kActivityClass, method, kActivitySignature)) return;
    jobject result = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    if (result) info.env->DeleteLocalRef(result);
    finishCall(info, method);
}

// --- the banner squeeze ----------------------------------------------------------------------

// The banner's height in percent of the screen: a whole number from 1 to 100, nothing else.
bool parseBannerPercent(const std::string& text, int& percent) {
    int n = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last || n < 1 || n > 100) return false;
    percent = n;
    return true;
}

void applyBannerScale(const std::string& text) {
    int n = 0;
    if (!parseBannerPercent(text, n)) {
        // Squeezing to a garbage factor would leave the player a scene of height 0 (or one
        // taller than the screen); the scene keeps its size instead.
        constexpr std::size_t kShown = 32;
        SKLOG("ScaleMyView: \"%s%s\" is not a whole number from 1 to 100; the scene keeps its size",
              text.substr(0, kShown).c_str(), text.size() > kShown ? "..." : "");
        return;
    }
    ScalePixels = static_cast<float>(n - 1);
    demoClass::ScaleMyView_Global();
    SKLOG("%d View Scale", n);
}

std::string javaString(JNIEnv* env, jstring s) {
    if (!env || !s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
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
    JniMethodInfo info;
    if (!findMethod(info, kEngineActivityClass, "showInterstitialAd", "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    finishCall(info, "showInterstitialAd");
}

void demoClass::Open_Share_Sheet() {
    JniMethodInfo info;
    if (!findMethod(info, kBridgeClass, "SaveImageAndroidJNI", "(Ljava/lang/String;)V")) return;
    jstring name = JavaCaller::newStringUTF(info.env, kShareFileName);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, name);
    if (name) info.env->DeleteLocalRef(name);
    finishCall(info, "SaveImageAndroidJNI");
}

void demoClass::getInstance() {
    SKLOG("Open Web View......");
    callActivity("getInstance");
    SKLOG("Back Key Click");
}

void demoClass::ScaleMyView_Global() {
    ensureMainThreadPump();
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
    runOnMainThread([text = std::move(percent)] { applyBannerScale(text); });
}

void demoClass::saveShareCallback() {
    runOnMainThread([] { SKLOG("Sharing Done"); });
}

void demoClass::isAdColonyAdAvailable() {
    runOnMainThread([] { setAdAvailable("AdColony ad Available", true); });
}

void demoClass::AdColonyVideoShown() {
    runOnMainThread([] { setAdAvailable("AdColony Video Compelte", false); });
}

void demoClass::startMainThreadQueue() {
    ensureMainThreadPump();
}

void demoClass::runOnMainThread(std::function<void()> job) {
    if (!job) return;
    std::lock_guard lock(mainThreadQueue().mutex);
    mainThreadQueue().jobs.push_back(std::move(job));
}

void demoClass::setCallObserver(CallObserver observer) {
    callObserver() = std::move(observer);
}

// --- natives of the bridge class -------------------------------------------------------------

extern "C" {

// The banner's height as a percentage string: squeezes the running scene to make room for it.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                              jstring percent) {
    demoClass::ScaleMyView(javaString(env, percent));
}

// The share sheet has closed.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_saveShareCallback(JNIEnv*,
                                                                                    jclass) {
    demoClass::saveShareCallback();
}

// A rewarded video can be shown now.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                        jclass) {
    demoClass::isAdColonyAdAvailable();
}

// The rewarded video has been watched.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*,
                                                                                     jclass) {
    demoClass::AdColonyVideoShown();
}

} // extern "C"
