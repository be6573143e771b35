// The natives of the Java bridge class "com/owlbranch/stagekit/jni/AndroidJNI": the banner's
// height, share done and the two rewarded-video notices. The platform calls them on its own
// threads; each only reads its arguments and hands the work to demoClass, which posts it to
// the engine's main thread.

#include "common/demoClass.hpp"

#include "stagekit/services/JavaCaller.hpp"

#include <jni.h>

using stagekit::JavaCaller;

extern "C" {

// The banner's height as a percentage string: squeezes the running scene to make room for it.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jclass,
                                                                              jstring percent) {
    demoClass::ScaleMyView(JavaCaller::stringFrom(env, percent));
}

// The share sheet has closed.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_saveShareCallback(JNIEnv*,
                                                                                    jclass) {
    demoClass::saveShareCallback();
}

// A rewarded video can be shown now.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*,
                                                                                        jclass) {
    demoClass::isAdColonyAdAvailable();
}

// The rewarded video has been watched.
JNIEXPORT void JNICALL Java_com_owlbranch_stagekit_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*,
                                                                                     jclass) {
    demoClass::AdColonyVideoShown();
}

} // extern "C"
