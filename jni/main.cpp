// The entry points the app's Java side calls: the load hook when the native library is
// loaded, and the renderer start each time the drawing surface is created.

#include "app/SceneCatalog.hpp"
#include "shell/RendererStart.hpp"

#include "stagekit/services/JavaCaller.hpp"

#include <jni.h>

namespace {
// The one renderer start of the process, holding the application the first start makes, kept
// for the life of the process (the Java side never unloads the library).
RendererStart& rendererStart() {
    static RendererStart* const start = new RendererStart();
    return *start;
}
} // namespace

// The library is loaded: the Java-call helper gets the VM; JNI 1.4.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    stagekit::JavaCaller::setJavaVM(vm);
    // Before the first surface: the scenes go to one another by name through the catalog.
    useSceneCatalog();
    return JNI_VERSION_1_4;
}

// The renderer's surface was created (width x height pixels) with its GL context current. The
// first call creates the renderer and runs the application; later calls (the surface came
// back after the background, with a new context) make the GL objects again.
extern "C" JNIEXPORT void JNICALL
Java_com_owlbranch_stagekit_StagekitRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    rendererStart().surfaceCreated(width, height);
}
