/*
 * Turns JSON text into Value trees in two stages: load has Jansson build a tree owned by a
 * unique_ptr, then toValue copies it recursively. Both entry points share these stages, and the
 * message variant checks the name before it converts the parameters. The results hold copies, so
 * the Jansson tree can be freed on return.
 */
#include "services/JsonValue.hpp"

#include <jansson.h>

#include <memory>

namespace stagekit::json {

namespace {

struct JsonFree {
    void operator()(json_t* j) const { json_decref(j); }
};

Value toValue(const json_t* j) {
    switch (json_typeof(j)) {
    case JSON_OBJECT: {
        Value::Dictionary d;
        const char* key;
        json_t* member;
        json_object_foreach(const_cast<json_t*>(j), key, member) d.emplace(key, toValue(member));
        return d;
    }
    case JSON_ARRAY: {
        Value::Array a;
        a.reserve(json_array_size(j));
        for (std::size_t i = 0; i < json_array_size(j); ++i)
            a.push_back(toValue(json_array_get(j, i)));
        return a;
    }
    case JSON_STRING:
        return std::string(json_string_value(j), json_string_length(j));
    case JSON_INTEGER:
        return static_cast<std::int64_t>(json_integer_value(j));
    case JSON_REAL:
        return json_real_value(j);
    case JSON_TRUE:
        return true;
    case JSON_FALSE:
        return false;
    case JSON_NULL:
        return Value();
    }
    return Value();
}

// JSON_DECODE_ANY admits a bare scalar such as 5 as the root, so callers cannot assume an object.
// When a key is repeated, Jansson keeps the last value.
std::unique_ptr<json_t, JsonFree> load(const std::string& text, std::string& error) {
    json_error_t err;
    // JSON_ALLOW_NUL: a string with an escaped NUL is still a string of the message.
    std::unique_ptr<json_t, JsonFree> root(
        json_loadb(text.data(), text.size(), JSON_DECODE_ANY | JSON_ALLOW_NUL, &err));
    if (!root) error = std::string("invalid JSON: ") + err.text;
    return root;
}

} // namespace

std::optional<Value> parse(const std::string& text, std::string& error) {
    auto root = load(text, error);
    if (!root) return std::nullopt;
    return toValue(root.get());
}

std::optional<Message> parseMessage(const std::string& text, std::string& error) {
    auto root = load(text, error);
    if (!root) return std::nullopt;
    const json_t* name =
        json_is_object(root.get()) ? json_object_get(root.get(), "calling_method_name") : nullptr;
    // json_is_string is false for null, so this one test covers a root that is no object, a
    // missing name and a name of another type.
    if (!json_is_string(name)) {
        error = "message without a \"calling_method_name\" string";
        return std::nullopt;
    }
    Message m;
    m.name.assign(json_string_value(name), json_string_length(name));
    if (const json_t* params = json_object_get(root.get(), "calling_method_params"))
        m.params = toValue(params);
    return m;
}

} // namespace stagekit::json
