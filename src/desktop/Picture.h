// The desktop's bitmap. One that comes from a PNG file is decoded as far as it is drawn, and can give its
// pixels back while it is out of sight, so a picture that is loaded but not shown costs only its file's size.
#pragma once

#include "desktop/PngDecoder.h"

namespace desktop {

class Picture : public engine::Bitmap {
public:
    explicit Picture(Image image);
    Picture(std::string png, int width, int height);
    /// Null unless the bytes begin and end as a PNG file does.
    static std::shared_ptr<Picture> fromPng(std::string_view bytes);

    int width() const override { return m_width; }
    int height() const override { return m_height; }

    /// True only if it is known to have no transparent pixel.
    bool isOpaque() const { return m_opaque; }

    /// At least the first so many rows. A file that turns out not to decode is a fault, and has no pixels.
    PixelSource pixels(int rows);
    bool needsDecoding(int rows) const;
    /// The memory that dropPixels() would free.
    std::size_t droppableBytes() const;
    void dropPixels() { m_decoder.reset(); }

private:
    int m_width;
    int m_height;
    bool m_opaque = false;
    std::string m_png;
    std::unique_ptr<PngDecoder> m_decoder;
    Image m_image; ///< of one that comes from no file
};

} // namespace desktop
