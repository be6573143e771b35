#pragma once
// Value: the engine's value object for data that arrives from outside (the message bridge's
// parameters): null, bool, integer, real, string, array or dictionary. A Value owns its
// content; arrays and dictionaries nest Values.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace stagekit {

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Dictionary };
    using Array = std::vector<Value>;
    // Sorted by key, so two dictionaries with the same members compare equal.
    using Dictionary = std::map<std::string, Value>;

    // A null value.
    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(Array a) : data_(std::move(a)) {}
    Value(Dictionary d) : data_(std::move(d)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // The content when the type matches, otherwise the fallback.
    bool asBool(bool fallback = false) const;
    std::int64_t asInteger(std::int64_t fallback = 0) const;
    // Integers read as reals too.
    double asReal(double fallback = 0) const;
    // The string, or an empty one for other types.
    const std::string& asString() const;
    // The array, or an empty one for other types.
    const Array& asArray() const;
    // The dictionary, or an empty one for other types.
    const Dictionary& asDictionary() const;
    // The member of a dictionary, or a null value when it is missing or this is no dictionary.
    const Value& operator[](const std::string& key) const;

    bool operator==(const Value& other) const = default;

private:
    // The alternatives are in Type's order: type() is the variant's index.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary> data_;
};

} // namespace stagekit
