#include "RunChecks.hpp"

#include "stagekit/core/AtomicFile.hpp"
#include "stagekit/core/FileUtils.hpp"

#include <filesystem>

namespace mendora::launcher {

namespace fs = std::filesystem;

namespace {
// A frame name the run never writes (its frames count from 1): the frames directory is
// checked with it, and nothing of it stays.
constexpr const char* kFrameProbe = "frame-000000.png";
} // namespace

std::string checkBeforeRun(const Options& options) {
    if (std::string problem = stagekit::FileUtils::checkWritablePath(); !problem.empty())
        return problem;
    if (!options.screenshot.empty()) {
        if (std::string problem = stagekit::AtomicFile::checkWritable(options.screenshot);
            !problem.empty())
            return "cannot save the screenshot " + options.screenshot + ": " + problem;
    }
    if (!options.framesDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.framesDir, ec);
        if (ec) return "cannot make " + options.framesDir + ": " + ec.message();
        const std::string probe = (fs::path(options.framesDir) / kFrameProbe).string();
        if (std::string problem = stagekit::AtomicFile::checkWritable(probe); !problem.empty())
            return "cannot save frames in " + options.framesDir + ": " + problem;
    }
    return {};
}

} // namespace mendora::launcher
