// Turns a draw list into pixels. The window, the driver's shots and render-to-texture all come through here,
// so they look alike on every machine and need no GPU.
#pragma once

#include "desktop/PackFonts.h"
#include "desktop/Picture.h"
#include "desktop/View.h"

namespace desktop {

class Painter : public engine::Graphics {
public:
    /// Bytes kept for pictures that are out of sight. The sheet of effects fits: it comes and goes with every
    /// strike, and decoding it each time would make a battle stutter.
    static constexpr std::size_t usualReserve = 12 << 20;

    explicit Painter(PackFonts& fonts, std::size_t reserve = usualReserve)
        : m_fonts(fonts), m_reserve(reserve) {}

    std::shared_ptr<engine::Bitmap> decodePng(std::string_view bytes) override;
    std::shared_ptr<engine::Bitmap> render(const engine::DrawList& list, engine::Size size,
                                           float density) override;

    /// Paints one area of the view's screen.
    Image paint(const engine::DrawList& list, const View& view, PixelRect area,
                Pixel background = opaque(engine::black));
    void paintOver(Image& image, std::span<const engine::DrawItem> items, const View& view);
    /// Before a new frame: frees the pixels of the pictures that have been out of sight for longest, beyond
    /// the reserve, and decodes those that come into sight side by side.
    void prepare(const engine::DrawList& shown);

private:
    void dropUnseen(const engine::DrawList& shown);
    PixelSource pixelsOf(const engine::DrawPicture& drawn);
    void noteUse(const std::shared_ptr<Picture>& picture);
    void paintText(Image& image, const engine::DrawText& text, engine::Rect box, const View& view,
                   PixelRect clip);

    PackFonts& m_fonts;
    std::size_t m_reserve;
    std::vector<std::weak_ptr<Picture>> m_decoded; ///< the one drawn last comes last
};

} // namespace desktop
