#include "StormGenerator.hpp"

#include "stagekit/core/Director.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mendora::monkey {

namespace {
using Kind = launcher::InputEvent::Kind;

// Ids a platform hands out for fingers on the screen (it reuses them).
constexpr int kFingerIds = 10;
// At most this many fingers at once (a hand).
constexpr int kMaxFingers = 5;
// A gesture starts in a frame with this chance while the round lasts.
constexpr double kStartChance = 0.2;
// Events in one round.
constexpr int kRoundMin = 80;
constexpr int kRoundMax = 700;

// Gesture kinds and how often each is picked.
enum Gesture { Tap, Drag, Multi, Palm, Far, Stray, Back, Message, Background, Banner };

// Texts the platform might report as the banner height: the good ones and the near misses.
constexpr const char* kBannerTexts[] = {"1",
                                        "8",
                                        "50",
                                        "99",
                                        "100",
                                        "0",
                                        "101",
                                        "-5",
                                        "+50",
                                        "050",
                                        " 50",
                                        "50 ",
                                        "5 0",
                                        "50.0",
                                        "1e2",
                                        "0x32",
                                        "",
                                        "999999999999999999999",
                                        "\xd9\xa5\xd9\xa0",
                                        "nan",
                                        "inf",
                                        "2147483648",
                                        "-2147483649"};

float quantised(float v) {
    // Hundredths of a point: the scripts stay short and read back exactly.
    return std::round(v * 100) / 100;
}

stagekit::Vec2 lerp(stagekit::Vec2 a, stagekit::Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
} // namespace

StormGenerator::StormGenerator(std::uint64_t seed, long events)
    : rng_(seed), budget_(std::max(0L, events)) {}

bool StormGenerator::done() const {
    return budget_ <= 0 && strokes_.empty();
}

int StormGenerator::fingersDown() const {
    return static_cast<int>(strokes_.size());
}

void StormGenerator::emit(std::vector<StormEvent>& out, StormEvent e) {
    e.input.seconds = seconds_;
    out.push_back(std::move(e));
    ++emitted_;
    --budget_;
    --roundLeft_;
}

void StormGenerator::emitTouch(std::vector<StormEvent>& out, Kind kind, int id, stagekit::Vec2 p) {
    StormEvent e;
    e.input.kind = kind;
    e.input.id = id;
    e.input.point = {quantised(p.x), quantised(p.y)};
    emit(out, std::move(e));
}

int StormGenerator::freeId() {
    int free[kFingerIds];
    int n = 0;
    for (int id = 0; id < kFingerIds; ++id)
        if (std::none_of(strokes_.begin(), strokes_.end(),
                         [id](const Stroke& s) { return s.id == id; }))
            free[n++] = id;
    return n ? free[rng_.below(n)] : -1;
}

stagekit::Vec2 StormGenerator::anyPoint() {
    const stagekit::Size w = stagekit::Director::getInstance()->getWinSize();
    return {rng_.uniform(0, w.width), rng_.uniform(0, w.height)};
}

stagekit::Vec2 StormGenerator::pointOn(const std::vector<TapTarget>& targets) {
    int total = 0;
    for (const TapTarget& t : targets) total += t.weight;
    // Now and then anywhere at all: the space between the buttons is touched too.
    if (total == 0 || rng_.chance(0.15)) return anyPoint();
    int r = rng_.below(total);
    for (const TapTarget& t : targets) {
        if (r < t.weight) {
            // The middle of the box: items' boxes have transparent corners.
            const float fx = rng_.uniform(0.15f, 0.85f);
            const float fy = rng_.uniform(0.15f, 0.85f);
            return {t.box.minX() + fx * t.box.size.width, t.box.minY() + fy * t.box.size.height};
        }
        r -= t.weight;
    }
    return anyPoint();
}

stagekit::Vec2 StormGenerator::farPoint() {
    const stagekit::Size w = stagekit::Director::getInstance()->getWinSize();
    // Beyond an edge by a few points up to a hundred thousand (log-uniform).
    auto beyond = [&](float size) {
        const float d = std::pow(10.0f, rng_.uniform(0.3f, 5.0f));
        return rng_.chance(0.5) ? -d : size + d;
    };
    stagekit::Vec2 p = anyPoint();
    const int axes = rng_.between(0, 2); // x, y or both
    if (axes != 1) p.x = beyond(w.width);
    if (axes != 0) p.y = beyond(w.height);
    return p;
}

std::string StormGenerator::bannerText() {
    if (rng_.chance(0.6)) return kBannerTexts[rng_.below(int(std::size(kBannerTexts)))];
    if (rng_.chance(0.5)) return std::to_string(rng_.between(1, 100));
    // Any bytes at all, now and then a long run.
    std::string text;
    const int length = rng_.chance(0.1) ? rng_.between(100, 2000) : rng_.between(1, 12);
    for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(rng_.below(256)));
    return text;
}

void StormGenerator::addStroke(stagekit::Vec2 from, stagekit::Vec2 to, int downAt, int length,
                               float wobble) {
    const int id = freeId();
    if (id < 0) return;
    strokes_.push_back(
        {id, from, to, wobble, downAt, downAt + std::max(1, length), rng_.chance(0.05)});
}

void StormGenerator::startGesture(const TargetSource& targets, std::vector<StormEvent>& out) {
    const int free = kMaxFingers - fingersDown();
    StormEvent single;
    switch (rng_.pick({30, 26, 8, 3, 5, 6, 2, 1, 1, 2})) {
    case Tap: {
        if (free < 1) return;
        const stagekit::Vec2 p = pointOn(targets());
        addStroke(p, p, 0, rng_.between(1, 8), rng_.chance(0.3) ? 2.0f : 0.0f);
        return;
    }
    case Drag: {
        // A tool dragged from its button over the scene: long, with many moves.
        if (free < 1) return;
        const std::vector<TapTarget> places = targets();
        const stagekit::Vec2 from = pointOn(places);
        addStroke(from, pointOn(places), 0, rng_.between(8, 90), rng_.uniform(0, 40));
        return;
    }
    case Multi: {
        if (free < 2) return;
        const std::vector<TapTarget> places = targets();
        const int fingers = rng_.between(2, free);
        for (int i = 0; i < fingers; ++i)
            addStroke(pointOn(places), pointOn(places), rng_.between(0, 12), rng_.between(5, 60),
                      rng_.uniform(0, 30));
        return;
    }
    case Palm: {
        // Every free finger lands in one frame around one point and lifts in another.
        if (free < 3) return;
        const stagekit::Vec2 centre = pointOn(targets());
        const int length = rng_.between(2, 25);
        for (int i = 0; i < free; ++i) {
            const stagekit::Vec2 p{centre.x + rng_.uniform(-40, 40),
                                   centre.y + rng_.uniform(-40, 40)};
            addStroke(p, {p.x + rng_.uniform(-10, 10), p.y + rng_.uniform(-10, 10)}, 0, length, 1);
        }
        return;
    }
    case Far: {
        // Down far away, or a drag that leaves the window (or comes in from far away).
        if (free < 1) return;
        const stagekit::Vec2 near = pointOn(targets());
        const stagekit::Vec2 far = farPoint();
        switch (rng_.below(3)) {
        case 0:
            addStroke(far, far, 0, rng_.between(1, 6), 0);
            break;
        case 1:
            addStroke(near, far, 0, rng_.between(5, 60), rng_.uniform(0, 20));
            break;
        default:
            addStroke(far, near, 0, rng_.between(5, 60), rng_.uniform(0, 20));
            break;
        }
        return;
    }
    case Stray: {
        // A release, move or cancel of a finger the game never saw go down.
        int id = freeId();
        if (id < 0 || rng_.chance(0.3)) id = rng_.between(kFingerIds, 1000);
        const Kind kinds[] = {Kind::Up, Kind::Move, Kind::Cancel};
        emitTouch(out, kinds[rng_.below(3)], id, rng_.chance(0.8) ? anyPoint() : farPoint());
        return;
    }
    case Back:
        single.input.kind = Kind::Back;
        break;
    case Message:
        // The platform's one message; rarely a name nobody registered.
        single.input.kind = Kind::Message;
        single.input.text = rng_.chance(0.9) ? "ChangeLabelSelector" : "NoSuchMethod";
        break;
    case Background:
        if (budget_ < 2) return; // the foreground that ends it must fit
        // The fingers on the screen are cancelled by the platform: the strokes are over.
        strokes_.clear();
        backgroundLeft_ = rng_.between(2, 150);
        single.input.kind = Kind::Background;
        break;
    case Banner:
        single.input.kind = Kind::Banner;
        single.input.text = bannerText();
        break;
    }
    emit(out, std::move(single));
}

void StormGenerator::stepStrokes(std::vector<StormEvent>& out) {
    for (auto it = strokes_.begin(); it != strokes_.end();) {
        Stroke& s = *it;
        const int age = s.age++;
        if (age < s.downAt) {
            ++it;
            continue;
        }
        const float t = float(age - s.downAt) / float(s.endAt - s.downAt);
        stagekit::Vec2 p = lerp(s.from, s.to, std::min(1.0f, t));
        p.x += s.wobble * std::sin(t * 2 * std::numbers::pi_v<float> * 1.5f);
        p.y += s.wobble * std::cos(t * 2 * std::numbers::pi_v<float> * 2.5f);
        if (age >= s.endAt) {
            // Released or cancelled if it went down; one that never got its down (no event
            // was left for it) has nothing to end.
            if (s.down) emitTouch(out, s.cancel ? Kind::Cancel : Kind::Up, s.id, p);
            it = strokes_.erase(it);
            continue;
        }
        if (spare()) {
            if (age == s.downAt) {
                emitTouch(out, Kind::Down, s.id, s.from);
                s.down = true;
            } else if (s.down && !rng_.chance(0.2)) { // now and then a frame without a move
                emitTouch(out, Kind::Move, s.id, p);
            }
        }
        ++it;
    }
}

void StormGenerator::endStrokes(std::vector<StormEvent>& out) {
    for (const Stroke& s : strokes_)
        if (s.down) emitTouch(out, Kind::Up, s.id, s.to);
    strokes_.clear();
}

void StormGenerator::frame(double seconds, const TargetSource& targets,
                           std::vector<StormEvent>& out) {
    seconds_ = seconds;
    if (backgroundLeft_ > 0) {
        // Off the screen: no fingers until the application comes back.
        if (--backgroundLeft_ == 0) {
            StormEvent e;
            e.input.kind = Kind::Foreground;
            emit(out, std::move(e));
        }
        return;
    }
    if (budget_ <= 0) return endStrokes(out);
    if (idleLeft_ > 0) {
        --idleLeft_;
        return;
    }
    if (roundLeft_ <= 0 && strokes_.empty()) {
        roundLeft_ = rng_.between(kRoundMin, kRoundMax);
    }
    if (roundLeft_ > 0 && spare() && rng_.chance(kStartChance)) startGesture(targets, out);
    stepStrokes(out);
    if (roundLeft_ <= 0 && strokes_.empty() && backgroundLeft_ == 0) idleLeft_ = kIdleFrames;
}

} // namespace mendora::monkey
