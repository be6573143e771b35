/*
 * Reads a variant without throwing: a type that does not match gives the caller's fallback or a
 * shared empty object.
 */
#include "stagekit/services/Value.hpp"

namespace stagekit {

namespace {
// The accessors that return references need objects that outlive the call when there is nothing to
// refer to.
const std::string kEmptyString;
const Value::Array kEmptyArray;
const Value::Dictionary kEmptyDictionary;
const Value kNull;
} // namespace

bool Value::asBool(bool fallback) const {
    if (const bool* b = std::get_if<bool>(&data_)) return *b;
    return fallback;
}

std::int64_t Value::asInteger(std::int64_t fallback) const {
    if (const std::int64_t* i = std::get_if<std::int64_t>(&data_)) return *i;
    return fallback;
}

// Integers widen to reals but not the reverse: a held 3 reads here as 3.0, while asInteger() on a
// held 3.0 gives its fallback.
double Value::asReal(double fallback) const {
    if (const double* d = std::get_if<double>(&data_)) return *d;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
    return fallback;
}

const std::string& Value::asString() const {
    if (const std::string* s = std::get_if<std::string>(&data_)) return *s;
    return kEmptyString;
}

const Value::Array& Value::asArray() const {
    if (const Array* a = std::get_if<Array>(&data_)) return *a;
    return kEmptyArray;
}

const Value::Dictionary& Value::asDictionary() const {
    if (const Dictionary* d = std::get_if<Dictionary>(&data_)) return *d;
    return kEmptyDictionary;
}

// A missing key or a value that is no dictionary gives null, so v["a"]["b"] can be chained
// unchecked.
const Value& Value::operator[](const std::string& key) const {
    const Dictionary& d = asDictionary();
    const auto it = d.find(key);
    return it == d.end() ? kNull : it->second;
}

} // namespace stagekit
