// Test-only natives that let the Java harness drive the engine inside the game library and look
// at what the bridge's natives did: a plain running scene, frames, the stored settings, the
// message boxes and the log. The probe links only the game library, so it sees the very engine
// the natives work on.

#include "common/demoClass.hpp"
#include "shell/HelloWorldScene.hpp"
#include "shell/Lvel_screen.hpp"

#include "stagekit/core/Director.hpp"
#include "stagekit/core/FileUtils.hpp"
#include "stagekit/core/Log.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/services/Platform.hpp"
#include "stagekit/services/UserDefault.hpp"

#include <jni.h>

#include <mutex>
#include <string>
#include <vector>

using namespace stagekit;

namespace {

// Written on the engine's thread, read by the harness between frames.
std::mutex recordMutex;
std::vector<std::string> logLines;
std::vector<std::string> messageBoxes;

std::string text(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}

} // namespace

extern "C" {

// A fresh engine running a plain scene, its settings in dataDir, the banner at the bottom.
JNIEXPORT void JNICALL
Java_com_owlbranch_mendora_testing_TitleHarness_startEngine(JNIEnv* env, jclass, jstring dataDir) {
    Director::reset();
    FileUtils::setWritablePath(text(env, dataDir));
    Log::setSink([](std::string_view line) {
        std::lock_guard lock(recordMutex);
        logLines.emplace_back(line);
    });
    Platform::setMessageBoxPresenter([](const std::string& title, const std::string& body) {
        std::lock_guard lock(recordMutex);
        messageBoxes.push_back(title + "|" + body);
    });
    Director* director = Director::getInstance();
    director->setDesignResolutionSize(320, 480, ResolutionPolicy::ExactFit);
    director->runWithScene(Scene::create());
    UserDefault::getInstance()->setBoolForKey("Ad_Gravity_Bottom", true);
    director->mainLoop(1.0f / 60);
}

JNIEXPORT void JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_step(JNIEnv*, jclass,
                                                                            jint frames) {
    for (jint i = 0; i < frames; ++i) Director::getInstance()->mainLoop(1.0f / 60);
}

JNIEXPORT jfloat JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_sceneScaleX(JNIEnv*,
                                                                                     jclass) {
    return Director::getInstance()->getRunningScene()->getScaleX();
}

JNIEXPORT jfloat JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_sceneScaleY(JNIEnv*,
                                                                                     jclass) {
    return Director::getInstance()->getRunningScene()->getScaleY();
}

JNIEXPORT jfloat JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_sceneAnchorY(JNIEnv*,
                                                                                      jclass) {
    return Director::getInstance()->getRunningScene()->getAnchorPoint().y;
}

JNIEXPORT jboolean JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_storedBool(
    JNIEnv* env, jclass, jstring key, jboolean fallback) {
    return UserDefault::getInstance()->getBoolForKey(text(env, key), fallback == JNI_TRUE)
               ? JNI_TRUE
               : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_storedFloat(
    JNIEnv* env, jclass, jstring key, jfloat fallback) {
    return UserDefault::getInstance()->getFloatForKey(text(env, key), fallback);
}

JNIEXPORT jint JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_loggedCount(JNIEnv* env,
                                                                                   jclass,
                                                                                   jstring what) {
    const std::string needle = text(env, what);
    std::lock_guard lock(recordMutex);
    jint n = 0;
    for (const std::string& line : logLines)
        if (line.find(needle) != std::string::npos) ++n;
    return n;
}

// The message boxes shown so far, "title|text" one a line.
JNIEXPORT jstring JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_messageBoxes(JNIEnv* env,
                                                                                       jclass) {
    std::string all;
    {
        std::lock_guard lock(recordMutex);
        for (const std::string& box : messageBoxes) all += box + "\n";
    }
    return env->NewStringUTF(all.c_str());
}

// Every Java call of the gateway, once, in a fixed order.
JNIEXPORT void JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_callGateway(JNIEnv*,
                                                                                   jclass) {
    demoClass::NUVPromotion_ShowHomeScreenPopup(true);
    demoClass::NUVPromotion_ShowHomeScreenPopup(false);
    demoClass::NUVPromotion_ShowMoreButton();
    demoClass::NUVPromotion_HideMoreButton();
    demoClass::ShowFullScreenAd();
    demoClass::Open_Share_Sheet();
    demoClass::getInstance();
}

// Replaces the running scene with the character choice and runs the frame that shows it.
JNIEXPORT void JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_showChoice(JNIEnv*, jclass) {
    Director::getInstance()->replaceScene(Lvel_screen::scene());
    Director::getInstance()->mainLoop(1.0f / 60);
}

// The class of the running scene's layer: "HelloWorld", "Lvel_screen" or "other".
JNIEXPORT jstring JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_runningLayer(JNIEnv* env,
                                                                                       jclass) {
    const char* name = "other";
    if (Scene* scene = Director::getInstance()->getRunningScene()) {
        for (const auto& child : scene->getChildren()) {
            if (dynamic_cast<HelloWorld*>(child.get())) name = "HelloWorld";
            if (dynamic_cast<Lvel_screen*>(child.get())) name = "Lvel_screen";
        }
    }
    return env->NewStringUTF(name);
}

JNIEXPORT void JNICALL Java_com_owlbranch_mendora_testing_TitleHarness_stopEngine(JNIEnv*, jclass) {
    Director::reset();
    Log::setSink({});
    Platform::setMessageBoxPresenter({});
}

} // extern "C"
