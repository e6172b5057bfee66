// Where the pop-up and its parts stand, and how it opens.
#include "ui/PopMsgLayer.h"

#include "core/Anchors.h"
#include "core/StringUtil.h"
#include "core/TextUtil.h"

namespace {

constexpr float bubbleOverhang = 15; ///< how far a bubble may reach beyond the top of the screen
constexpr float bubbleTail = 10;
constexpr float textInset = 2;

// Cuts towards zero: a size of 31.9 by 20.2 becomes 31 by 20.
Rect wholePoints(Rect rect) {
    return {rect.origin.truncated(), {std::trunc(rect.size.width), std::trunc(rect.size.height)}};
}

} // namespace

// Sets both placements, so a later setAlignX() or setAlignY() would undo half of it. The vertical
// one also makes roomForText() allow for the tail.
void PopMsgLayer::setRoleSize(Rect role) {
    m_role = wholePoints(role);
    m_nAlignX = PlaceX::besideRole;
    m_nAlignY = PlaceY::besideRole;
}

// In queue mode this text stands until the first message is typed. In static mode placeText()
// replaces it with the messages.
void PopMsgLayer::setContentText(std::string text, int fontSize, int left, int top, int right) {
    m_nTextLeft = left;
    m_nTextTop = top;
    m_nTextRight = right < 0 ? left : right;
    m_pLabelContentText->setFontSize(ZvFunc::getFontSizeZV(fontSize));
    m_pLabelContentText->setText(std::move(text));
}

// The body comes first, because placeText() asks whether it was flipped, and the opening comes
// last, because it starts from the finished layout. Buttons and messages belong in before this: a
// button added later is neither placed nor hidden here, and a later message is typed without being
// fitted.
void PopMsgLayer::onEnter() {
    placeBody();
    placeButtons();
    placeText();
    if (m_nUseKind != UseKind::notice)
        startOpening();
}

void PopMsgLayer::placeBody() {
    Sprite& body = *m_pSpriteBackGround;
    const Size visible = ZvFunc::getVisibleRect().size;
    Point anchor = Anchor::centre;
    Point at = m_refPoint;

    // The horizontal choice may also move the anchor to the bottom edge. The vertical cases top,
    // centre and bottom work out where the middle of the body goes, which holds for the centre
    // anchor.
    switch (m_nAlignX) {
    case PlaceX::left: at.x = ZvFunc::left().x + body.width() / 2; break;
    case PlaceX::centre: at.x = ZvFunc::center().x; break;
    case PlaceX::right: at.x = ZvFunc::right().x - body.width() / 2; break;
    case PlaceX::fromPoint: anchor = Anchor::bottomLeft; break;
    case PlaceX::centredOnPoint: anchor = Anchor::bottom; break;
    case PlaceX::endingAtPoint:
    case PlaceX::endingAtPointInset: anchor = Anchor::bottomRight; break;
    case PlaceX::mirroredPastPoint:
        anchor = Anchor::bottomLeft;
        at.x += 2 * cellSize;
        body.setFlipX(true);
        break;
    case PlaceX::besideRole:
        // On a screen 480 wide, a role whose left edge is at 100 gets a flipped bubble that runs
        // rightwards from that edge. With the left edge at 300, the bubble ends at the role's
        // right edge and runs leftwards.
        body.setFlipX(m_role.left() < visible.width / 2);
        anchor.x = body.isFlippedX() ? 0 : 1;
        at.x = m_role.at(anchor).x;
        break;
    }

    switch (m_nAlignY) {
    case PlaceY::top: at.y = ZvFunc::top().y - body.height() / 2; break;
    case PlaceY::centre: at.y = ZvFunc::center().y; break;
    case PlaceY::bottom: at.y = ZvFunc::bottom().y + body.height() / 2; break;
    case PlaceY::underPoint: at.y -= cellSize; break;
    case PlaceY::atPoint: break;
    case PlaceY::besideRole:
        // With a screen 320 high and a bubble of 100, a role whose top is at 234 has the bubble
        // above it. At 235 the sum reaches 335, and the bubble hangs from the role's lower edge
        // instead.
        body.setFlipY(m_role.top() + body.height() >= visible.height + bubbleOverhang);
        anchor.y = body.isFlippedY() ? 1 : 0;
        at.y = body.isFlippedY() ? m_role.bottom() : m_role.top();
        break;
    }

    body.setAnchor(anchor);
    body.setPosition(at.truncated());
}

// In a body 300 wide, buttons 60 wide get their centres at 255 and 185: the first spans 225 to
// 285, the second 155 to 215, with 10 points between them.
void PopMsgLayer::placeButtons() {
    float right = m_pSpriteBackGround->width() - (m_nAlignX == PlaceX::endingAtPointInset ? 25 : 10);
    for (MenuItem* button : m_pMenuButton->items()) {
        const Point half = button->size().at(Anchor::centre).truncated();
        button->setPosition({right - half.x - 5, m_nBtnBottom + half.y});
        // In queue mode showButtons() brings them out later. In a static pop-up that any touch
        // closes, they stay hidden.
        button->setVisible(!m_bTyping && m_bBtnOnly);
        right -= 2 * half.x + 10;
    }
}

void PopMsgLayer::placeText() {
    const Size body = m_pSpriteBackGround->size();
    const Size area{body.width - m_nTextLeft - m_nTextRight, body.height - textInset - m_nTextTop};
    Label& label = *m_pLabelContentText;
    label.setBox(area);
    label.setAlignX(m_nTextAlignX);

    Point anchor = Anchor::centre;
    Point at = body.at(anchor);
    if (m_nTextAlignX != AlignX::centre) {
        anchor.x = m_nTextAlignX == AlignX::left ? 0 : 1;
        at.x = m_nTextAlignX == AlignX::left ? m_nTextLeft : body.width - m_nTextLeft;
    }
    if (m_nTextAlignY == TextY::top) {
        anchor.y = 1;
        // A body 200 high with a top margin of 15 puts the text's upper edge at 183. A flipped
        // bubble has its tail at the top, which lowers the text to 173.
        at.y = area.height - (m_pSpriteBackGround->isFlippedY() ? bubbleTail : 0);
    } else if (m_nTextAlignY != TextY::centre) {
        anchor.y = 0;
        at.y = m_nTextAlignY == TextY::bottom ? 0 : textInset + m_nTextTop;
    }
    label.setAlignY(anchor.y == 1 ? AlignY::top : anchor.y == 0 ? AlignY::bottom : AlignY::centre);
    label.setAnchor(anchor);
    label.setPosition(at.truncated());

    const Size room = roomForText(area);
    // Each fitting starts from the size the one before it left, so the size can only go down from
    // message to message.
    const auto fit = [&](const std::string& text) {
        setTextToFit(label, text, static_cast<int>(label.fontSize()), room);
    };
    if (m_bTyping) {
        // The size that suits the longest message serves them all.
        const std::string shownFirst = label.text();
        // Takes back the text as fitted, so that typeMsg() types the shortened form if it had to
        // be cut.
        for (ZvMsg& message : m_pMsgList) {
            fit(message.m_strShow);
            message.m_strShow = label.text();
        }
        // The trials left the last message in the label.
        label.setText(shownFirst);
    } else {
        std::vector<std::string> lines;
        for (const ZvMsg& message : m_pMsgList)
            if (!message.m_strShow.empty())
                lines.push_back(message.m_strShow);
        fit(StringUtil::join(lines, '\n'));
    }
}

/// The part of the text's area that neither a bubble's tail nor the buttons take.
Size PopMsgLayer::roomForText(Size area) const {
    // A bubble's room takes no account of buttons.
    if (m_nAlignY == PlaceY::besideRole)
        return {area.width, area.height - 2 * bubbleTail};
    // Buttons cost room only if they will show with the text: in queue mode when some message
    // asks, in static mode when only a button closes.
    const bool asks = std::ranges::count(m_pMsgList, ZvMsg::Kind::asking, &ZvMsg::m_nMsgKind) > 0;
    if (m_pMenuButton->children().empty() || !(m_bTyping ? asks : m_bBtnOnly))
        return area;
    // Buttons 30 high at a bottom of 20 take 50 points. Centred text grows both ways from the
    // middle, so it must give up 100 to stay clear of them.
    const float buttonRow = m_nBtnBottom + m_pMenuButton->children().front()->height();
    return {area.width, area.height - buttonRow * (m_nTextAlignY == TextY::centre ? 2 : 1)};
}

// Every branch ends in actionFinished(), without which a static pop-up would ignore the touches
// meant to close it.
void PopMsgLayer::startOpening() {
    const auto opened = guard(&PopMsgLayer::actionFinished);
    if (m_nAlignY == PlaceY::centre) {
        unfold(*this, opened);
    } else if (m_nAlignY == PlaceY::atPoint) {
        // Grows from whatever scale the pop-up already has.
        runAction(Action::sequence({Action::scaleTo(0.5f, {1, 1}), Action::call(opened)}));
    } else {
        // A body 200 high starts 200 points off and returns in two moves of 100, the second one
        // slower. At the bottom it rises into place; in the other cases here it drops from above.
        const Point halfWay{0, m_pSpriteBackGround->height() / 2 * (m_nAlignY == PlaceY::bottom ? 1 : -1)};
        setPosition(position() - halfWay * 2);
        runAction(Action::sequence(
            {Action::moveBy(0.2f, halfWay), Action::moveBy(0.3f, halfWay), Action::call(opened)}));
    }
}
