#include "account/ScrollingText.h"

ScrollingText::ScrollingText(Point topLeft, Size view, Color color)
    : ScrollView(view),
      m_pLabel(addLabel(
          content(),
          {.color = color, .anchor = Anchor::topLeft, .box = {view.width, 0}, .alignX = AlignX::left})) {
    setTag(viewTag);
    setPosition(topLeft - Point{0, view.height});
}

void ScrollingText::show(const Wording& words) {
    setText(*m_pLabel, words);
    setContentHeight(m_pLabel->height());
    m_pLabel->setPosition({0, content().height()});
}
