// Turns a draw list into pixels. The window, the driver's shots and render-to-texture all come through here,
// so they look alike on every machine and need no GPU.
#pragma once

#include "desktop/PackFonts.h"
#include "desktop/Picture.h"
#include "desktop/View.h"

namespace desktop {

class Painter : public engine::Graphics {
public:
    explicit Painter(PackFonts& fonts) : m_fonts(fonts) {}

    std::shared_ptr<engine::Bitmap> decodePng(std::string_view bytes) override;
    std::shared_ptr<engine::Bitmap> render(const engine::DrawList& list, engine::Size size,
                                           float density) override;

    /// Paints one area of the view's screen.
    Image paint(const engine::DrawList& list, const View& view, PixelRect area,
                Pixel background = opaque(engine::black));
    /// Frees the pixels of the pictures that have been out of sight for longest, beyond a small reserve.
    void dropUnseen(const engine::DrawList& shown);

private:
    const Image& pixelsOf(const std::shared_ptr<engine::Bitmap>& bitmap);
    void paintText(Image& image, const engine::DrawText& text, engine::Rect box, const View& view,
                   PixelRect clip);

    PackFonts& m_fonts;
    std::vector<std::weak_ptr<Picture>> m_decoded; ///< the one drawn last comes last
};

} // namespace desktop
