#pragma once
// NUVTimer: schedules member functions of a node through the node's own scheduler. fn may be a
// member of the node's class or of any of its bases (a scene scheduling its base's timer).

#include "stagekit/core/Node.hpp"

#include <type_traits>

class NUVTimer {
public:
    // Runs fn every frame with the elapsed time.
    template <class T, class U>
    static void NUVSchedule(T* node, void (U::*fn)(float)) {
        static_assert(std::is_base_of_v<U, T>, "fn is a member function of the node");
        if (node) node->schedule(fn);
    }
    // Runs fn every interval seconds.
    template <class T, class U>
    static void NUVSchedule(T* node, void (U::*fn)(float), float interval) {
        static_assert(std::is_base_of_v<U, T>, "fn is a member function of the node");
        if (node) node->schedule(fn, interval);
    }
    // Runs fn once, delay seconds from now.
    template <class T, class U>
    static void NUVScheduleOnce(T* node, void (U::*fn)(float), float delay) {
        static_assert(std::is_base_of_v<U, T>, "fn is a member function of the node");
        if (node) node->scheduleOnce(fn, delay);
    }
    // Cancels fn.
    template <class T, class U>
    static void NUVUnschedule(T* node, void (U::*fn)(float)) {
        static_assert(std::is_base_of_v<U, T>, "fn is a member function of the node");
        if (node) node->unschedule(fn);
    }
    // Cancels every scheduled member function of the node (its actions keep running).
    static void NUVUnscheduleAllSelectors(stagekit::Node* node) {
        if (node) node->unscheduleAllSelectors();
    }
    // Stops the node's per-frame update.
    static void NUVUnscheduleUpdate(stagekit::Node* node) {
        if (node) node->unscheduleUpdate();
    }
};
