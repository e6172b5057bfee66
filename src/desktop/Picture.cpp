/*
 * Holds a PNG file's bytes and decodes them only when rows are asked for. fromPng() checks the
 * signature, the end and the size; pixels() makes a decoder at first need and takes it further
 * when more rows are wanted. A picture made from an Image has no decoder and hands out that image.
 */
#include "desktop/Picture.h"

#include "engine/BigEndian.h"
#include "engine/Log.h"

namespace desktop {
namespace {

using namespace std::literals;

/// The signature and the start of the header chunk, which the width and the height follow.
constexpr auto pngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto pngEnd = "IEND\xAE\x42\x60\x82"sv;
constexpr std::uint32_t longestSide = 16384;

// The colour type is byte 16 + 9 = 25, after width, height and bit depth. Type 6 has the alpha bit
// and type 2 has not, but a tRNS chunk ahead of the pixel data can still bring transparency.
bool lacksAlpha(std::string_view png) {
    constexpr std::size_t colorTypeAt = pngStart.size() + 9;
    constexpr int alphaChannel = 4;
    const std::string_view head = png.substr(0, png.find("IDAT"));
    return head.size() > colorTypeAt && !(head[colorTypeAt] & alphaChannel) && head.find("tRNS") == head.npos;
}

} // namespace

Picture::Picture(Image image)
    : m_width(image.area().width), m_height(image.area().height), m_image(std::move(image)) {}

Picture::Picture(std::string png, int width, int height)
    : m_width(width), m_height(height), m_opaque(lacksAlpha(png)), m_png(std::move(png)) {}

std::shared_ptr<Picture> Picture::fromPng(std::string_view bytes) {
    if (!bytes.starts_with(pngStart) || bytes.rfind(pngEnd) == bytes.npos)
        return nullptr;
    // Signature and end marker together take 24 bytes, so both numbers lie within the input.
    const std::uint32_t width = engine::bigEndian(bytes.substr(pngStart.size()));
    const std::uint32_t height = engine::bigEndian(bytes.substr(pngStart.size() + 4));
    if (width == 0 || height == 0 || width > longestSide || height > longestSide)
        return nullptr;
    return std::make_shared<Picture>(std::string(bytes), width, height);
}

PixelSource Picture::pixels(int rows) {
    if (needsDecoding(rows)) {
        if (!m_decoder)
            m_decoder = std::make_unique<PngDecoder>(m_png);
        if (!m_decoder->decode(rows)) {
            engine::reportFault("a picture of " + std::to_string(m_width) + "x" + std::to_string(m_height) +
                                " pixels does not decode");
            // The decoder reads from m_png, so it goes first. With m_png empty, needsDecoding()
            // stays false and the fault is reported once.
            m_decoder.reset();
            m_png = {};
        }
    }
    return m_decoder ? m_decoder->pixels() : m_image;
}

bool Picture::needsDecoding(int rows) const {
    // Capped at the height: asking 500 rows of a picture of 300 is met by 300.
    return !m_png.empty() && (!m_decoder || m_decoder->pixels().area.height < std::min(rows, m_height));
}

std::size_t Picture::droppableBytes() const {
    const PixelSource decoded = m_decoder ? m_decoder->pixels() : PixelSource{};
    return static_cast<std::size_t>(decoded.pitch) * decoded.area.height;
}

} // namespace desktop
