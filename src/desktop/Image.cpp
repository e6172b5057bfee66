/*
 * Software drawing on 32-bit pixels with alpha in the top byte and the colors already multiplied
 * by it. Every image covers an area and is addressed in that area's coordinates, so a part cut
 * from a larger image is drawn on with the same positions. Blending rests on one function that
 * scales all four channels of a pixel.
 */
#include "desktop/Image.h"

#include "desktop/Sdl.h"

#include <SDL_image.h>
#include <algorithm>
#include <bit>
#include <stdexcept>

namespace desktop {
namespace {

constexpr unsigned whole = 256;         ///< a weight of one
constexpr Pixel alternate = 0x00FF00FF; ///< every second channel

/// Multiplies the four channels by weight / 256, two at a time.
Pixel weighted(Pixel pixel, unsigned weight) {
    // With a weight of at most 256 a product is at most 255 * 256 = 0xFF00, so it cannot spill
    // into the neighboring channel.
    return ((pixel & alternate) * weight >> 8 & alternate) | ((pixel >> 8 & alternate) * weight & ~alternate);
}

Pixel over(Pixel above, Pixel below) {
    // No channel can overflow as long as none in above exceeds its alpha. At alpha 255 the weight
    // is 1, which turns even 255 into 0, so an opaque pixel replaces what is below.
    return above + weighted(below, whole - (above >> 24));
}

} // namespace

PixelRect intersection(PixelRect a, PixelRect b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    // Without an overlap the width or height is zero or negative, so callers must test for that or
    // loop in a way that tolerates it.
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

PixelRect enclosing(PixelRect a, PixelRect b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

Pixel withAlpha(engine::Color color, std::uint8_t alpha) {
    return weighted(opaque(color), alpha + 1);
}

void premultiply(std::span<Pixel> pixels) {
    // Swaps the first and third color channels, and sets alpha to 255 before the scaling so that
    // it comes out as it was: 255 * 129 >> 8 = 128. Scaled by itself, 128 would become 64.
    for (Pixel& pixel : pixels)
        pixel =
            weighted(std::rotl(pixel & alternate, 16) | (pixel & ~alternate) | 0xFF000000, (pixel >> 24) + 1);
}

Image::Image(PixelRect area, Pixel color)
    : m_area(area), m_pixels(static_cast<std::size_t>(area.width) * area.height, color) {}

Image Image::part(PixelRect area) const {
    Image part;
    part.m_area = area;
    part.m_pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    // Nothing is clipped here, so the area must lie within this image.
    for (int y = area.y; y < area.y + area.height; ++y)
        part.m_pixels.insert(part.m_pixels.end(), &at(area.x, y), &at(area.x, y) + area.width);
    return part;
}

void Image::savePng(const std::string& file) const {
    // The surface borrows the pixels rather than copying them, and its format has no alpha.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(data()), m_area.width, m_area.height, 32, pitch(), SDL_PIXELFORMAT_RGB888));
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file);
}

void Image::fill(PixelRect rect, Pixel color) {
    rect = intersection(rect, m_area);
    if (isEmpty(rect))
        return;
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        std::fill_n(&m_pixels[indexOf(rect.x, y)], rect.width, color);
}

void Image::draw(const Mask& mask, int x, int y, Pixel color, PixelRect clip) {
    const PixelRect to{x + mask.area.x, y + mask.area.y, mask.area.width, mask.area.height};
    const PixelRect part = intersection(intersection(to, clip), m_area);
    // The mask is indexed from its unclipped corner: if that is at column -3, column 0 of the
    // image reads the mask's column 3.
    for (int row = part.y; row < part.y + part.height; ++row)
        for (int column = part.x; column < part.x + part.width; ++column)
            if (const unsigned coverage = mask.coverage[(row - to.y) * to.width + column - to.x]) {
                Pixel& pixel = m_pixels[indexOf(column, row)];
                pixel = over(weighted(color, coverage + 1), pixel);
            }
}

} // namespace desktop
