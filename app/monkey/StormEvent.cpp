#include "StormEvent.hpp"

#include "stagekit/MessageBridge.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace mendora::monkey {

namespace {
// A method name as the platform sends it: letters, digits and underscores.
bool isMethodName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_';
    });
}
} // namespace

std::string formatLine(const StormEvent& e) {
    if (e.message.empty()) return launcher::InputScript::format(e.input);
    // The time as the launcher writes it, from an event of a kind without fields.
    launcher::InputEvent time = e.input;
    time.kind = launcher::InputEvent::Kind::Back;
    std::string line = launcher::InputScript::format(time);
    return line.substr(0, line.find(' ')) + " message " + e.message;
}

std::optional<std::vector<StormEvent>> parseScript(const std::string& text, std::string* error) {
    std::vector<StormEvent> events;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream fields(line.substr(0, line.find('#')));
        double seconds = 0;
        std::string kind, name, rest;
        if (fields >> seconds >> kind && kind == "message") {
            if (!(fields >> name) || !isMethodName(name) || fields >> rest ||
                !std::isfinite(seconds) || seconds < 0) {
                if (error) *error = "line " + std::to_string(number) + ": expected 'message NAME'";
                return std::nullopt;
            }
            StormEvent e;
            e.input.seconds = seconds;
            e.message = name;
            events.push_back(std::move(e));
            continue;
        }
        std::string lineError;
        auto parsed = launcher::InputScript::parse(line, &lineError);
        if (!parsed) {
            // The launcher numbers the line 1: it only ever saw this one.
            if (error)
                *error = "line " + std::to_string(number) + lineError.substr(lineError.find(':'));
            return std::nullopt;
        }
        for (const launcher::InputEvent& input : parsed->events()) events.push_back({input, {}});
    }
    std::stable_sort(events.begin(), events.end(), [](const StormEvent& a, const StormEvent& b) {
        return a.seconds() < b.seconds();
    });
    return events;
}

void deliver(const StormEvent& e) {
    if (e.message.empty()) {
        launcher::InputScript::deliver(e.input);
        return;
    }
    stagekit::MessageBridge::getInstance()->receive("{\"calling_method_name\": \"" + e.message +
                                                    "\"}");
}

} // namespace mendora::monkey
