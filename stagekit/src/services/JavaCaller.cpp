#include "stagekit/services/JavaCaller.hpp"

#include "stagekit/core/Log.hpp"

#include <atomic>

namespace stagekit {

namespace {

std::unique_ptr<JavaSide>& installedSide() {
    static std::unique_ptr<JavaSide> side;
    return side;
}

#if STAGEKIT_HAS_JNI
// Set once by the load hook, read from any thread.
std::atomic<JavaVM*> javaVM{nullptr};

// A failed FindClass or GetStaticMethodID leaves an exception pending, which would make
// every later JNI call of this thread undefined: clear it here.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Detaches a thread that getEnv() attached when the thread ends: the VM must not keep a
// dead thread (it would wait for it at shut-down).
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread attachedThread;

// The number of string parameters of a signature "(Ljava/lang/String;...)R" whose result R
// is void or an object; -1 for any other signature.
int stringParameters(const std::string& signature, bool& returnsObject) {
    constexpr std::string_view kString = "Ljava/lang/String;";
    if (signature.empty() || signature[0] != '(') return -1;
    std::size_t at = 1;
    int count = 0;
    while (at < signature.size() && signature[at] != ')') {
        if (signature.compare(at, kString.size(), kString) != 0) return -1;
        at += kString.size();
        ++count;
    }
    if (at + 1 >= signature.size()) return -1;
    const std::string_view result = std::string_view(signature).substr(at + 1);
    returnsObject = result[0] == 'L' || result[0] == '[';
    if (result != "V" && !returnsObject) return -1;
    return count;
}

// The VM's side: looks the method up and calls it.
class VirtualMachineSide : public JavaSide {
public:
    bool callStatic(const JavaCall& call) override {
        bool returnsObject = false;
        const int parameters = stringParameters(call.signature, returnsObject);
        if (parameters < 0 || static_cast<std::size_t>(parameters) != call.strings.size()) {
            SKLOG("JavaCaller: cannot call %s%s with %zu strings", call.method.c_str(),
                  call.signature.c_str(), call.strings.size());
            return false;
        }
        JniMethodInfo info;
        if (!JavaCaller::getStaticMethodInfo(info, call.classPath.c_str(), call.method.c_str(),
                                             call.signature.c_str()))
            return false;
        std::vector<jvalue> arguments(call.strings.size());
        for (std::size_t i = 0; i < call.strings.size(); ++i)
            arguments[i].l = JavaCaller::newStringUTF(info.env, call.strings[i]);
        if (returnsObject) {
            jobject result =
                info.env->CallStaticObjectMethodA(info.classID, info.methodID, arguments.data());
            if (result) info.env->DeleteLocalRef(result);
        } else {
            info.env->CallStaticVoidMethodA(info.classID, info.methodID, arguments.data());
        }
        // A Java exception thrown by the platform side must not stay pending on our thread.
        if (clearException(info.env))
            SKLOG("JavaCaller: the Java method %s threw; ignored", call.method.c_str());
        for (jvalue& a : arguments)
            if (a.l) info.env->DeleteLocalRef(a.l);
        info.env->DeleteLocalRef(info.classID);
        return true;
    }
};
#endif

} // namespace

bool JavaCaller::callStaticMethod(const char* classPath, const char* method, const char* signature,
                                  std::initializer_list<std::string_view> strings) {
    if (!classPath || !method || !signature) return false;
    JavaCall call{classPath, method, signature, {}};
    for (std::string_view s : strings) call.strings.emplace_back(s);
    if (JavaSide* side = installedSide().get()) return side->callStatic(call);
#if STAGEKIT_HAS_JNI
    if (!getJavaVM()) return false; // the desktop and the tests: no Java side at all
    VirtualMachineSide vm;
    return vm.callStatic(call);
#else
    return false;
#endif
}

void JavaCaller::setJavaSide(std::unique_ptr<JavaSide> side) {
    installedSide() = std::move(side);
}

JavaSide* JavaCaller::javaSide() {
    return installedSide().get();
}

#if STAGEKIT_HAS_JNI

void JavaCaller::setJavaVM(JavaVM* vm) {
    javaVM.store(vm);
}

JavaVM* JavaCaller::getJavaVM() {
    return javaVM.load();
}

JNIEnv* JavaCaller::getEnv() {
    JavaVM* vm = javaVM.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint rc = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) {
        SKLOG("JavaCaller: cannot get the Java environment (%d)", static_cast<int>(rc));
        return nullptr;
    }
    // A native thread of ours: attach it for the rest of the thread's life.
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        SKLOG("JavaCaller: cannot attach the thread to the Java VM");
        return nullptr;
    }
    attachedThread.vm = vm;
    return static_cast<JNIEnv*>(env);
}

bool JavaCaller::getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                     const char* methodName, const char* signature) {
    info = {};
    if (!classPath || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = env->FindClass(classPath);
    if (clearException(env) || !cls) {
        SKLOG("JavaCaller: class %s not found", classPath);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (clearException(env) || !method) {
        SKLOG("JavaCaller: static method %s%s of %s not found", methodName, signature, classPath);
        env->DeleteLocalRef(cls);
        return false;
    }
    info = {env, cls, method};
    return true;
}

jstring JavaCaller::newStringUTF(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    jstring s = env->NewStringUTF(text.c_str());
    clearException(env);
    return s;
}

std::string JavaCaller::stringFrom(JNIEnv* env, jstring s) {
    if (!env || !s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}

#endif

} // namespace stagekit
