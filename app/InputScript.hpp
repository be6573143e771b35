#pragma once
// A script of timed input for reproducible sessions: one event a line,
//   seconds kind id x y                 kind: down, move, up, cancel, back; x, y in design points
//   seconds message NAME                a platform message, as the Java side sends it
// (cancel needs only the id, back nothing after the kind); '#' starts a comment. Points must be
// finite and within a million points of the window. The platform's own events:
//   seconds background | foreground     the application leaves or comes back to the screen
//   seconds banner "TEXT"               the banner native with TEXT (\" \\ and \xHH escapes;
//                                       '#' and bytes outside printable ASCII as \xHH)

#include "stagekit/core/Geometry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mendora::launcher {

struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Back, Message, Background, Foreground, Banner };
    double seconds = 0;
    Kind kind = Kind::Down;
    int id = 0;
    stagekit::Vec2 point; // design points
    std::string text;     // Message: the method name; Banner: what the platform reports
    int line = 0;         // where the event stands in the script (0: not from a script)
};

class InputScript {
public:
    // Parses the text; nothing and "line N: ..." in *error when a line is wrong. Events are
    // kept in time order (equal times in line order).
    static std::optional<InputScript> parse(const std::string& text, std::string* error);
    // Reads and parses a file.
    static std::optional<InputScript> load(const std::string& path, std::string* error);
    // The event as one script line (no newline) that parse() reads back to the same event.
    static std::string format(const InputEvent& event);
    // Empty when every event comes at or before lastSeconds (when the run's last frame
    // begins); else "line N: ..." for the first that comes later and would never be played.
    std::string checkWithin(double lastSeconds) const;

    // Delivers every event due at or before seconds.
    void playUntil(double seconds);
    // Delivers one event: touches and the back key to the director's dispatchers, messages to
    // the platform message bridge's entry, background and foreground to the application, the
    // banner to the installed native.
    static void deliver(const InputEvent& event);
    // What the platform's banner native does in this build (the game squeezes its scene);
    // without one, banner events do nothing.
    using BannerNative = std::function<void(const std::string& percent)>;
    static void setBannerNative(BannerNative native);

    bool finished() const { return next_ >= events_.size(); }
    const std::vector<InputEvent>& events() const { return events_; }

private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
};

} // namespace mendora::launcher
