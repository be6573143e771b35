#pragma once
// BadFiles: one log line per file that cannot be loaded. A picture or a sound is asked for
// again and again (every sprite of it, both pictures of a button, every play of a sound), and
// each attempt at a missing or broken file would say so anew. The first failure of a path is
// logged; later failures of the same path are not, until the path loads again (a file can be
// written anew, as the saved picture is) or the engine is reset.

#include <string>
#include <string_view>

namespace stagekit {

class BadFiles {
public:
    // Logs line, unless a failure of path has been logged already; true when it was logged.
    static bool report(const std::string& path, std::string_view line);
    // path loaded: its next failure is news again.
    static void loaded(const std::string& path);
    // Forgets every report (the director's reset does it, so each test starts afresh).
    static void reset();
};

} // namespace stagekit
