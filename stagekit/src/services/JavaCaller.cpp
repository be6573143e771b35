#include "stagekit/JavaCaller.hpp"

#include "stagekit/Log.hpp"

#include <atomic>

namespace stagekit {

namespace {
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
} // namespace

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

} // namespace stagekit
