// The pack's two fonts, on SDL_ttf. A character that one lacks comes from the other. A font is opened when
// its first character is wanted, and glyphs are cut at the size at which they stand on the screen.
#pragma once

#include "desktop/Image.h"
#include "desktop/PackFiles.h"

#include <array>
#include <map>

namespace desktop {

class PackFonts : public engine::Fonts {
public:
    /// Sizes and the pen's place are told apart to this fraction of a pixel.
    static constexpr int subpixels = 4;

    explicit PackFonts(const PackFiles& files);
    ~PackFonts() override;

    float advance(const std::string& font, char32_t character) override;
    /// The glyph, with its origin on the baseline, for a font size in pixels across and up and a pen that
    /// stands `phase` subpixels right of that origin. It is valid until the next call.
    const Mask& glyph(const std::string& font, char32_t character, engine::Point size, int phase);

private:
    class Face;

    struct GlyphKey {
        const Face* face;
        char32_t character;
        int width, height, phase;

        auto operator<=>(const GlyphKey&) const = default;
    };

    Face& faceFor(const std::string& font, char32_t character);

    std::array<std::unique_ptr<Face>, 2> m_faces;
    std::map<GlyphKey, Mask> m_glyphs;
    std::size_t m_glyphBytes = 0;
};

} // namespace desktop
