// The entry points the app's Java side calls: the load hook when the native library is
// loaded, and the renderer start each time the drawing surface is created.

#include "shell/GameApp.hpp"

#include "stagekit/Application.hpp"
#include "stagekit/Director.hpp"
#include "stagekit/JavaCaller.hpp"
#include "stagekit/NotificationCenter.hpp"
#include "stagekit/Renderer.hpp"

#include <jni.h>

#include <memory>

namespace {
// The one application of the process, made by the first renderer start and kept for the
// life of the process (the Java side never unloads the library).
std::unique_ptr<stagekit::Application>& application() {
    static std::unique_ptr<stagekit::Application> app;
    return app;
}
} // namespace

// The library is loaded: the Java-call helper gets the VM; JNI 1.4.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    stagekit::JavaCaller::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// The renderer's surface was created (width x height pixels). The first call creates and
// runs the application; later calls (the surface came back after the background) only set
// the drawing state up again.
extern "C" JNIEXPORT void JNICALL
Java_com_owlbranch_stagekit_StagekitRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    stagekit::Director* director = stagekit::Director::getInstance();
    if (!application()) {
        director->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
        application() = makeApplication();
        application()->run();
        return;
    }
    // The surface came back: only the drawing state is set up again and the return is
    // announced; the game itself is untouched.
    if (stagekit::Renderer* renderer = stagekit::Renderer::getInstance())
        renderer->invalidateState();
    stagekit::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}
