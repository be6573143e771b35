#pragma once
// Small nodes and actions the core tests drive.

#include "stagekit/core/Action.hpp"
#include "stagekit/core/Layer.hpp"
#include "stagekit/core/Node.hpp"

#include <functional>
#include <string>
#include <vector>

namespace coretest {

using namespace stagekit;

// A node whose timers and update write to a shared journal.
class Ticker : public Node {
public:
    static Ticker* make(std::vector<std::string>* journal, std::string name) {
        auto* t = new Ticker();
        t->journal_ = journal;
        t->name_ = std::move(name);
        t->autorelease();
        return t;
    }
    void update(float) override { note("update"); }
    void tickA(float) { note("A"); }
    void tickB(float) { note("B"); }
    void selfCancel(float) {
        note("self");
        unschedule(&Ticker::selfCancel);
    }
    std::function<void()> onA; // extra work inside tickWithHook
    void tickWithHook(float) {
        note("hook");
        if (onA) onA();
    }

    int count(const std::string& what) const {
        int n = 0;
        for (const std::string& line : *journal_)
            if (line == name_ + ":" + what) ++n;
        return n;
    }

private:
    void note(const char* what) { journal_->push_back(name_ + ":" + what); }
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

// An interval action that records the progress it was given and can run a hook on a step.
class Probe : public ActionInterval {
public:
    static Probe* make(float duration) {
        auto* p = new Probe();
        p->initWithDuration(duration);
        p->autorelease();
        return p;
    }
    void update(float t) override {
        progress.push_back(t);
        if (onUpdate) onUpdate(t);
    }
    std::vector<float> progress;
    std::function<void(float)> onUpdate;
};

} // namespace coretest
