/*
 * Reads the settings from the pack's file and the environment, and checks them. One table ties
 * each name to its member, and both parse() and problem() walk it. getSettings() keeps the result
 * until releaseSettings() drops it.
 */
#include "core/Settings.h"

#include "core/StringUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <cstdlib>

namespace {

constexpr std::size_t longestValue = 127;

struct Setting {
    const char* name;
    std::string Settings::*value;
};

// A new setting needs a row here to be read and checked. The order decides which problem is named
// first.
constexpr Setting allSettings[] = {
    {"FIVEBANNERS_PICTURE_KEY", &Settings::pictureKey},
    {"FIVEBANNERS_TABLE_KEY", &Settings::tableKey},
    {"FIVEBANNERS_LINE_KEY", &Settings::lineKey},
    {"FIVEBANNERS_EMAIL", &Settings::email},
};

std::optional<Settings> gameSettings;

} // namespace

Settings Settings::parse(std::string_view text) {
    std::vector<std::string> lines = StringUtil::split(text, '\n');
    // Files with Windows line ends would otherwise leave a carriage return at the end of each
    // value.
    for (std::string& line : lines)
        if (line.ends_with('\r'))
            line.pop_back();

    Settings settings;
    for (const auto& [name, value] : allSettings) {
        // With the "=" included, a longer name that begins alike does not match. The rest of the
        // line is kept as it is, and a repeated name takes its last line.
        const std::string start = std::string(name) + '=';
        for (const std::string& line : lines)
            if (line.starts_with(start))
                settings.*value = line.substr(start.size());
        // A variable that is set but empty still replaces the file's value, and problem() then
        // counts it as missing.
        if (const char* fromEnvironment = std::getenv(name))
            settings.*value = fromEnvironment;
    }
    return settings;
}

std::string Settings::problem() const {
    for (const auto& [name, value] : allSettings) {
        if ((this->*value).empty())
            return std::string(name) + " has no value: set it in " + fileName;
        if ((this->*value).size() > longestValue)
            return std::string(name) + " is longer than " + std::to_string(longestValue) + " bytes";
    }
    return {};
}

namespace ZvFunc {

const Settings& getSettings() {
    if (!gameSettings) {
        gameSettings =
            Settings::parse(engine::director().platform().files.read(Settings::fileName).value_or(""));
        if (std::string problem = gameSettings->problem(); !problem.empty())
            engine::reportFault(std::move(problem));
    }
    return *gameSettings;
}

// References that getSettings() returned earlier are invalid after this.
void releaseSettings() {
    gameSettings.reset();
}

} // namespace ZvFunc
