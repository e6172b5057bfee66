// Pictures as the scene graph sees them. A Bitmap is pixels that belong to the back end. A Texture is a
// named part of one, measured in points, so the frames of a sheet share the sheet's pixels and a picture
// may hold more pixels than its layout has points.
#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A rectangle of pixels, with y growing downwards as it does in a picture file.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Bitmap {
public:
    virtual ~Bitmap() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

struct Texture {
    std::string name;
    std::shared_ptr<Bitmap> bitmap; ///< null for a missing picture, which has no size and draws nothing
    PixelRect area;
    float density = 1; ///< pixels to a point

    /// Decodes a PNG file; the texture is empty if it does not decode. The density is the one that the
    /// file declares, at 72 points to the inch, and 1 if it declares none.
    static Texture fromPng(std::string name, std::string_view bytes);

    explicit operator bool() const { return bitmap != nullptr; }
    Size size() const { return {area.width / density, area.height / density}; }
};

} // namespace engine
