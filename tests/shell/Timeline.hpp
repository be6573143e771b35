#pragma once
// A scene's timeline as a table: moments (seconds since the scene started), the node each one
// looks at and the state it fixes (position, scale, turn, z, visibility). The scene's test
// finds the nodes by name and runs through the moments in time order.

#include "stagekit/core/Geometry.hpp"
#include "stagekit/core/Node.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace timeline {

// What a moment fixes of one node; unset parts are not looked at. Built as
// is.at(p).scale(x, y).z(n) and so on.
struct State {
    std::optional<stagekit::Vec2> at_;
    std::optional<stagekit::Vec2> scale_;
    std::optional<float> rotation_;
    std::optional<int> z_;
    std::optional<bool> visible_;
    float slack_ = 1e-3f; // for a node caught moving, in points, scales and degrees

    State at(stagekit::Vec2 p) const {
        return with([&](State& s) { s.at_ = p; });
    }
    State scale(float x, float y) const {
        return with([&](State& s) { s.scale_ = stagekit::Vec2{x, y}; });
    }
    State rotation(float r) const {
        return with([&](State& s) { s.rotation_ = r; });
    }
    State z(int z) const {
        return with([&](State& s) { s.z_ = z; });
    }
    State visible(bool v) const {
        return with([&](State& s) { s.visible_ = v; });
    }
    State slack(float d) const {
        return with([&](State& s) { s.slack_ = d; });
    }

private:
    template <class F>
    State with(F set) const {
        State s = *this;
        set(s);
        return s;
    }
};
inline const State is;

struct Moment {
    double t;            // seconds since the scene started
    const char* node;    // a name the scene's test resolves
    const char* meaning; // what the moment shows
    State state;
};

// The moments sorted by time (equal times keep their order).
template <std::size_t N>
std::vector<Moment> inTimeOrder(const Moment (&table)[N]) {
    std::vector<Moment> moments(table, table + N);
    std::stable_sort(moments.begin(), moments.end(),
                     [](const Moment& a, const Moment& b) { return a.t < b.t; });
    return moments;
}

// Expects the node to be in the moment's state.
inline void expectState(const stagekit::Node* n, const State& st) {
    ASSERT_NE(n, nullptr);
    const float tol = st.slack_;
    if (st.at_) {
        EXPECT_NEAR(n->getPositionX(), st.at_->x, tol);
        EXPECT_NEAR(n->getPositionY(), st.at_->y, tol);
    }
    if (st.scale_) {
        EXPECT_NEAR(n->getScaleX(), st.scale_->x, tol);
        EXPECT_NEAR(n->getScaleY(), st.scale_->y, tol);
    }
    if (st.rotation_) {
        EXPECT_NEAR(n->getRotation(), *st.rotation_, tol);
    }
    if (st.z_) {
        EXPECT_EQ(n->getZOrder(), *st.z_);
    }
    if (st.visible_) {
        EXPECT_EQ(n->isVisible(), *st.visible_);
    }
}

// A trace line for a moment.
inline std::string describe(const Moment& m) {
    return std::to_string(m.t) + " s, " + m.node + ": " + m.meaning;
}

} // namespace timeline
