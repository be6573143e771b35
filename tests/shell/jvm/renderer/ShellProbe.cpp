// Test-only natives that let the Java harness look at the game library's state. The probe
// links only the game library, so it sees the very director and application the game's
// natives made.

#include "stagekit/Application.hpp"
#include "stagekit/Director.hpp"
#include "stagekit/NotificationCenter.hpp"
#include "stagekit/Scene.hpp"

#include <jni.h>

#include <cstdint>

namespace {
jlong address(const void* p) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(p));
}
int foregroundPosts = 0;
} // namespace

extern "C" JNIEXPORT jlong JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_applicationAddress(JNIEnv*, jclass) {
    return address(stagekit::Application::getInstance());
}

extern "C" JNIEXPORT jlong JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_runningSceneAddress(JNIEnv*, jclass) {
    return address(stagekit::Director::getInstance()->getRunningScene());
}

extern "C" JNIEXPORT jboolean JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_applicationLaunched(JNIEnv*, jclass) {
    stagekit::Application* app = stagekit::Application::getInstance();
    return app && app->isLaunched() ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jint JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_frameWidth(JNIEnv*, jclass) {
    return static_cast<jint>(stagekit::Director::getInstance()->getFrameSize().width);
}

extern "C" JNIEXPORT jint JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_frameHeight(JNIEnv*, jclass) {
    return static_cast<jint>(stagekit::Director::getInstance()->getFrameSize().height);
}

extern "C" JNIEXPORT void JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_watchForeground(JNIEnv*, jclass) {
    stagekit::NotificationCenter::getInstance()->addObserver(
        "event_come_to_foreground", [](stagekit::Object*) { ++foregroundPosts; });
}

extern "C" JNIEXPORT jint JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_foregroundPosts(JNIEnv*, jclass) {
    return foregroundPosts;
}
