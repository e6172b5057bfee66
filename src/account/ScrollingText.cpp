/*
 * Keeps one label inside a scroll view and matches the content's height to it whenever the words
 * change.
 */
#include "account/ScrollingText.h"

namespace {

/// The views reach as far as their panel's frame.
constexpr float rightMargin = 10;

} // namespace

ScrollingText::ScrollingText(Point topLeft, Size view, Color color)
    : ScrollView(view), m_pLabel(addLabel(content(), {.color = color,
                                                      .anchor = Anchor::topLeft,
                                                      .box = {view.width - rightMargin, 0},
                                                      .alignX = AlignX::left})) {
    setTag(viewTag);
    setPosition(topLeft - Point{0, view.height});
}

void ScrollingText::show(const Wording& words) {
    setText(*m_pLabel, words);
    // The label's height is known only once the text is set, and its place at the top depends on
    // the new content height.
    setContentHeight(m_pLabel->height());
    m_pLabel->setPosition({0, content().height()});
}
