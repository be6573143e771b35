#pragma once
// StormEvent: one event of a random-input session, as one line of the launcher's input
// script (touches, the back key, platform messages, background and foreground, the banner).

#include "InputScript.hpp"

#include <optional>
#include <string>
#include <vector>

namespace mendora::monkey {

struct StormEvent {
    launcher::InputEvent input;

    double seconds() const { return input.seconds; }
};

// The event as one script line (no newline).
std::string formatLine(const StormEvent& event);
// Parses a whole script in time order (equal times in line order); nothing and "line N: ..."
// in *error when a line is wrong.
std::optional<std::vector<StormEvent>> parseScript(const std::string& text, std::string* error);
// Delivers the event as the launcher plays it.
void deliver(const StormEvent& event);

} // namespace mendora::monkey
