#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr float padding = 6;
constexpr float fontShare = 0.62f; ///< of the box's height
constexpr float caretWidth = 1.5f;
constexpr int caretBlinkFrames = 30;
constexpr Color placeholderColor{135, 125, 115};

bool accepts(EditBox::Mode mode, char32_t code) {
    if (mode == EditBox::Mode::numeric)
        return code >= U'0' && code <= U'9';
    return !utf8::isControl(code) && code != utf8::replacement;
}

} // namespace

EditBox::EditBox(Size size, const std::string& background, std::string font)
    : m_font(std::move(font)), m_fontSize(size.height * fontShare) {
    setSize(size);
    setAnchor(Anchor::centre);
    addChild(make<NinePatch>(background, size), -1)->setAnchor(Anchor::bottomLeft);
    enableTouch(menuPriority);
    scheduleUpdate();
}

std::string EditBox::shownText() const {
    return m_masked ? std::string(utf8::length(m_text), '*') : m_text;
}

bool EditBox::onTouchBegan(Point point) {
    return isEditable() && hits(point);
}

void EditBox::onTouchEnded(Point point) {
    if (isEditable() && hits(point))
        director().input().focus(*this);
}

void EditBox::setFocused(bool focused) {
    if (focused == m_focused)
        return;
    m_focused = focused;
    m_caretFrames = 0;
    m_composition.clear();
    if (m_delegate && isRunning())
        focused ? m_delegate->editingBegan(*this) : m_delegate->editingEnded(*this);
}

void EditBox::edit(std::string_view kept, std::string_view typed) {
    std::string text(kept);
    for (std::size_t length = utf8::length(kept); length < m_maxLength && !typed.empty();) {
        const utf8::Character character = utf8::takeFirst(typed);
        if (accepts(m_mode, character.code)) {
            text += character.bytes;
            ++length;
        }
    }
    m_caretFrames = 0;
    m_composition.clear();
    if (text == m_text)
        return;
    m_text = std::move(text);
    if (m_delegate)
        m_delegate->textChanged(*this);
}

void EditBox::update() {
    if (!isEditable())
        setFocused(false);
    m_caretFrames = (m_caretFrames + 1) % (2 * caretBlinkFrames);
}

void EditBox::draw(const Canvas& canvas) const {
    const float lineHeight = m_fontSize * DrawText::lineHeight;
    const float bottom = (height() - lineHeight) / 2;
    const float room = width() - 2 * padding;
    const Canvas inside = canvas.clippedTo({{padding / 2, 0}, {width() - padding, height()}});

    const std::string typed = shownText() + (m_masked ? "" : m_composition);
    const bool hint = typed.empty() && !m_focused;
    const auto lines = layOutText(hint ? m_placeholder : typed, m_font, m_fontSize, 0);
    const float textWidth = lines.empty() ? 0 : lines.front().width;
    // While a long text is being typed, its end stays in view.
    const float left = m_mode == Mode::numeric ? (width() - textWidth) / 2
                       : m_focused             ? padding + std::min(0.f, room - textWidth)
                                               : padding;
    if (!lines.empty())
        inside.add({{left, bottom}, {textWidth, lineHeight}},
                   DrawText{lines.front().text, m_font, m_fontSize, canvas.toScene.scale,
                            hint ? placeholderColor : m_color});
    if (m_focused && m_caretFrames < caretBlinkFrames)
        inside.add({{left + textWidth, bottom}, {caretWidth, lineHeight}}, DrawFill{m_color});
}

} // namespace engine
