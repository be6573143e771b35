/*
 * Turns C++ source text into the list of asset file names it uses and a list of problems, each
 * with its line. One pass splits the text into string literals and the declarations found in //
 * comments. The declarations are handled first, expanding patterns and collecting run-time names,
 * so a literal may stand before or after the comment that covers it. The literals are then checked
 * against both sets. The tree scan repeats this for each file on its own, so a declaration has no
 * effect on literals in another file.
 */
#include "AssetScanner.hpp"

#include "AssetRange.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace mendora::assets {

namespace {

constexpr std::string_view kDeclaration = "asset-range:";
// Marks a name the game writes at run time (the saved picture), which the build never makes.
constexpr std::string_view kWrittenFile = "written-file:";

// The comparison is case-sensitive. The strict size test means that a bare ".png" is no name, and
// it keeps the unsigned subtraction from wrapping on texts shorter than the ending.
bool isAssetName(const std::string& s) {
    for (const char* ext : {".png", ".m4a", ".mp3", ".plist"}) {
        const std::string e = ext;
        if (s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

struct Literal {
    std::string text;
    int line;
};

struct Declaration {
    std::string rest; // the text after "asset-range:" or "written-file:"
    int line;
    bool written; // a "written-file:" declaration
};

// Splits the source into string literals and asset-range declarations, skipping comments,
// character literals and escapes so that a quote inside them does not start a literal.
void tokenize(const std::string& src, std::vector<Literal>& literals,
              std::vector<Declaration>& declarations) {
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = src.size();
    // Each branch moves i forward, so the loop ends. After an unclosed literal at the end of the
    // text i may be n + 1, which the test also stops.
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            // When the last line has no newline, find gives npos and min turns it into n. The
            // index is then left on the newline itself, so that the first branch counts it.
            const std::size_t end = std::min(src.find('\n', i), n);
            const std::string comment = src.substr(i + 2, end - i - 2);
            // A comment that holds both markers counts as an asset-range only.
            if (const auto at = comment.find(kDeclaration); at != std::string::npos) {
                declarations.push_back({comment.substr(at + kDeclaration.size()), line, false});
            } else if (const auto w = comment.find(kWrittenFile); w != std::string::npos) {
                declarations.push_back({comment.substr(w + kWrittenFile.size()), line, true});
            }
            i = end;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            const std::size_t end = std::min(src.find("*/", i + 2), n);
            // The block is skipped in one jump, so its newlines are added here; otherwise later
            // problems would name too small a line.
            line += static_cast<int>(std::count(src.begin() + static_cast<long>(i),
                                                src.begin() + static_cast<long>(end), '\n'));
            i = end == n ? n : end + 2;
        } else if (c == '"' || c == '\'') {
            std::string text;
            const int start = line;
            ++i;
            while (i < n && src[i] != c && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < n) {
                    // The backslash is dropped and the character after it kept, so \" puts a plain
                    // quote into the text instead of ending it.
                    text += src[i + 1];
                    i += 2;
                } else {
                    text += src[i++];
                }
            }
            ++i;
            // Character literals take the same path so that '"' cannot open a string, but their
            // text is thrown away.
            if (c == '"') literals.push_back({text, start});
        } else {
            ++i;
        }
    }
}

// Reads `"pattern" range range ...`; the pattern and its ranges, or an error message.
bool parseDeclaration(const std::string& rest, std::string& pattern,
                      std::vector<std::vector<int>>& ranges, std::string& error) {
    const auto q1 = rest.find('"');
    // A missing opening quote passes npos on, so the one test below covers both a missing opening
    // and a missing closing quote.
    const auto q2 = q1 == std::string::npos ? q1 : rest.find('"', q1 + 1);
    if (q2 == std::string::npos) {
        error = "asset-range without a quoted pattern";
        return false;
    }
    pattern = rest.substr(q1 + 1, q2 - q1 - 1);
    std::istringstream in(rest.substr(q2 + 1));
    std::string word;
    // Words are split at white space, so a list such as 5,7-17 has to be written without blanks.
    // The ranges keep their written order, the first belonging to the first %d.
    while (in >> word) {
        auto r = parseRange(word);
        if (!r) {
            error = "asset-range \"" + pattern + "\": cannot read range '" + word + "'";
            return false;
        }
        ranges.push_back(*r);
    }
    // A pattern with another conversion counts as -1, which no number of ranges equals, so it is
    // refused here too.
    if (static_cast<int>(ranges.size()) != countConversions(pattern)) {
        error = "asset-range \"" + pattern + "\": needs one range per %d";
        return false;
    }
    return true;
}

} // namespace

ScanResult scanSource(const std::string& text, const std::string& label) {
    ScanResult result;
    std::vector<Literal> literals;
    std::vector<Declaration> declarations;
    tokenize(text, literals, declarations);

    // Holds only patterns whose declaration was read without error. A bad declaration therefore
    // shows up twice: once for itself and once for each literal that uses the pattern.
    std::map<std::string, std::vector<std::vector<int>>> declared;
    std::set<std::string> written;
    for (const Declaration& d : declarations) {
        if (d.written) {
            const auto open = d.rest.find('"');
            const auto close = open == std::string::npos ? open : d.rest.find('"', open + 1);
            if (close == std::string::npos) {
                result.problems.push_back(label + ":" + std::to_string(d.line) +
                                          ": written-file without a quoted name");
            } else {
                written.insert(d.rest.substr(open + 1, close - open - 1));
            }
            continue;
        }
        std::string pattern, error;
        std::vector<std::vector<int>> ranges;
        if (!parseDeclaration(d.rest, pattern, ranges, error)) {
            result.problems.push_back(label + ":" + std::to_string(d.line) + ": " + error);
            continue;
        }
        declared[pattern] = ranges;
        // The names come from the declaration, so they are listed even when no literal uses the
        // pattern.
        for (std::string& name : expandPattern(pattern, ranges)) {
            result.names.push_back(std::move(name));
        }
    }
    for (const Literal& lit : literals) {
        // A written-file name must equal the whole literal. It drops out before the % checks, so a
        // pattern can be exempted in the same way.
        if (!isAssetName(lit.text) || written.count(lit.text)) continue;
        if (lit.text.find('%') == std::string::npos) {
            result.names.push_back(lit.text);
            continue;
        }
        const std::string where = label + ":" + std::to_string(lit.line) + ": ";
        if (countConversions(lit.text) < 0) {
            result.problems.push_back(where + "pattern \"" + lit.text +
                                      "\" uses a conversion other than %d");
        } else if (declared.count(lit.text) == 0) {
            result.problems.push_back(where + "pattern \"" + lit.text +
                                      "\" has no asset-range declaration in this file");
        }
    }
    return result;
}

ScanResult scanTree(const std::string& dir) {
    namespace fs = std::filesystem;
    ScanResult all;
    if (!fs::is_directory(dir)) return all;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".hpp" || ext == ".h")) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting gives names and problems the same order
    // on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ScanResult one = scanSource(text.str(), fs::relative(f, dir).string());
        // Repeats are kept: a file named in two sources appears twice in the result.
        all.names.insert(all.names.end(), one.names.begin(), one.names.end());
        all.problems.insert(all.problems.end(), one.problems.begin(), one.problems.end());
    }
    return all;
}

} // namespace mendora::assets
