/*
 * Checks calls to static Java methods in the two states that need no JVM: no Java side installed,
 * where a call reports false and does nothing, and a recording side installed, which receives the
 * call with its strings. The installed side is shared static state, so the first test clears it at
 * its start and the second at its end.
 */
#include "stagekit/services/JavaCaller.hpp"
#include "stagekit/testing/RecordingJavaSide.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace stagekit {
namespace {

// Outside a JVM (the game on the desktop, the tests) nothing is called and the caller goes
// on. The calls inside a real JVM are the JVM harness's (services.JvmHarness).
TEST(JavaCallerTest, WithoutAVirtualMachineNothingIsCalled) {
    JavaCaller::setJavaSide(nullptr);
    EXPECT_FALSE(JavaCaller::callStaticMethod("com/fernquill/mendora2/Mendora2", "showMore",
                                              "()Lcom/fernquill/mendora2/Mendora2;"));
    // Null names must also give false rather than be read as strings.
    EXPECT_FALSE(JavaCaller::callStaticMethod(nullptr, nullptr, nullptr));
#if STAGEKIT_HAS_JNI
    JavaCaller::setJavaVM(nullptr);
    JniMethodInfo info;
    info.env = reinterpret_cast<JNIEnv*>(1); // stale content must be cleared
    EXPECT_FALSE(JavaCaller::getStaticMethodInfo(info, "com/fernquill/mendora2/Mendora2",
                                                 "showMore",
                                                 "()Lcom/fernquill/mendora2/Mendora2;"));
    // A failed lookup leaves the whole struct null, so a caller that reuses it cannot pick up an
    // environment or an id from an earlier lookup.
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_EQ(JavaCaller::getEnv(), nullptr);
    EXPECT_EQ(JavaCaller::newStringUTF(nullptr, "Image_Save.png"), nullptr);
#endif
}

TEST(JavaCallerTest, AnInstalledSideGetsEveryCallWithItsStrings) {
    auto recorder = std::make_unique<harness::RecordingJavaSide>();
    // Taken before the move, since ownership then passes to JavaCaller. The pointer must not be
    // used once the side is replaced.
    harness::RecordingJavaSide* side = recorder.get();
    JavaCaller::setJavaSide(std::move(recorder));
    EXPECT_EQ(JavaCaller::javaSide(), side);
    EXPECT_TRUE(JavaCaller::callStaticMethod("com/owlbranch/stagekit/jni/AndroidJNI",
                                             "SaveImageAndroidJNI", "(Ljava/lang/String;)V",
                                             {"Image_Save.png"}));
    ASSERT_EQ(side->calls.size(), 1u);
    EXPECT_EQ(side->calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(side->calls[0].strings, std::vector<std::string>{"Image_Save.png"});
    // The recorder's short form drops the package and joins the last part of the class path to the
    // method name with a dot.
    EXPECT_EQ(side->names(), std::vector<std::string>{"AndroidJNI.SaveImageAndroidJNI"});
    JavaCaller::setJavaSide(nullptr);
    EXPECT_EQ(JavaCaller::javaSide(), nullptr);
    // With the side removed, calls fail again instead of reaching the old recorder.
    EXPECT_FALSE(JavaCaller::callStaticMethod("com/owlbranch/stagekit/StagekitActivity",
                                              "showInterstitialAd", "()V"));
}

} // namespace
} // namespace stagekit
