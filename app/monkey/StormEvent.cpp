/*
 * Formats, parses and delivers storm events through the launcher's InputScript alone, so journaled
 * lines and replayed scripts share one format.
 */
#include "StormEvent.hpp"

namespace mendora::monkey {

std::string formatLine(const StormEvent& e) {
    return launcher::InputScript::format(e.input);
}

std::optional<std::vector<StormEvent>> parseScript(const std::string& text, std::string* error) {
    auto script = launcher::InputScript::parse(text, error);
    if (!script) return std::nullopt;
    std::vector<StormEvent> events;
    events.reserve(script->events().size());
    // Keeps the script's order: runReplay ends each batch at the first event not yet due.
    for (const launcher::InputEvent& input : script->events()) events.push_back({input});
    return events;
}

void deliver(const StormEvent& e) {
    launcher::InputScript::deliver(e.input);
}

} // namespace mendora::monkey
