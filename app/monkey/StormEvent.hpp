#pragma once
// StormEvent: one event of a random-input session, as one line of the launcher's input
// script. Platform messages ("seconds message NAME") are the one kind the monkey reads and
// writes itself; every other kind is the launcher's InputEvent.

#include "InputScript.hpp"

#include <optional>
#include <string>
#include <vector>

namespace mendora::monkey {

struct StormEvent {
    launcher::InputEvent input; // its time always; its kind unless message is set
    std::string message;        // not empty: the platform message of this method name

    double seconds() const { return input.seconds; }
};

// The event as one script line (no newline).
std::string formatLine(const StormEvent& event);
// Parses a whole script: the launcher's kinds and message lines, in time order (equal times in
// line order); nothing and "line N: ..." in *error when a line is wrong.
std::optional<std::vector<StormEvent>> parseScript(const std::string& text, std::string* error);
// Delivers the event: a message goes to the engine's message bridge as the platform sends it,
// everything else as the launcher plays it.
void deliver(const StormEvent& event);

} // namespace mendora::monkey
