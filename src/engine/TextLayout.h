// Breaking a text into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text; ///< valid UTF-8 without control characters
    float width = 0;
};

/// Breaks at line feeds and, if `maxWidth` is above zero, at spaces and between Chinese characters. A word
/// that is wider than a line is broken where the line is full. The empty text has no lines.
std::vector<TextLine> layOutText(std::string_view text, const std::string& font, float fontSize,
                                 float maxWidth);

} // namespace engine
