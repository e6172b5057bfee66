// A text in one font, size and colour. With a box width it wraps at spaces and between Chinese characters;
// without one it is as wide as its longest line. Whatever bytes it is given, it shows them as text.
#pragma once

#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace engine {

enum class AlignX { left, centre, right };
enum class AlignY { top, centre, bottom };

class Label : public Node {
public:
    /// White, centred, and anchored at its centre.
    Label(std::string text, std::string font, float fontSize);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const std::string& font() const { return m_font; }
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    /// A thin edge around the letters, for text that has no ground of its own.
    void setOutline(Color color) { m_outline = color; }
    /// A width or a height of zero follows the text. Lines that a fixed height has no room for are cut off.
    Size box() const { return m_box; }
    void setBox(Size box);
    void setAlignX(AlignX align) { m_alignX = align; }
    void setAlignY(AlignY align) { m_alignY = align; }

    /// The room that the text itself takes, whatever the box.
    Size textSize() const { return m_textSize; }
    /// Where the text lies in the label's own space.
    Rect textBox() const;
    /// True if the box is too low for the text.
    bool overflows() const;

protected:
    void draw(const Canvas& canvas) const override;

private:
    void drawLines(const Canvas& canvas, Point offset, Color color) const;
    void layOut();
    float leftOf(float lineWidth) const;

    std::string m_text;
    std::string m_font;
    float m_fontSize;
    Color m_color = white;
    std::optional<Color> m_outline;
    Size m_box;
    AlignX m_alignX = AlignX::centre;
    AlignY m_alignY = AlignY::top;
    std::vector<TextLine> m_lines;
    Size m_textSize;
};

} // namespace engine
