#pragma once
// JavaCaller: calls from the engine and the game into the app's Java side. The load hook of
// the native library hands over the Java VM; a lookup finds a static method by class path,
// name and signature. Without a VM, or when the class or method is missing, the lookup fails
// and the caller does nothing.

#include <jni.h>

#include <string>

namespace stagekit {

// What a successful lookup gives: the calling thread's environment, a local reference to the
// class (the caller deletes it after the call) and the method.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JavaCaller {
public:
    // The engine's activity class on the Java side (it has the static "showInterstitialAd").
    static constexpr const char* kEngineActivityClass = "com/owlbranch/stagekit/StagekitActivity";

    // Called by JNI_OnLoad; null forgets the VM.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread to the VM if needed; null
    // without a VM.
    static JNIEnv* getEnv();
    // Looks up the static method; false (nothing to call, no Java exception left pending)
    // when there is no VM or the class or method does not exist.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature);
    // A new local Java string from UTF-8 text (modified UTF-8 for plain text); null without
    // an environment.
    static jstring newStringUTF(JNIEnv* env, const std::string& text);
};

} // namespace stagekit
