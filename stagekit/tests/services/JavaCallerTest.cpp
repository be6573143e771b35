#include "stagekit/JavaCaller.hpp"

#include <gtest/gtest.h>

namespace stagekit {
namespace {

// Outside a JVM (the game on the desktop, the tests) every lookup fails and leaves the
// caller nothing to call. The lookups inside a real JVM are the JVM harness's
// (services.JvmHarness).
TEST(JavaCallerTest, WithoutAVirtualMachineEveryLookupFails) {
    JavaCaller::setJavaVM(nullptr);
    JniMethodInfo info;
    info.env = reinterpret_cast<JNIEnv*>(1); // stale content must be cleared
    EXPECT_FALSE(JavaCaller::getStaticMethodInfo(info, "com/fernquill/mendora2/Mendora2",
                                                 "showMore",
                                                 "()Lcom/fernquill/mendora2/Mendora2;"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_FALSE(JavaCaller::getStaticMethodInfo(info, nullptr, nullptr, nullptr));
    EXPECT_EQ(JavaCaller::getEnv(), nullptr);
    EXPECT_EQ(JavaCaller::newStringUTF(nullptr, "Image_Save.png"), nullptr);
}

} // namespace
} // namespace stagekit
