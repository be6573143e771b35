// Test-only natives that let the Java harness look at the game library's state. The probe
// links only the game library, so it sees the very director and application the game's
// natives made.

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/NotificationCenter.hpp"
#include "stagekit/core/Scene.hpp"
#include "stagekit/render/HeadlessContext.hpp"
#include "stagekit/render/Renderer.hpp"

#include <jni.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {
jlong address(const void* p) {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(p));
}
int foregroundPosts = 0;
// The platform's drawing surface: a headless GL context, current on the harness's thread.
std::unique_ptr<stagekit::HeadlessContext> surface;
} // namespace

// The platform makes its surface's GL context current before it starts the renderer.
extern "C" JNIEXPORT jboolean JNICALL Java_com_owlbranch_stagekit_testing_ShellHarness_makeSurface(
    JNIEnv*, jclass, jint width, jint height) {
    surface = stagekit::HeadlessContext::create(width, height);
    return surface ? JNI_TRUE : JNI_FALSE;
}

// The app went to the background: the context and every GL object in it are destroyed, and
// the surface comes back with a brand-new one.
extern "C" JNIEXPORT jboolean JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_loseContext(JNIEnv*, jclass) {
    return surface && surface->replaceContext() ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT jboolean JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_rendererReady(JNIEnv*, jclass) {
    return stagekit::Renderer::getInstance() ? JNI_TRUE : JNI_FALSE;
}

// Runs one frame and returns the number of distinct colours in it, or -1 after a GL error:
// a frame of the title shows many, a frame drawn with lost GL objects none or one.
extern "C" JNIEXPORT jint JNICALL
Java_com_owlbranch_stagekit_testing_ShellHarness_drawFrame(JNIEnv*, jclass) {
    stagekit::Director::getInstance()->mainLoop(1.0f / 60);
    if (glGetError() != GL_NO_ERROR || !surface) return -1;
    const std::vector<std::uint8_t> pixels = surface->readFrame();
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        colours.push_back(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 |
                          pixels[i + 2]);
    std::sort(colours.begin(), colours.end());
    return static_cast<jint>(std::unique(colours.begin(), colours.end()) - colours.begin());
}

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
