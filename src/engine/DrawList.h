// One frame, as the back end draws it: a flat list of pictures, lines of text and plain fills, back to
// front, in points of the scene. Two lists compare equal when they look the same, which is how the window
// knows that it has nothing to draw.
#pragma once

#include "engine/Texture.h"

#include <optional>
#include <variant>
#include <vector>

namespace engine {

struct DrawPicture {
    std::shared_ptr<Bitmap> bitmap;
    PixelRect source;
    bool flipX = false;
    bool flipY = false;

    bool operator==(const DrawPicture&) const = default;
};

/// One line. It starts at the left edge of its box, and each character moves the pen on by what
/// Fonts::advance says of it. The box is stretched by `scale`, and so is the text.
struct DrawText {
    static constexpr float lineHeight = 1.15f; ///< of the font size, the same in every font
    static constexpr float baseline = 0.25f;   ///< of the font size, above the bottom of the box

    std::string text; ///< valid UTF-8 without control characters
    std::string font;
    float fontSize = 0;
    Point scale{1, 1};
    Color color;

    bool operator==(const DrawText&) const = default;
};

struct DrawFill {
    Color color;

    bool operator==(const DrawFill&) const = default;
};

struct DrawItem {
    Rect box;
    std::variant<DrawPicture, DrawText, DrawFill> what;
    std::optional<Rect> clip;

    bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

} // namespace engine
