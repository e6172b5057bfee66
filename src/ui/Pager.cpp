/*
 * Shows a list's position and asks for other pages without turning the list itself. A press only
 * calls onTurn with the wanted page; the number changes when the owner answers with show(). Every
 * change of page, total or enabled state ends in setPageNoInfo(), which works out the buttons, the
 * text and the layout together.
 */
#include "ui/Pager.h"

#include "core/Format.h"

namespace {

constexpr float gap = 5;

} // namespace

Pager::Pager(Description description) : m_description(std::move(description)), m_pMenu(addMenu(*this, 0)) {
    m_pBtnNext = addButton(*m_pMenu, {.pictures = Buttons::next,
                                      .tag = m_description.tags.next,
                                      .anchor = m_description.anchor,
                                      .at = m_description.at,
                                      .onPress = [this](int) { m_description.onTurn(m_page + 1); }});
    m_pLabelPage = addLabel(*this, {.size = m_description.fontSize,
                                    .color = m_description.color,
                                    .anchor = Anchor::right,
                                    .at = m_pBtnNext->boundingBox().at(Anchor::left) - Point{gap, 0},
                                    .tag = m_description.tags.label});
    // Has no position yet, because that depends on the width of the label's text; setPageNoInfo()
    // sets it.
    m_pBtnPre =
        addButton(*m_pMenu, {.pictures = Buttons::previous,
                             .tag = m_description.tags.previous,
                             .anchor = Anchor::right,
                             .onPress = [this](int) { m_description.onTurn(std::max(m_page - 1, 1)); }});
    setPageNoInfo();
}

void Pager::show(int page, int total) {
    m_page = page;
    m_nTotal = total;
    setPageNoInfo();
}

void Pager::setEnabled(bool enabled) {
    // Must come first, since setPageNoInfo() reads the menu's state to decide on each button.
    m_pMenu->setEnabled(enabled);
    setPageNoInfo();
}

int Pager::pageCount() const {
    // Rounds up: at 10 a page, 20 entries give 19 / 10 + 1 = 2 pages and 21 give 3.
    return m_nTotal < 1 ? 0 : (m_nTotal - 1) / m_description.perPage + 1;
}

Size Pager::roomBefore(Point start) const {
    // Reserves three font sizes for the number, 54 at size 18, so that the text's room does not
    // depend on the current page.
    const float widestLabel = 3.f * m_description.fontSize;
    const float left = m_pLabelPage->position().x - widestLabel - gap - m_pBtnPre->width();
    return {left - gap - start.x, 1.5f * m_description.fontSize + gap};
}

void Pager::setPageNoInfo() {
    m_pBtnNext->setEnabled(m_pMenu->isEnabled() && m_page < pageCount());
    // Before the first show() the page is 0. With retries the button is then on, and its handler
    // asks for max(0 - 1, 1) = 1.
    m_pBtnPre->setEnabled(m_pMenu->isEnabled() && (m_description.retries ? m_page != 1 : m_page > 1));
    if (m_nTotal >= 1)
        m_pLabelPage->setText(ZvFunc::format(Text::pageOf, m_page, pageCount()));
    else
        m_pLabelPage->setText(m_description.blankWhenEmpty ? "" : ZvFunc::format(Text::pageOf, 0, 0));
    // Comes last because the new text may have changed the label's width.
    m_pBtnPre->setPosition(m_pLabelPage->position() - Point{m_pLabelPage->width() + gap, 0});
}
