#include "desktop/Picture.h"

#include "engine/Log.h"

namespace desktop {
namespace {

using namespace std::literals;

/// The signature and the start of the header chunk, which the width and the height follow.
constexpr auto pngStart = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
constexpr auto pngEnd = "IEND\xAE\x42\x60\x82"sv;
constexpr std::uint32_t longestSide = 16384;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

} // namespace

Picture::Picture(Image image)
    : m_width(image.area().width), m_height(image.area().height), m_image(std::move(image)) {}

Picture::Picture(std::string png, int width, int height)
    : m_width(width), m_height(height), m_png(std::move(png)) {}

std::shared_ptr<Picture> Picture::fromPng(std::string_view bytes) {
    if (!bytes.starts_with(pngStart) || bytes.rfind(pngEnd) == bytes.npos)
        return nullptr;
    const std::uint32_t width = bigEndian(bytes.substr(pngStart.size(), 4));
    const std::uint32_t height = bigEndian(bytes.substr(pngStart.size() + 4, 4));
    if (width == 0 || height == 0 || width > longestSide || height > longestSide)
        return nullptr;
    return std::make_shared<Picture>(std::string(bytes), width, height);
}

const Image& Picture::image() {
    if (needsDecoding()) {
        m_image = Image::fromPng(m_png);
        if (m_image.bytes() == 0) {
            engine::reportFault("a picture of " + std::to_string(m_width) + "x" + std::to_string(m_height) +
                                " pixels does not decode");
            m_png = {};
        }
    }
    return m_image;
}

void Picture::dropPixels() {
    if (!m_png.empty())
        m_image = {};
}

} // namespace desktop
