/*
 * Paints draw lists into images, item by item, so that later items lie over earlier ones. Before a
 * list is painted, prepare can drop pixels that are no longer shown and have the needed pictures
 * decoded on several threads. Painting asks each picture for its pixels again, whether or not
 * prepare ran. Both note the use in m_decoded, whose order, oldest first, decides what dropUnseen
 * gives up.
 */
#include "desktop/Painter.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <thread>

namespace desktop {
namespace {

using namespace engine;

bool shows(const DrawList& list, const Picture& picture) {
    return std::ranges::any_of(list, [&](const DrawItem& item) {
        const auto* drawn = std::get_if<DrawPicture>(&item.what);
        return drawn && drawn->bitmap.get() == &picture;
    });
}

int rowsFor(const DrawPicture& drawn) {
    // Counted from the top of the bitmap: a part 50 high that starts at row 100 needs 150 rows.
    return drawn.source.y + drawn.source.height;
}

} // namespace

std::shared_ptr<Bitmap> Painter::decodePng(std::string_view bytes) {
    return Picture::fromPng(bytes);
}

std::shared_ptr<Bitmap> Painter::render(const DrawList& list, Size size, float density) {
    const auto pixels = [density](float points) {
        // Even a size that rounds to nothing gets one pixel.
        return std::max(1, static_cast<int>(std::lround(points * density)));
    };
    const PixelRect area{0, 0, pixels(size.width), pixels(size.height)};
    return std::make_shared<Picture>(paint(list, {{{}, size}, area}, area, transparent));
}

Image Painter::paint(const DrawList& list, const View& view, PixelRect area, Pixel background) {
    Image image(area, background);
    paintOver(image, list, view);
    return image;
}

void Painter::paintOver(Image& image, std::span<const DrawItem> items, const View& view) {
    for (const DrawItem& item : items) {
        // Clipping to the image's own area is what lets a part of the plane be painted alone.
        const PixelRect clip = intersection(view.reachOf(item), image.area());
        if (isEmpty(clip))
            continue;
        // A picture without a bitmap matches none of the branches and is passed over.
        if (const auto* text = std::get_if<DrawText>(&item.what))
            paintText(image, *text, item.box, view, clip);
        else if (const auto* fill = std::get_if<DrawFill>(&item.what))
            image.fill(clip, opaque(fill->color));
        else if (const auto& picture = std::get<DrawPicture>(item.what); picture.bitmap)
            image.draw(pixelsOf(picture), picture.source, view.toScreen(item.box), picture.flipX,
                       picture.flipY, clip);
    }
}

PixelSource Painter::pixelsOf(const DrawPicture& drawn) {
    // Unchecked: the bitmap must be a Picture, as those from decodePng and render are.
    const auto picture = std::static_pointer_cast<Picture>(drawn.bitmap);
    noteUse(picture);
    return picture->pixels(rowsFor(drawn));
}

void Painter::noteUse(const std::shared_ptr<Picture>& picture) {
    // Removes dead entries and the picture's older place, so that it is listed once, with the
    // latest use at the back.
    std::erase_if(m_decoded, [&](const auto& other) { return other.expired() || other.lock() == picture; });
    m_decoded.push_back(picture);
}

void Painter::prepare(const DrawList& shown) {
    // Comes first, so that memory is given back before more is taken.
    dropUnseen(shown);
    // One entry for each picture, with the most rows that any item needs: uses of 100 and 250 rows
    // give 250. No two threads are then given the same picture.
    std::map<std::shared_ptr<Picture>, int> wantedRows;
    for (const DrawItem& item : shown)
        if (const auto* drawn = std::get_if<DrawPicture>(&item.what))
            if (const auto picture = std::static_pointer_cast<Picture>(drawn->bitmap);
                picture && picture->needsDecoding(rowsFor(*drawn)))
                wantedRows[picture] = std::max(wantedRows[picture], rowsFor(*drawn));
    // The threads join when this goes out of scope, so all decoding is finished on return.
    std::vector<std::jthread> others;
    for (const auto& [picture, rows] : wantedRows) {
        // Stays on the calling thread, because m_decoded has no lock.
        noteUse(picture);
        // The last picture is left to this thread: three pictures start two threads, and a single
        // one starts none. Each thread holds its own shared pointer to its picture.
        if (others.size() + 1 < wantedRows.size())
            others.emplace_back(&Picture::pixels, picture, rows);
        else
            picture->pixels(rows);
    }
}

void Painter::dropUnseen(const DrawList& shown) {
    std::size_t kept = 0;
    // From the latest use back, so the reserve goes first to what was used last.
    for (const auto& decoded : m_decoded | std::views::reverse) {
        const auto picture = decoded.lock();
        // Pictures on show are kept and do not count against the reserve.
        if (!picture || picture->droppableBytes() == 0 || shows(shown, *picture))
            continue;
        if (kept + picture->droppableBytes() > m_reserve)
            picture->dropPixels();
        // Asked again after a drop, so only what is still held counts, and an older but smaller
        // picture may yet fit.
        kept += picture->droppableBytes();
    }
}

void Painter::paintText(Image& image, const DrawText& text, Rect box, const View& view, PixelRect clip) {
    const Point density = view.pixelsPerPoint();
    // A negative scale gives the same size as a positive one; glyphs are not mirrored.
    const Point size{text.fontSize * std::fabs(text.scale.x) * density.x,
                     text.fontSize * std::fabs(text.scale.y) * density.y};
    const Point start = view.toScreen(box.origin);
    // The baseline is rounded to a whole pixel; only across does the pen keep its fraction.
    const int baseline = static_cast<int>(std::lround(start.y - size.y * DrawText::baseline));
    float pen = start.x;
    // Goes one font size past the right edge, since a glyph may reach left of its pen.
    for (std::string_view rest = text.text; !rest.empty() && pen < clip.x + clip.width + size.x;) {
        const char32_t character = utf8::takeFirst(rest).code;
        // Glyphs far to the left are not cut, but the pen still has to move past them.
        if (pen > clip.x - 2 * size.x) {
            // Rounding down keeps the phase from 0 to 3 left of zero too: 12.6 gives pixel 12 and
            // phase 2, and -0.3 gives pixel -1 and phase 2.
            const float pixel = std::floor(pen);
            const int phase = static_cast<int>((pen - pixel) * PackFonts::subpixels);
            image.draw(m_fonts.glyph(text.font, character, size, phase), static_cast<int>(pixel), baseline,
                       opaque(text.color), clip);
        }
        // The pen itself is not rounded, so errors do not add up along the line.
        pen += m_fonts.advance(text.font, character) * size.x;
    }
}

} // namespace desktop
