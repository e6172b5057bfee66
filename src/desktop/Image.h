// Pixels in memory, and the few ways of laying something over them. Every colour is already multiplied by
// its alpha, which is what lets a picture be scaled without a dark fringe. SDL's own software blitters know
// only straight alpha, and cannot redraw a part of a scaled picture to match the rest.
#pragma once

#include "engine/Texture.h"

#include <span>
#include <vector>

namespace desktop {

using engine::PixelRect;

/// 0xAARRGGBB.
using Pixel = std::uint32_t;

inline constexpr Pixel transparent = 0;
constexpr Pixel opaque(engine::Color color) {
    return 0xFF000000u | color.r << 16 | color.g << 8 | color.b;
}

Pixel withAlpha(engine::Color color, std::uint8_t alpha);
/// Makes pixels, where they lie, of the bytes red, green, blue and a straight alpha.
void premultiply(std::span<Pixel> pixels);

constexpr bool isEmpty(PixelRect rect) {
    return rect.width <= 0 || rect.height <= 0;
}
PixelRect intersection(PixelRect a, PixelRect b);
PixelRect enclosing(PixelRect a, PixelRect b);

/// How much of each pixel of a rectangle a shape covers, from 0 to 255.
struct Mask {
    PixelRect area;
    std::vector<std::uint8_t> coverage;
};

/// Pixels to draw from, which belong to something else.
struct PixelSource {
    PixelRect area;
    const std::uint8_t* bytes = nullptr;
    int pitch = 0;
    const Pixel* palette = nullptr; ///< with one, each byte is an index into its 256 colours
};

/// An image may be a part of a larger plane: its area need not start at (0, 0), and all coordinates are the
/// plane's. What falls outside the area or the clip is left out, and the rest comes out just the same.
class Image {
public:
    Image() = default;
    Image(PixelRect area, Pixel color);

    /// For an opaque image. Throws if the file cannot be written.
    void savePng(const std::string& file) const;

    PixelRect area() const { return m_area; }
    const Pixel& at(int x, int y) const { return m_pixels[indexOf(x, y)]; }
    int pitch() const { return m_area.width * static_cast<int>(sizeof(Pixel)); }
    const Pixel* data() const { return m_pixels.data(); }
    std::span<Pixel> pixels() { return m_pixels; }

    operator PixelSource() const { return {m_area, reinterpret_cast<const std::uint8_t*>(data()), pitch()}; }
    /// A copy of an area that lies inside.
    Image part(PixelRect area) const;

    void fill(PixelRect rect, Pixel color);
    /// Scales `from` of the source smoothly onto `to`. No pixel outside `from` is looked at.
    void draw(const PixelSource& source, PixelRect from, PixelRect to, bool flipX, bool flipY,
              PixelRect clip);
    /// Paints through a mask whose origin stands at (x, y).
    void draw(const Mask& mask, int x, int y, Pixel color, PixelRect clip);

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y - m_area.y) * m_area.width + (x - m_area.x);
    }

    PixelRect m_area;
    std::vector<Pixel> m_pixels;
};

} // namespace desktop
