#include "InputScript.hpp"

#include "stagekit/Director.hpp"
#include "stagekit/KeypadDispatcher.hpp"
#include "stagekit/MessageBridge.hpp"
#include "stagekit/TouchDispatcher.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mendora::launcher {

namespace {
// A script larger than this is not a hand-written session.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
// Points further out than this are typing errors; much larger ones (3.4e38) would turn into
// infinities on their way to the view.
constexpr double kMaxCoordinate = 1e6;

// A whole token as a number; "inf" and "nan" read too, so that they can be refused by name.
bool readNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// The message text the platform side sends for a method name, as JSON.
std::string messageJson(const std::string& name) {
    std::string quoted;
    for (char c : name) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return "{\"calling_method_name\": \"" + quoted + "\"}";
}
} // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, std::string* error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& message) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(number) + ": " + message;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        InputEvent e;
        std::string kind;
        if (!(fields >> e.seconds)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue; // blank
            return fail("expected the time in seconds first");
        }
        if (!std::isfinite(e.seconds) || e.seconds < 0) return fail("the time must be 0 or more");
        e.line = number;
        if (!(fields >> kind))
            return fail("expected a kind (down, move, up, cancel, back, message)");
        if (kind == "down")
            e.kind = InputEvent::Kind::Down;
        else if (kind == "move")
            e.kind = InputEvent::Kind::Move;
        else if (kind == "up")
            e.kind = InputEvent::Kind::Up;
        else if (kind == "cancel")
            e.kind = InputEvent::Kind::Cancel;
        else if (kind == "back")
            e.kind = InputEvent::Kind::Back;
        else if (kind == "message")
            e.kind = InputEvent::Kind::Message;
        else
            return fail("unknown kind '" + kind + "'");
        if (e.kind == InputEvent::Kind::Message) {
            if (!(fields >> e.text)) return fail("expected the message's method name");
        } else if (e.kind != InputEvent::Kind::Back) {
            if (!(fields >> e.id) || e.id < 0) return fail("expected a touch id (0 or more)");
            if (e.kind != InputEvent::Kind::Cancel) {
                std::string xText, yText;
                double x = 0, y = 0;
                if (!(fields >> xText >> yText) || !readNumber(xText, x) || !readNumber(yText, y))
                    return fail("expected x and y in design points");
                if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxCoordinate ||
                    std::fabs(y) > kMaxCoordinate)
                    return fail("x and y must be finite and within a million points");
                e.point = {static_cast<float>(x), static_cast<float>(y)};
            }
        }
        std::string rest;
        if (fields >> rest) return fail("unexpected '" + rest + "'");
        script.events_.push_back(e);
    }
    std::stable_sort(
        script.events_.begin(), script.events_.end(),
        [](const InputEvent& a, const InputEvent& b) { return a.seconds < b.seconds; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string* error) {
    // Read as a stream, so that /dev/null (no input) and a pipe (--input <(...)) work too.
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char chunk[1 << 16];
    while (in && text.size() <= kMaxScriptBytes) {
        in.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (!in.is_open() || (!in && !in.eof())) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    if (text.size() > kMaxScriptBytes) {
        if (error) *error = path + " is larger than an input script can be";
        return std::nullopt;
    }
    std::string e;
    auto script = parse(text, &e);
    if (!script && error) *error = path + ": " + e;
    return script;
}

std::string InputScript::checkWithin(double lastSeconds) const {
    // A tolerance for the frame clock's rounding: an event at the last frame's time counts.
    constexpr double kSlack = 1e-9;
    for (const InputEvent& e : events_) {
        if (e.seconds > lastSeconds + kSlack) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "line %d: the event at %g s comes after the run's last frame (%g s)",
                          e.line, e.seconds, lastSeconds);
            return text;
        }
    }
    return {};
}

void InputScript::playUntil(double seconds) {
    stagekit::Director* director = stagekit::Director::getInstance();
    stagekit::TouchDispatcher* touches = director->getTouchDispatcher();
    while (next_ < events_.size() && events_[next_].seconds <= seconds) {
        const InputEvent& e = events_[next_++];
        const stagekit::Vec2 view = director->convertToUI(e.point);
        switch (e.kind) {
        case InputEvent::Kind::Down:
            touches->touchDown(e.id, view);
            break;
        case InputEvent::Kind::Move:
            touches->touchMove(e.id, view);
            break;
        case InputEvent::Kind::Up:
            touches->touchUp(e.id, view);
            break;
        case InputEvent::Kind::Cancel:
            touches->touchCancel(e.id);
            break;
        case InputEvent::Kind::Back:
            director->getKeypadDispatcher()->dispatchBack();
            break;
        case InputEvent::Kind::Message:
            // The bridge's entry, as the platform's native calls it.
            stagekit::MessageBridge::getInstance()->receive(messageJson(e.text));
            break;
        }
    }
}

} // namespace mendora::launcher
