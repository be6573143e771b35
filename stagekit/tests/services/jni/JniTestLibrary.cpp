// The shared library that the JVM harness loads to test the Java-call helper: its load hook
// hands the VM to the helper, and its natives make the helper call static Java methods
// through the VM's side, exactly as the game's calls go.

#include "stagekit/services/JavaCaller.hpp"

#include <jni.h>

#include <string>
#include <thread>

using stagekit::JavaCaller;

namespace {

std::string text(JNIEnv* env, jstring s) {
    return JavaCaller::stringFrom(env, s);
}

// Calls the method the way the game does: through the helper, with the argument when the
// signature takes a string.
bool callStatic(const std::string& cls, const std::string& name, const std::string& signature,
                const std::string& argument) {
    if (signature.rfind("(Ljava/lang/String;)", 0) == 0)
        return JavaCaller::callStaticMethod(cls.c_str(), name.c_str(), signature.c_str(),
                                            {argument});
    return JavaCaller::callStaticMethod(cls.c_str(), name.c_str(), signature.c_str());
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JavaCaller::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT jboolean JNICALL Java_com_owlbranch_stagekit_testing_JavaCallerHarness_callStatic(
    JNIEnv* env, jclass, jstring cls, jstring name, jstring signature, jstring argument) {
    return callStatic(text(env, cls), text(env, name), text(env, signature), text(env, argument))
               ? JNI_TRUE
               : JNI_FALSE;
}

// The same from a thread the VM has never seen: the helper must attach it.
JNIEXPORT jboolean JNICALL
Java_com_owlbranch_stagekit_testing_JavaCallerHarness_callStaticFromNativeThread(
    JNIEnv* env, jclass, jstring cls, jstring name, jstring signature, jstring argument) {
    const std::string c = text(env, cls), n = text(env, name), s = text(env, signature),
                      a = text(env, argument);
    bool found = false;
    std::thread worker([&] { found = callStatic(c, n, s, a); });
    worker.join();
    return found ? JNI_TRUE : JNI_FALSE;
}

// Forgets the VM, as a library that was never given one.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_testing_JavaCallerHarness_forgetVM(JNIEnv*,
                                                                                      jclass) {
    JavaCaller::setJavaVM(nullptr);
}

JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_testing_JavaCallerHarness_restoreVM(JNIEnv* env,
                                                                                       jclass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    JavaCaller::setJavaVM(vm);
}
}
