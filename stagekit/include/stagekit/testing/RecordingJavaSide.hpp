#pragma once
// A Java side for tests: records every static call the engine and the game make, in order,
// and answers each as made. Install it with JavaCaller::setJavaSide.

#include "stagekit/JavaCaller.hpp"

#include <string>
#include <vector>

namespace stagekit::harness {

class RecordingJavaSide : public JavaSide {
public:
    bool callStatic(const JavaCall& call) override {
        calls.push_back(call);
        return true;
    }
    // The calls as "Class.method" (the class path's last part), in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const JavaCall& c : calls)
            out.push_back(c.classPath.substr(c.classPath.rfind('/') + 1) + "." + c.method);
        return out;
    }
    std::vector<JavaCall> calls;
};

} // namespace stagekit::harness
