/*
 * Turns the bytes of a PNG file into a texture that covers the whole picture, reading the density
 * from the file's own chunks because the decoded bitmap offers only a width and a height.
 */
#include "engine/Texture.h"

#include "engine/BigEndian.h"
#include "engine/Director.h"

namespace engine {
namespace {

float declaredDensity(std::string_view png) {
    constexpr std::size_t signature = 8, chunkHead = 8, checksum = 4, physicalSize = 9;
    constexpr float pointsPerMetre = 72 / 0.0254f;
    // A chunk is a length, a type, the data and a checksum, and the length counts the data alone.
    // The bound leaves room for the nine bytes read below.
    for (std::size_t at = signature; at + chunkHead + physicalSize <= png.size();
         at += chunkHead + bigEndian(png.substr(at)) + checksum) {
        const std::string_view type = png.substr(at + 4, 4);
        // The PNG standard puts pHYs before the first IDAT, so there is nothing to find beyond it.
        if (type == "IDAT")
            break;
        const std::string_view data = png.substr(at + chunkHead, physicalSize);
        // The last byte is the unit; 1 means pixels per metre, and other values give no absolute
        // scale.
        if (type == "pHYs" && data.back() == 1) {
            // The file holds whole pixels per metre, so 2 comes back as 1.9999.
            const float density = std::round(bigEndian(data) / pointsPerMetre * 100) / 100;
            // A density that rounds to 0 would make Texture::size() divide by zero.
            return density > 0 ? density : 1;
        }
    }
    return 1;
}

} // namespace

Texture Texture::fromPng(std::string name, std::string_view bytes) {
    auto bitmap = director().platform().graphics.decodePng(bytes);
    if (!bitmap)
        return {.name = std::move(name)};
    // The size has to be read before the return moves the bitmap away.
    const PixelRect whole{0, 0, bitmap->width(), bitmap->height()};
    return {std::move(name), std::move(bitmap), whole, declaredDensity(bytes)};
}

} // namespace engine
