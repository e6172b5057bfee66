/*
 * Breaks a string into measured lines. layOutText() decodes the text into glyphs with their widths
 * and hands over a paragraph at each line feed and at the end of the text. addParagraph() then
 * cuts lines off the paragraph's front, at places that glyphsThatFit() finds by asking
 * mayBreakBetween() about neighbouring glyphs.
 */
#include "engine/TextLayout.h"

#include "engine/Director.h"
#include "engine/Utf8.h"

#include <span>

namespace engine {
namespace {

struct Glyph {
    char32_t code;
    float width;
};

bool isChinese(char32_t code) {
    // Leaving out the replacement character keeps broken bytes inside a word, as Latin letters
    // are.
    return code >= 0x2E80 && code != utf8::replacement;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U"，。、！？：；）》」』】”’…,.!?:;)% ";
    constexpr std::u32string_view neverLast = U"（《「『【“‘(";
    if (after == U'+') // "HP +100" stays together
        return false;
    // The break falls after the last space of a run, so the run hangs on the line before it.
    if (before == U' ')
        return after != U' ';
    return (isChinese(before) || isChinese(after)) && neverFirst.find(after) == neverFirst.npos &&
           neverLast.find(before) == neverLast.npos;
}

/// How many glyphs go on the first line: at least one. Spaces may hang over its end.
std::size_t glyphsThatFit(std::span<const Glyph> glyphs, float maxWidth) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i > 0 && mayBreakBetween(glyphs[i - 1].code, glyphs[i].code))
            lastBreak = i;
        width += glyphs[i].width;
        // With a maxWidth of 50 and glyphs 10 wide, "ab cdef" overflows at e, index 5, and breaks
        // before c, index 3. With no break found the cut is at i, which is above 0 here, so
        // addParagraph() makes progress.
        if (width > maxWidth && i > 0 && glyphs[i].code != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

TextLine toLine(std::span<const Glyph> glyphs) {
    TextLine line;
    for (const Glyph& glyph : glyphs) {
        utf8::append(line.text, glyph.code);
        line.width += glyph.width;
    }
    return line;
}

void addParagraph(std::vector<TextLine>& lines, std::span<const Glyph> glyphs, float maxWidth) {
    if (maxWidth <= 0) {
        lines.push_back(toLine(glyphs));
        return;
    }
    // The body runs once even for no glyphs, so a blank line in the text yields an empty TextLine.
    do {
        auto line = glyphs.first(glyphsThatFit(glyphs, maxWidth));
        glyphs = glyphs.subspan(line.size());
        // The hanging spaces are already cut from the rest, so dropping them here cannot push them
        // onto the next line.
        while (!line.empty() && line.back().code == U' ')
            line = line.first(line.size() - 1);
        lines.push_back(toLine(line));
    } while (!glyphs.empty());
}

} // namespace

std::vector<TextLine> layOutText(std::string_view text, const std::string& font, float fontSize,
                                 float maxWidth) {
    Fonts& fonts = director().platform().fonts;
    std::vector<TextLine> lines;
    std::vector<Glyph> paragraph;
    while (!text.empty()) {
        char32_t code = utf8::takeFirst(text).code;
        if (code == U'\t')
            code = U' ';
        if (!utf8::isControl(code))
            paragraph.push_back({code, fonts.advance(font, code) * fontSize});
        if (code == U'\n' || text.empty()) {
            addParagraph(lines, paragraph, maxWidth);
            paragraph.clear();
        }
    }
    return lines;
}

} // namespace engine
