/*
 * Turns a text of timed input events into calls on the engine's dispatchers and the application's
 * hooks. load reads the bytes and gives them to parse, which checks every line and sorts the
 * events by time. playUntil then walks the sorted list with an index that only moves forward and
 * hands each due event to deliver. format writes an event in the syntax parse reads, so the two
 * must change together.
 */
#include "InputScript.hpp"

#include "stagekit/core/Application.hpp"
#include "stagekit/core/Director.hpp"
#include "stagekit/core/KeypadDispatcher.hpp"
#include "stagekit/core/TouchDispatcher.hpp"
#include "stagekit/services/MessageBridge.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mendora::launcher {

namespace {
// A script larger than this is not a hand-written session.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

struct KindName {
    InputEvent::Kind kind;
    const char* name;
};
// parse searches this table by name and format by kind. A kind without a row would be refused by
// the one and written without its name by the other.
constexpr KindName kKinds[] = {
    {InputEvent::Kind::Down, "down"},
    {InputEvent::Kind::Move, "move"},
    {InputEvent::Kind::Up, "up"},
    {InputEvent::Kind::Cancel, "cancel"},
    {InputEvent::Kind::Back, "back"},
    {InputEvent::Kind::Message, "message"},
    {InputEvent::Kind::Background, "background"},
    {InputEvent::Kind::Foreground, "foreground"},
    {InputEvent::Kind::Banner, "banner"},
};

bool hasPoint(InputEvent::Kind k) {
    return k == InputEvent::Kind::Down || k == InputEvent::Kind::Move || k == InputEvent::Kind::Up;
}
// Decides which fields follow the kind, for reading and writing alike: "0.5 down 0 160 240" has an
// id and a point, "0.5 cancel 0" an id alone, "0.5 back" neither.
bool hasId(InputEvent::Kind k) {
    return hasPoint(k) || k == InputEvent::Kind::Cancel;
}

// One hook for the whole process, shared by all scripts. As a local static it is built at first
// use, so it is ready however early it is set.
InputScript::BannerNative& bannerNative() {
    static InputScript::BannerNative native;
    return native;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a double-quoted text with \" \\ and \xHH escapes from the rest of the line.
std::optional<std::string> readQuoted(std::istringstream& fields) {
    fields >> std::ws;
    // Read by character and not as a field, because the text may hold blanks, which must be kept.
    if (fields.get() != '"') return std::nullopt;
    std::string out;
    for (;;) {
        const int c = fields.get();
        if (c == std::char_traits<char>::eof()) return std::nullopt; // no closing quote
        if (c == '"') return out;
        if (c != '\\') {
            out.push_back(static_cast<char>(c));
            continue;
        }
        const int e = fields.get();
        if (e == '"' || e == '\\') {
            out.push_back(static_cast<char>(e));
        } else if (e == 'x') {
            // Two statements, so that the high digit is read first: \x41 gives 4 * 16 + 1 = 65. At
            // the end of the line get returns eof, which is no hex digit once cast, so a cut-off
            // escape is refused.
            const int hi = hexDigit(static_cast<char>(fields.get()));
            const int lo = hexDigit(static_cast<char>(fields.get()));
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
        } else {
            return std::nullopt;
        }
    }
}

// The reverse of readQuoted: what it writes reads back as the same bytes.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // A plain char may be negative, which would spoil both the range test and the index into
        // the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7e || c == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            // A '#' is written as \x23 because parse cuts the line at the first '#', even within
            // quotes. A line feed becomes \x0a, which keeps the event on one line.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The shortest text that reads back as the same number.
template <class T>
std::string shortest(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Points further out than this are typing errors; much larger ones (3.4e38) would turn into
// infinities on their way to the view.
constexpr double kMaxCoordinate = 1e6;

// A whole token as a number; "inf" and "nan" read too, so that they can be refused by name.
bool readNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The number must use up the whole token, so "12px" is refused. Empty text needs its own test:
    // nothing is read there, yet the end pointer already stands at the terminator.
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
    // Holds the line counter by reference, so each message names the line being read at that
    // moment.
    auto fail = [&](const std::string& message) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(number) + ": " + message;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        // Comments go before anything else is read, so a line with only a comment ends up blank
        // and is skipped below.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        InputEvent e;
        std::string kind;
        if (!(fields >> e.seconds)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue; // blank
            return fail("expected the time in seconds first");
        }
        if (!std::isfinite(e.seconds) || e.seconds < 0) return fail("the time must be 0 or more");
        // Kept with the event because sorting loses the file's order, and checkWithin still has to
        // name the line.
        e.line = number;
        if (!(fields >> kind))
            return fail("expected a kind (down, move, up, cancel, back, message, background, "
                        "foreground, banner)");
        const auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                                        [&](const KindName& k) { return kind == k.name; });
        if (known == std::end(kKinds)) return fail("unknown kind '" + kind + "'");
        e.kind = known->kind;
        if (hasId(e.kind) && (!(fields >> e.id) || e.id < 0))
            return fail("expected a touch id (0 or more)");
        if (hasPoint(e.kind)) {
            std::string xText, yText;
            double x = 0, y = 0;
            if (!(fields >> xText >> yText) || !readNumber(xText, x) || !readNumber(yText, y))
                return fail("expected x and y in design points");
            // Checked while still doubles, before the narrowing to float. A number too large for a
            // double comes back as infinity and is refused here as well.
            if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxCoordinate ||
                std::fabs(y) > kMaxCoordinate)
                return fail("x and y must be finite and within a million points");
            e.point = {static_cast<float>(x), static_cast<float>(y)};
        }
        if (e.kind == InputEvent::Kind::Message && !(fields >> e.text))
            return fail("expected the message's method name");
        if (e.kind == InputEvent::Kind::Banner) {
            auto text = readQuoted(fields);
            if (!text) return fail("expected the banner text in double quotes");
            e.text = std::move(*text);
        }
        std::string rest;
        // Leftover fields are errors and not ignored: "1 back 3" fails with "unexpected '3'".
        if (fields >> rest) return fail("unexpected '" + rest + "'");
        script.events_.push_back(e);
    }
    // The lines may come in any time order. The sort is stable, so events at the same time keep
    // their file order, and a down and an up both at 1 s still arrive as a tap.
    std::stable_sort(
        script.events_.begin(), script.events_.end(),
        [](const InputEvent& a, const InputEvent& b) { return a.seconds < b.seconds; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string* error) {
    // Read as a stream, so that /dev/null (no input) and a pipe (--input <(...)) work too.
    // The stream keeps no reason of its own: errno, from the open or the read that failed,
    // says why ("No such file or directory", "Is a directory").
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    char chunk[1 << 16];
    // Stops once the text has passed the limit, by one chunk at most, so an endless pipe does not
    // fill the memory.
    while (in && text.size() <= kMaxScriptBytes) {
        in.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // A last, short read sets the fail flag along with the end flag, so failure without the end is
    // what marks a real read error.
    if (!in.is_open() || (!in && !in.eof())) {
        // Taken before the message is put together, since those calls may change errno.
        const int reason = errno;
        if (error)
            *error =
                "cannot read " + path + (reason ? ": " + std::string(std::strerror(reason)) : "");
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

std::string InputScript::format(const InputEvent& e) {
    std::string line = shortest(e.seconds) + ' ';
    for (const KindName& k : kKinds)
        if (k.kind == e.kind) line += k.name;
    if (hasId(e.kind)) line += ' ' + std::to_string(e.id);
    if (hasPoint(e.kind)) line += ' ' + shortest(e.point.x) + ' ' + shortest(e.point.y);
    if (e.kind == InputEvent::Kind::Message) line += ' ' + e.text;
    if (e.kind == InputEvent::Kind::Banner) line += ' ' + quoted(e.text);
    return line;
}

std::string InputScript::checkWithin(double lastSeconds) const {
    // A tolerance for the frame clock's rounding: an event at the last frame's time counts.
    constexpr double kSlack = 1e-9;
    // The events are in time order, so the first one found is the earliest that comes too late.
    // With a last frame at 0.5 s, an event at 0.5 passes and one at 0.6 is reported.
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

// The index moves past an event before deliver runs, so each event is delivered once. A call with
// an earlier time than before delivers nothing.
void InputScript::playUntil(double seconds) {
    while (next_ < events_.size() && events_[next_].seconds <= seconds) deliver(events_[next_++]);
}

// Replaces the hook set before; an empty function makes banner events do nothing.
void InputScript::setBannerNative(BannerNative native) {
    bannerNative() = std::move(native);
}

void InputScript::deliver(const InputEvent& e) {
    stagekit::Director* director = stagekit::Director::getInstance();
    stagekit::TouchDispatcher* touches = director->getTouchDispatcher();
    // Scripts give points in design coordinates, while the touch dispatcher is fed view
    // coordinates. Kinds without a point leave the result unused.
    const stagekit::Vec2 view = director->convertToUI(e.point);
    // May be null when no application exists; the background and foreground hooks are then passed
    // over.
    stagekit::Application* app = stagekit::Application::getInstance();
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
    case InputEvent::Kind::Background:
        // As the window does: the fingers on the screen are cancelled, then the hook runs.
        touches->cancelAll();
        if (app) app->applicationDidEnterBackground();
        break;
    case InputEvent::Kind::Foreground:
        if (app) app->applicationWillEnterForeground();
        break;
    case InputEvent::Kind::Banner:
        if (bannerNative()) bannerNative()(e.text);
        break;
    }
}

} // namespace mendora::launcher
