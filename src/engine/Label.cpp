#include "engine/Label.h"

#include <algorithm>

namespace engine {
namespace {

// A line's box has some air below its letters, so this much of it may be cut off unseen.
constexpr float slack = 1;

} // namespace

Label::Label(std::string text, std::string font, float fontSize)
    : m_text(std::move(text)), m_font(std::move(font)), m_fontSize(fontSize) {
    setAnchor(Anchor::centre);
    layOut();
}

void Label::setText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    layOut();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    layOut();
}

void Label::setBox(Size box) {
    m_box = box;
    layOut();
}

void Label::layOut() {
    m_lines = layOutText(m_text, m_font, m_fontSize, m_box.width);
    m_textSize = {0, m_lines.size() * m_fontSize * DrawText::lineHeight};
    for (const TextLine& line : m_lines)
        m_textSize.width = std::max(m_textSize.width, line.width);
    setSize({m_box.width > 0 ? m_box.width : m_textSize.width,
             m_box.height > 0 ? m_box.height : m_textSize.height});
}

bool Label::overflows() const {
    return m_textSize.height > height() + slack;
}

float Label::leftOf(float lineWidth) const {
    const float room = width() - lineWidth;
    return m_alignX == AlignX::left ? 0 : m_alignX == AlignX::centre ? room / 2 : room;
}

Rect Label::textBox() const {
    // A text that is too long for its box keeps its beginning, whatever the alignment.
    const float shownHeight = std::min(m_textSize.height, height());
    const float room = height() - shownHeight;
    const float bottom = m_alignY == AlignY::bottom ? 0 : m_alignY == AlignY::centre ? room / 2 : room;
    return {{leftOf(m_textSize.width), bottom}, {m_textSize.width, shownHeight}};
}

void Label::draw(const Canvas& canvas) const {
    constexpr float edgePerFontSize = 0.075f;
    constexpr Point around[] = {{1, 0},  {0.7, 0.7},   {0, 1},  {-0.7, 0.7},
                                {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}};
    if (m_outline)
        for (const Point direction : around)
            drawLines(canvas, direction * (m_fontSize * edgePerFontSize), *m_outline);
    drawLines(canvas, {}, m_color);
}

void Label::drawLines(const Canvas& canvas, Point offset, Color color) const {
    const float lineHeight = m_fontSize * DrawText::lineHeight;
    float bottom = textBox().top();
    for (const TextLine& line : m_lines) {
        bottom -= lineHeight;
        if (bottom < -slack)
            break;
        if (!line.text.empty())
            canvas.add({Point{leftOf(line.width), bottom} + offset, {line.width, lineHeight}},
                       DrawText{line.text, m_font, m_fontSize, canvas.toScene.scale, color});
    }
}

} // namespace engine
