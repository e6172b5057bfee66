// The command line that `fivebanners` and `fivebanners-drive` share, and the frame of their main().
#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace desktop {

inline constexpr engine::Size usualWindow{1280, 720};

struct Options {
    std::string home;
    std::string content;
    std::string server;                 ///< empty for the stand-in
    std::optional<engine::Size> window; ///< in pixels
    std::optional<int> language;
    std::optional<std::uint32_t> seed;
};

struct Program {
    std::string name;
    std::string description;
    std::string footer; ///< the end of --help
    bool takesSeed = false;
};

/// Reads the command line and runs `body`. A bad option, or an exception from `body`, becomes one line on
/// standard error. Returns the exit status.
int runProgram(const Program& program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& body);

} // namespace desktop
