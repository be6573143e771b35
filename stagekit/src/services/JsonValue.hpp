#pragma once
// Reading the message bridge's JSON texts (with Jansson) into Values.

#include "stagekit/services/Value.hpp"

#include <optional>
#include <string>

namespace stagekit::json {

struct Message {
    std::string name; // "calling_method_name"
    Value params;     // "calling_method_params" (null when absent)
};

// The JSON text as a Value, or nothing with the reason in error.
std::optional<Value> parse(const std::string& text, std::string& error);
// A bridge message, or nothing when the text is not JSON or has no method name.
std::optional<Message> parseMessage(const std::string& text, std::string& error);

} // namespace stagekit::json
