/*
 * Measures characters and cuts their glyphs into coverage masks with SDL_ttf. A glyph is rendered
 * four times too wide and then averaged down, which lets it stand at any quarter of a pixel. Each
 * Face opens its font on first use; PackFonts picks the face that has the character and caches the
 * masks by face, character, size and phase.
 */
#include "desktop/PackFonts.h"

#include "desktop/Sdl.h"
#include "engine/Log.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace desktop {
namespace {

constexpr std::string_view chineseFont = "WenQuanYi Micro Hei";
constexpr int subpixels = PackFonts::subpixels;
constexpr int pointsPerInch = 72;
/// The fonts' own grid, on which every advance is a whole number.
constexpr int measuringSize = 2048;
constexpr float largestSize = 1024;
/// An unfolding panel asks for its glyphs in thirty sizes, and never again.
constexpr std::size_t glyphCacheBytes = 1 << 20;

/// Narrows a glyph that was cut `subpixels` times too wide, and whose origin is at (originX, originY).
Mask narrow(const SDL_Surface& wide, int originX, int originY, int phase) {
    // Rounded up, so that all ink left of the origin has room. With originX 5 and phase 3,
    // pixelsLeft is 2 and shift is 8 - 5 + 3 = 6; the origin then falls on subpixel 6 + 5 = 11,
    // which is three subpixels into the third pixel, the one at x = 0.
    const int pixelsLeft = (originX + subpixels - 1) / subpixels;
    const int shift = pixelsLeft * subpixels - originX + phase;
    Mask mask{{-pixelsLeft, -originY, (wide.w + shift + subpixels - 1) / subpixels, wide.h}};
    mask.coverage.reserve(static_cast<std::size_t>(mask.area.width) * wide.h);
    for (int y = 0; y < wide.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(wide.pixels) + y * wide.pitch;
        // Starts shift columns before the bitmap, so each row yields exactly area.width values:
        // with shift 6 and a width of 10, the groups start at -6, -2, 2 and 6.
        for (int start = -shift; start < wide.w; start += subpixels) {
            int sum = 0;
            for (int x = std::max(start, 0); x < std::min(start + subpixels, wide.w); ++x)
                sum += row[x];
            // Columns beyond the bitmap count as uncovered, so the divisor stays the same at the
            // edges, and the result cannot pass 255.
            mask.coverage.push_back(static_cast<std::uint8_t>(sum / subpixels));
        }
    }
    return mask;
}

} // namespace

class PackFonts::Face {
public:
    struct Metrics {
        bool provided = false;
        float advance = 0;
    };

    Face(const PackFiles& files, std::string file) : m_files(files), m_file(std::move(file)) { TTF_Init(); }
    ~Face() {
        // The font must be closed before TTF_Quit. SDL_ttf counts its initialisations, so each
        // face can pair its own.
        m_font.reset();
        TTF_Quit();
    }

    Metrics metrics(char32_t character) {
        // The entry is made before the font is tried. If there is no font, it stays as not
        // provided with no advance, and the question is not asked again.
        const auto [known, isNew] = m_metrics.try_emplace(character);
        if (isNew && setSize(measuringSize * subpixels, measuringSize * subpixels)) {
            int advance = 0;
            TTF_GlyphMetrics32(m_font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
            // The advance becomes a fraction of the font size: 1024 on a grid of 2048 is 0.5.
            known->second = {TTF_GlyphIsProvided32(m_font.get(), character) != 0,
                             static_cast<float>(advance) / measuringSize};
        }
        return known->second;
    }

    Mask cut(const GlyphKey& key) {
        int left = 0;
        int top = 0;
        // The key is already in subpixels, and the width is multiplied once more to get the extra
        // columns. For 20 pixels both ways the key holds 80 and 80, and the glyph is rendered 80
        // pixels wide and 20 high.
        if (!setSize(key.width * subpixels, key.height) ||
            TTF_GlyphMetrics32(m_font.get(), key.character, &left, nullptr, nullptr, &top, nullptr) != 0)
            return {};
        // The palette of a shaded glyph runs from the background to the ink, so its indices are coverage.
        const Surface wide(
            TTF_RenderGlyph32_Shaded(m_font.get(), key.character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!wide)
            return {};
        // A glyph that reaches left of its origin has a negative left, which gives the origin's
        // column. One that rises above the font's ascent moves the baseline down to its own top.
        return narrow(*wide, std::max(-left, 0), std::max(top, TTF_FontAscent(m_font.get())), key.phase);
    }

private:
    void open() {
        // From memory: given a file, FreeType goes back to it many times for every glyph.
        if (const auto path = m_files.pathOf(m_file)) {
            // SDL reads these bytes where they lie, without a copy, so they must stay unchanged
            // for as long as the font is open.
            m_bytes = readFile(*path).value_or("");
            m_font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())),
                                        true, pointsPerInch));
        }
        if (m_font)
            TTF_SetFontHinting(m_font.get(), TTF_HINTING_NONE);
        else
            engine::reportFault("missing font " + m_file);
    }

    /// In subpixels. SDL_ttf takes whole sizes only, but a resolution for each axis.
    bool setSize(int width, int height) {
        // Marked as tried before opening, so a missing font is reported only once.
        if (!std::exchange(m_tried, true))
            open();
        if (!m_font)
            return false;
        const std::pair size{width, height};
        // At 72 / 4 = 18 points, a resolution of 80 dots per inch gives 18 * 80 / 72 = 20 pixels,
        // so the resolution is the size in subpixels. A repeated size skips the call.
        return std::exchange(m_size, size) == size ||
               TTF_SetFontSizeDPI(m_font.get(), pointsPerInch / subpixels, width, height) == 0;
    }

    const PackFiles& m_files;
    std::string m_file;
    bool m_tried = false;
    std::string m_bytes;
    Owned<TTF_Font, TTF_CloseFont> m_font;
    std::pair<int, int> m_size;
    std::unordered_map<char32_t, Metrics> m_metrics;
};

PackFonts::PackFonts(const PackFiles& files)
    : m_faces{std::make_unique<Face>(files, "RobotoCondensed-Regular.ttf"),
              std::make_unique<Face>(files, "wqy-microhei.ttc")} {}

PackFonts::~PackFonts() = default;

PackFonts::Face& PackFonts::faceFor(const std::string& font, char32_t character) {
    // The comparison is the index: the Chinese font must stand second in m_faces.
    Face& own = *m_faces[font == chineseFont];
    Face& other = *m_faces[font != chineseFont];
    // The other font is consulted, and so opened, only when the font's own face lacks the
    // character. If neither has it, the own face is used.
    return own.metrics(character).provided || !other.metrics(character).provided ? own : other;
}

float PackFonts::advance(const std::string& font, char32_t character) {
    return faceFor(font, character).metrics(character).advance;
}

const Mask& PackFonts::glyph(const std::string& font, char32_t character, engine::Point size, int phase) {
    const auto inSubpixels = [](float pixels) {
        return static_cast<int>(std::lround(std::fmax(1.0f, std::fmin(pixels, largestSize)) * subpixels));
    };
    Face& face = faceFor(font, character);
    // Sizes are held between 1 and 1024 pixels and rounded to quarters, so 12.3 becomes 49 and
    // shares its glyphs with 12.25.
    const GlyphKey key{&face, character, inSubpixels(size.x), inSubpixels(size.y), phase};
    if (const auto cached = m_glyphs.find(key); cached != m_glyphs.end())
        return cached->second;
    // Emptied before the new glyph goes in, so the mask returned here survives until a later call.
    // The last glyph may carry the total past the limit.
    if (m_glyphBytes > glyphCacheBytes) {
        m_glyphs.clear();
        m_glyphBytes = 0;
    }
    // A map's elements stay where they are when others are added; only the clearing above ends
    // this reference.
    const Mask& mask = m_glyphs[key] = face.cut(key);
    m_glyphBytes += sizeof key + sizeof mask + mask.coverage.size();
    return mask;
}

} // namespace desktop
