// The desktop's bitmap. One that comes from a PNG file is decoded when it is first drawn, and can give its
// pixels back while it is out of sight, so a picture that is loaded but not shown costs only its file's size.
#pragma once

#include "desktop/Image.h"

namespace desktop {

class Picture : public engine::Bitmap {
public:
    explicit Picture(Image image);
    Picture(std::string png, int width, int height);
    /// Null unless the bytes begin and end as a PNG file does.
    static std::shared_ptr<Picture> fromPng(std::string_view bytes);

    int width() const override { return m_width; }
    int height() const override { return m_height; }

    /// A file that turns out not to decode is a fault, and has no pixels.
    const Image& image();
    bool needsDecoding() const { return m_image.bytes() == 0 && !m_png.empty(); }
    /// The memory that dropPixels() would free.
    std::size_t droppableBytes() const { return m_png.empty() ? 0 : m_image.bytes(); }
    void dropPixels();

private:
    int m_width;
    int m_height;
    std::string m_png;
    Image m_image;
};

} // namespace desktop
