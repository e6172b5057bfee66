/*
 * Lays out a small question panel by placing each piece from the one before it: the status line
 * from the title, and the cancel button from OK. The corners come from the background, so
 * buildForm() can run only once that stands, as it does in build(). showStatus() and
 * setMenuEnabled() use the label and menu made there and must not be called earlier.
 */
#include "ui/Form.h"

#include "core/TextUtil.h"

namespace {

constexpr int titleSize = 22;
constexpr float statusHeight = 30;

} // namespace

Form::Form(std::string picture)
    : Panel({.picture = std::move(picture),
             .pictureDepth = 2,
             .keepsPicture = false,
             .touchPriority = formPriority}) {}

void Form::buildForm(Text title, Text okCaption, Color statusColor) {
    createTTF(title, statusColor);
    createMenuInfo(okCaption);
}

void Form::createTTF(Text title, Color statusColor) {
    const Label* heading = addLabel(*this, {.text = title,
                                            .size = titleSize,
                                            .color = Ink::yellow,
                                            .anchor = Anchor::topLeft,
                                            .at = leftTop(10, -10),
                                            .depth = contentDepth});
    // Starts without words, 8 to the right of the title, and grows rightwards as showStatus()
    // fills it.
    m_pStatusLabel = addLabel(*this, {.size = titleSize,
                                      .color = statusColor,
                                      .anchor = Anchor::topLeft,
                                      .at = heading->position() + Point{heading->width() + 8, 0},
                                      .alignX = AlignX::left,
                                      .depth = contentDepth});
}

void Form::createMenuInfo(Text okCaption) {
    m_pMenu = addMenu(*this, contentDepth);
    m_pBtnOk = addButton(*m_pMenu, {.tag = Tag::ok,
                                    .anchor = Anchor::bottomRight,
                                    .at = rightBottom(-10, 6),
                                    .caption = {{okCaption}},
                                    .onPress = guard(&Form::toOK)});
    // OK is anchored at its right edge, so subtracting its width and 12 leaves a gap of 12. With
    // OK 90 wide at x 400, cancel ends at 298.
    addButton(*m_pMenu, {.tag = Tag::cancel,
                         .anchor = Anchor::bottomRight,
                         .at = m_pBtnOk->position() - Point{m_pBtnOk->width() + 12, 0},
                         .caption = {{Text::cancel}},
                         .onPress = guard(&Form::backKeyPressed)});
}

void Form::showStatus(const Wording& words) {
    // The room runs from the label to 10 before the frame's right edge: with the edge at 500 and
    // the label at 180, 310 wide.
    setTextToFit(*m_pStatusLabel, words, titleSize,
                 {frame().right() - 10 - m_pStatusLabel->position().x, statusHeight});
}

void Form::setMenuEnabled(bool enabled) {
    ZvFunc::setMenuChildrenEnable(m_pMenu, enabled);
    // The base keeps the flag that backKeyPressed() tests, so without this call the back key would
    // still close a form whose buttons are off.
    Panel::setMenuEnabled(enabled);
}
