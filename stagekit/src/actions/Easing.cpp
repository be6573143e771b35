/*
 * Maps progress t to eased progress, one function per curve. Apart from linear, every function
 * first returns exactly 0 or 1 when t is at or past an end, and uses its formula only in between.
 * The in-out forms other than sineInOut rescale t to run an in half and an out half that meet at
 * 0.5. As outside values are cut to 0 or 1, an ease nested in another one loses the outer curve's
 * overshoot.
 */
#include "stagekit/actions/Easing.hpp"

#include <cmath>
#include <numbers>

namespace stagekit::easing {

namespace {
constexpr double kPi = std::numbers::pi;

// The curves are computed in double and rounded once; the ends are pinned so that an eased
// action reaches its exact end state whatever the rounding of the formula.
bool atEnd(float t) {
    return t <= 0 || t >= 1;
}
// Call this only after atEnd has said yes: any t above 0, even 0.5, gives 1.
float pinned(float t) {
    return t <= 0 ? 0.0f : 1.0f;
}

// Four parabolas, the later ones shifted to their own middle and lifted so that neighbours meet at
// 1. t = 0.5 falls in the second: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625.
double bounceOutD(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

// The elastic wobble shared by the elastic curves; u = t - 1 on the in side.
double elasticWave(double u, double period) {
    // A quarter period of shift makes the sine -1 at u = 0, which is what lets elasticIn end at 1
    // and elasticOut begin at 0.
    const double shift = period / 4;
    return std::sin((u - shift) * 2 * kPi / period);
}
} // namespace

float linear(float t) {
    return t;
}

float easeIn(float t, float rate) {
    if (atEnd(t)) return pinned(t);
    return static_cast<float>(std::pow(double{t}, double{rate}));
}

float easeOut(float t, float rate) {
    if (atEnd(t)) return pinned(t);
    // The inverse power: at rate 2, t = 0.25 gives 0.5, where easeIn gives 0.0625.
    return static_cast<float>(std::pow(double{t}, 1.0 / rate));
}

float easeInOut(float t, float rate) {
    if (atEnd(t)) return pinned(t);
    const double u = 2.0 * t;
    if (u < 1) return static_cast<float>(0.5 * std::pow(u, double{rate}));
    // The second half mirrors the first: at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return static_cast<float>(1 - 0.5 * std::pow(2 - u, double{rate}));
}

float backIn(float t) {
    if (atEnd(t)) return pinned(t);
    const double s = kBackOvershoot;
    const double u = t;
    return static_cast<float>(u * u * ((s + 1) * u - s));
}

float backOut(float t) {
    if (atEnd(t)) return pinned(t);
    const double s = kBackOvershoot;
    const double u = double{t} - 1;
    return static_cast<float>(u * u * ((s + 1) * u + s) + 1);
}

float backInOut(float t) {
    if (atEnd(t)) return pinned(t);
    const double s = double{kBackOvershoot} * 1.525;
    double u = 2.0 * t;
    if (u < 1) return static_cast<float>(0.5 * (u * u * ((s + 1) * u - s)));
    u -= 2;
    return static_cast<float>(0.5 * (u * u * ((s + 1) * u + s) + 2));
}

float bounceIn(float t) {
    if (atEnd(t)) return pinned(t);
    // bounceOut played backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
    return static_cast<float>(1 - bounceOutD(1 - double{t}));
}

float bounceOut(float t) {
    if (atEnd(t)) return pinned(t);
    return static_cast<float>(bounceOutD(t));
}

float bounceInOut(float t) {
    if (atEnd(t)) return pinned(t);
    const double u = 2.0 * t;
    if (u < 1) return static_cast<float>(0.5 * (1 - bounceOutD(1 - u)));
    return static_cast<float>(0.5 * bounceOutD(u - 1) + 0.5);
}

float elasticIn(float t, float period) {
    if (atEnd(t)) return pinned(t);
    const double u = double{t} - 1;
    return static_cast<float>(-std::pow(2.0, 10 * u) * elasticWave(u, period));
}

float elasticOut(float t, float period) {
    if (atEnd(t)) return pinned(t);
    const double u = t;
    return static_cast<float>(std::pow(2.0, -10 * u) * elasticWave(u, period) + 1);
}

float elasticInOut(float t, float period) {
    if (atEnd(t)) return pinned(t);
    const double u = 2.0 * t - 1;
    if (u < 0) return static_cast<float>(-0.5 * std::pow(2.0, 10 * u) * elasticWave(u, period));
    return static_cast<float>(0.5 * std::pow(2.0, -10 * u) * elasticWave(u, period) + 1);
}

float sineIn(float t) {
    if (atEnd(t)) return pinned(t);
    return static_cast<float>(1 - std::cos(t * kPi / 2));
}

float sineOut(float t) {
    if (atEnd(t)) return pinned(t);
    return static_cast<float>(std::sin(t * kPi / 2));
}

float sineInOut(float t) {
    if (atEnd(t)) return pinned(t);
    return static_cast<float>(0.5 * (1 - std::cos(t * kPi)));
}

float exponentialIn(float t) {
    if (atEnd(t)) return pinned(t);
    // Just above t = 0 this is about 2^-10, near 0.001, not 0; the pinned end closes that gap.
    return static_cast<float>(std::pow(2.0, 10 * (double{t} - 1)));
}

float exponentialOut(float t) {
    if (atEnd(t)) return pinned(t);
    return static_cast<float>(1 - std::pow(2.0, -10 * double{t}));
}

float exponentialInOut(float t) {
    if (atEnd(t)) return pinned(t);
    const double u = 2.0 * t - 1;
    if (u < 0) return static_cast<float>(0.5 * std::pow(2.0, 10 * u));
    return static_cast<float>(1 - 0.5 * std::pow(2.0, -10 * u));
}

} // namespace stagekit::easing
