/*
 * Shows a panel's words either in red on a slip or in pale ink without one. Both methods set
 * colour, text and slip afresh, so either may follow the other.
 */
#include "ui/StatusLine.h"

#include "core/Tables.h"

namespace {

constexpr int usualSize = 22;
constexpr float slipMargin = 5;
constexpr Color noteInk{220, 220, 200};

} // namespace

StatusLine::StatusLine(Point anchor, Point at)
    : Label("", ZvFunc::getFontName(), usualSize),
      m_pSlip(addChild(make<engine::NinePatch>("statusback.png", Size{}), -1)) {
    setColor(Ink::red);
    setAlignX(AlignX::left);
    setAnchor(anchor);
    setPosition(at);
    m_pSlip->setVisible(false);
}

void StatusLine::show(const Wording& words, Size room) {
    setColor(Ink::red);
    setTextToFit(*this, words, usualSize, room);
    // Measured after the fitting, which may shrink or cut the words: 100 points of text get a slip
    // of 110.
    m_pSlip->setVisible(!text().empty());
    m_pSlip->setSize({width() + 2 * slipMargin, height()});
    m_pSlip->setPosition(size().at(Anchor::centre));
}

void StatusLine::showNote(const Wording& words, Size room) {
    setColor(noteInk);
    setTextToFit(*this, words, usualSize, room);
    m_pSlip->setVisible(false);
}
