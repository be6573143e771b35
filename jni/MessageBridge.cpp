// The entry of the platform message bridge: the native of the Java class
// "com/owlbranch/stagekit/MessageBridge". The Java side calls it from any thread with a JSON
// text; the engine's bridge queues it and, at the next frame on the main thread, hands it to
// the handler registered under its "calling_method_name".

#include "stagekit/services/MessageBridge.hpp"
#include "stagekit/services/JavaCaller.hpp"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL
Java_com_owlbranch_stagekit_MessageBridge_receive(JNIEnv* env, jclass, jstring message) {
    stagekit::MessageBridge::getInstance()->receive(stagekit::JavaCaller::stringFrom(env, message));
}
