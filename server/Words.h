// A text in both of the game's languages, so that each reply can be in the language of its request.
#pragma once

#include <string>

namespace server {

enum class Tongue { chinese = 1, english = 2 };

struct Words {
    std::string chinese;
    std::string english;

    const std::string& in(Tongue tongue) const { return tongue == Tongue::chinese ? chinese : english; }
};

} // namespace server
