#pragma once
// A Java side for tests: records every static call the engine and the game make, in order,
// and answers each as made. Install it with JavaCaller::setJavaSide.

#include "stagekit/services/JavaCaller.hpp"

#include <string>
#include <vector>

namespace stagekit::harness {

class RecordingJavaSide : public JavaSide {
public:
    RecordingJavaSide() = default;
    // Also appends each call's name ("Mendora2.showMore") to names, which must outlive it.
    explicit RecordingJavaSide(std::vector<std::string>* names) : names_(names) {}

    bool callStatic(const JavaCall& call) override {
        calls.push_back(call);
        if (names_) names_->push_back(nameOf(call));
        return true;
    }
    // The calls as "Class.method" (the class path's last part), in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const JavaCall& c : calls) out.push_back(nameOf(c));
        return out;
    }
    std::vector<JavaCall> calls;

private:
    static std::string nameOf(const JavaCall& c) {
        return c.classPath.substr(c.classPath.rfind('/') + 1) + "." + c.method;
    }
    std::vector<std::string>* names_ = nullptr;
};

} // namespace stagekit::harness
