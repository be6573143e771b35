#pragma once
// Easing curves: pure functions of the progress t in [0, 1]. Every curve gives exactly 0 at
// t = 0 and exactly 1 at t = 1, so an eased MoveTo still lands on its target; in between the
// back and elastic curves leave [0, 1] on purpose.

namespace stagekit::easing {

// Overshoot of the back curves; the in-out curve uses kBackOvershoot * 1.525.
inline constexpr float kBackOvershoot = 1.70158f;
// Period of the elastic in and out curves; in-out spreads the same wobble over both halves
// with 1.5 times the period.
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

// t unchanged.
float linear(float t);
// t^rate.
float easeIn(float t, float rate);
// t^(1/rate).
float easeOut(float t, float rate);
// 0.5 (2t)^rate in the first half, 1 - 0.5 (2 - 2t)^rate in the second.
float easeInOut(float t, float rate);
// Pulls back before going: t^2 ((s + 1) t - s).
float backIn(float t);
// Overshoots the end and settles back.
float backOut(float t);
// Pulls back in the first half and overshoots in the second (overshoot s * 1.525).
float backInOut(float t);
// Bounces off the start; 1 - bounceOut(1 - t).
float bounceIn(float t);
// Falls and bounces at the end (the four-segment curve with 7.5625 and 2.75).
float bounceOut(float t);
// bounceIn over the first half, bounceOut over the second.
float bounceInOut(float t);
// Wobbles away from the start with a growing swing.
float elasticIn(float t, float period = kElasticPeriod);
// Overshoots the end and wobbles into it.
float elasticOut(float t, float period = kElasticPeriod);
// elasticIn over the first half, elasticOut over the second.
float elasticInOut(float t, float period = kElasticInOutPeriod);
// 1 - cos(t pi / 2).
float sineIn(float t);
// sin(t pi / 2).
float sineOut(float t);
// (1 - cos(t pi)) / 2.
float sineInOut(float t);
// 2^(10 (t - 1)), exactly 0 at 0.
float exponentialIn(float t);
// 1 - 2^(-10 t), exactly 1 at 1.
float exponentialOut(float t);
// exponentialIn over the first half, exponentialOut over the second.
float exponentialInOut(float t);

} // namespace stagekit::easing
