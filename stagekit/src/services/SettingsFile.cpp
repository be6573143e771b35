/*
 * Converts settings to text and back, one escaped line per key. Writing visits each entry with
 * Writer, whose type letter tells parseEntry how to read the value again. Parsing is all or
 * nothing: the first bad line discards everything read so far, so a caller gets either the
 * complete settings or none. Writer and parseEntry must change together, as must appendEscaped and
 * unescape, or stored files stop loading.
 */
#include "services/SettingsFile.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace stagekit::settings {

namespace {

// After this no raw tab or newline is left in the text, which lets parse split on those characters
// before it unescapes. A tab inside a key comes out as a backslash followed by the letter t.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// Inverse of appendEscaped. An escape it does not produce, such as backslash followed by x, makes
// the whole text invalid instead of being passed through.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the escaped character; the loop's own increment then moves past it.
        if (++i == text.size()) return std::nullopt; // a lone backslash at the end
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <class T>
std::string formatNumber(const char* format, T value) {
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    // snprintf returns the length the text needs, which could exceed the buffer. With 17
    // significant digits a double takes at most 24 characters, so 64 is ample; a longer format
    // would need a bigger buffer.
    return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The number must fill the whole field: "12x" stops at the x and is refused. Empty text and
    // values out of range for T report an error code.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

struct Writer {
    std::string& out;
    // The literals "1" and "0" are the only boolean spellings parseEntry accepts.
    void operator()(bool b) const { out += b ? "b\t1" : "b\t0"; }
    void operator()(int i) const { out += "i\t" + std::to_string(i); }
    // Nine and seventeen significant digits read back as the same float and double.
    void operator()(float f) const { out += "f\t" + formatNumber("%.9g", static_cast<double>(f)); }
    void operator()(double d) const { out += "d\t" + formatNumber("%.17g", d); }
    void operator()(const std::string& s) const {
        out += "s\t";
        appendEscaped(out, s);
    }
};

std::optional<UserDefault::Entry> parseEntry(char type, std::string_view text) {
    switch (type) {
    case 'b':
        if (text == "1") return UserDefault::Entry(true);
        if (text == "0") return UserDefault::Entry(false);
        return std::nullopt;
    case 'i':
        if (auto v = parseNumber<int>(text)) return UserDefault::Entry(*v);
        return std::nullopt;
    case 'f':
        if (auto v = parseNumber<float>(text); v && std::isfinite(*v))
            return UserDefault::Entry(*v);
        return std::nullopt;
    case 'd':
        if (auto v = parseNumber<double>(text); v && std::isfinite(*v))
            return UserDefault::Entry(*v);
        return std::nullopt;
    case 's':
        if (auto v = unescape(text)) return UserDefault::Entry(std::move(*v));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Callers may pass a null error when they don't need the reason.
bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

} // namespace

std::string write(const Values& values) {
    std::string out(kVersionLine);
    out += '\n';
    // The map iterates in key order, so equal settings give identical text.
    for (const auto& [key, entry] : values) {
        appendEscaped(out, key);
        out += '\t';
        std::visit(Writer{out}, entry);
        out += '\n';
    }
    return out;
}

std::optional<Values> parse(std::string_view text, std::string* error) {
    if (text.size() > kMaxFileBytes) {
        fail(error, "file too large");
        return std::nullopt;
    }
    Values values;
    std::size_t lineNumber = 0;
    bool sawVersion = false;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        if (eol == std::string_view::npos) {
            // Every line we write ends with a newline: a missing one means a cut-off file.
            fail(error, "last line is not terminated");
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol + 1);
        ++lineNumber;
        if (!sawVersion) {
            if (line != kVersionLine) {
                fail(error, "unknown version line");
                return std::nullopt;
            }
            sawVersion = true;
            continue;
        }
        const std::size_t tab1 = line.find('\t');
        // For a line with the key "volume", the letter i and the value 7, tab1 is 6 and tab2 is 8,
        // exactly two apart. With no tab at all both are npos, and npos + 2 wraps round to 1, so
        // the check below still fails. Passing it guarantees that line[tab1 + 1] exists and is the
        // single type letter.
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 != tab1 + 2) {
            fail(error, "line " + std::to_string(lineNumber) + " is malformed");
            return std::nullopt;
        }
        auto key = unescape(line.substr(0, tab1));
        auto entry = parseEntry(line[tab1 + 1], line.substr(tab2 + 1));
        // An empty key is refused here just as UserDefault::set refuses to store one.
        if (!key || key->empty() || !entry) {
            fail(error, "line " + std::to_string(lineNumber) + " is malformed");
            return std::nullopt;
        }
        // If a key appears twice, the later line wins.
        values.insert_or_assign(std::move(*key), std::move(*entry));
    }
    // Reached without a version line only when the text had no bytes, since any first line either
    // matches or returns above.
    if (!sawVersion) {
        fail(error, "empty file");
        return std::nullopt;
    }
    return values;
}

} // namespace stagekit::settings
