#pragma once
// JavaCaller: calls from the engine and the game into the app's Java side. The load hook of
// the native library hands over the Java VM; a call finds a static method by class path, name
// and signature and calls it. Without a VM (the desktop, the C++ tests, a build without a
// JDK), or when the class or method is missing, nothing is called and the caller goes on.
//
// Where the calls go is a JavaSide: the VM's by default; the tests install a recorder
// (stagekit/testing/RecordingJavaSide.hpp). The JNI members at the end exist only in a build
// with a JDK (STAGEKIT_HAS_JNI), for the natives and the JVM tests.

#if STAGEKIT_HAS_JNI
#include <jni.h>
#endif

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stagekit {

// One static call: the class path ("com/fernquill/mendora2/Mendora2"), the method, its JNI
// signature, and its arguments (every parameter the game's calls have is a string).
struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<std::string> strings;
};

// Where static Java calls go.
class JavaSide {
public:
    virtual ~JavaSide() = default;
    // Makes the call; false when there was nothing to call.
    virtual bool callStatic(const JavaCall& call) = 0;
};

class JavaCaller {
public:
    // The engine's activity class on the Java side (it has the static "showInterstitialAd").
    static constexpr const char* kEngineActivityClass = "com/owlbranch/stagekit/StagekitActivity";

    // Calls a static method whose parameters are all strings (given in order) and whose
    // result, an object or nothing, is dropped. False when the VM, the class or the method is
    // missing or the signature is not of that form: nothing was called and no Java exception
    // is left pending. An exception the method throws is cleared with a log line.
    static bool callStaticMethod(const char* classPath, const char* method, const char* signature,
                                 std::initializer_list<std::string_view> strings = {});
    // Where calls go from now on; null goes back to the VM's side.
    static void setJavaSide(std::unique_ptr<JavaSide> side);
    // The installed side, or null when calls go to the VM.
    static JavaSide* javaSide();

#if STAGEKIT_HAS_JNI
    // --- JNI, for the natives and the JVM tests ----------------------------------------
    // What a successful lookup gives: the calling thread's environment, a local reference
    // to the class (the caller deletes it after the call) and the method.
    struct MethodInfo {
        JNIEnv* env = nullptr;
        jclass classID = nullptr;
        jmethodID methodID = nullptr;
    };

    // Called by JNI_OnLoad; null forgets the VM.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread to the VM if needed; null
    // without a VM.
    static JNIEnv* getEnv();
    // Looks up the static method; false (nothing to call, no Java exception left pending)
    // when there is no VM or the class or method does not exist.
    static bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* methodName,
                                    const char* signature);
    // A new local Java string from UTF-8 text (modified UTF-8 for plain text); null without
    // an environment.
    static jstring newStringUTF(JNIEnv* env, const std::string& text);
    // The text of a Java string in (modified) UTF-8; empty for null.
    static std::string stringFrom(JNIEnv* env, jstring s);
#endif
};

#if STAGEKIT_HAS_JNI
using JniMethodInfo = JavaCaller::MethodInfo;
#endif

} // namespace stagekit
