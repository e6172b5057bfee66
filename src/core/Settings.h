// What the game, its pack and its server must agree on: the three cipher keys and the default address. They
// come from the pack's settings.env, and an environment variable of the same name wins. Settings are a plain
// value, so the server and the tools can parse their own on any thread.
#pragma once

#include <string>
#include <string_view>

struct Settings {
    static constexpr const char* fileName = "settings.env";

    std::string pictureKey; ///< FIVEBANNERS_PICTURE_KEY
    std::string tableKey;   ///< FIVEBANNERS_TABLE_KEY
    std::string lineKey;    ///< FIVEBANNERS_LINE_KEY
    std::string email;      ///< FIVEBANNERS_EMAIL

    /// Reads NAME=value lines, and then the environment.
    static Settings parse(std::string_view text);
    /// One line that names the first setting that is missing or too long; empty if all are usable.
    std::string problem() const;
};

namespace ZvFunc {

/// The running game's settings, read from its pack on first use. A problem with them is a fault.
const Settings& getSettings();
/// Has the next getSettings() read them again.
void releaseSettings();

} // namespace ZvFunc
