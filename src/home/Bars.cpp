// The home's three bars: making them, showing and hiding them, and their buttons.
#include "core/Anchors.h"
#include "core/HostBridge.h"
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "home/ZvFoot.h"
#include "home/ZvHead.h"
#include "home/ZvMyHome.h"
#include "home/ZvSideBar.h"

#include <algorithm>

namespace {

bool isShownBy(Slot hidden) {
    return ZvFunc::getGInt(hidden) == 0;
}

void flip(Slot hidden) {
    ZvFunc::setGInt(hidden, isShownBy(hidden) ? 1 : 0);
}

int roomFor(const MenuItem& toggle) {
    return static_cast<int>(toggle.width()) + 2;
}

/// True if a panel's frame covers some of what the node shows: its words, pictures and buttons, though not
/// a bar's background, whose rim may lie under a panel without harm. A picture or a button is drawn to its
/// edges, and one whose corner meets a panel's rim looks as if it were laid on the panel, so touching counts
/// for them; a line of words has air around its letters.
bool isCoveredBy(const Node& node, const std::vector<Rect>& frames, const Node* background = nullptr) {
    constexpr float clearance = 3;
    if (!node.isVisible() || &node == background)
        return false;
    // A layer or a menu spans the screen without drawing anything itself.
    const Rect box = node.sceneBox().grown(dynamic_cast<const Label*>(&node) ? 0 : clearance);
    if (!dynamic_cast<const Layer*>(&node) &&
        std::ranges::any_of(frames, [&](Rect frame) { return frame.overlaps(box); }))
        return true;
    return std::ranges::any_of(node.children(), [&](const std::shared_ptr<Node>& child) {
        return isCoveredBy(*child, frames, background);
    });
}

} // namespace

void ZvMyHome::createMenu00() {
    Menu& menu = *(m_aMenu[0] = addMenu(*this, Depth::menu));
    menu.setTag(firstMenuTag);
    const auto addToggle = [&](const char* picture, int tag, Point corner) {
        MenuItem* toggle = addButton(menu, {.pictures = {picture},
                                            .tag = tag,
                                            .anchor = corner,
                                            .at = ZvFunc::getVisibleRect().at(corner),
                                            .onPress = guard(&ZvMyHome::menuCallback00),
                                            .depth = 6});
        addLabel(*toggle, {.size = 22,
                           .color = ZvFunc::getMainColor(),
                           .anchor = Anchor::right,
                           .at = toggle->size().at(Anchor::right) - Point{3, 0}});
        return toggle;
    };
    m_pBtnHead = addToggle("btn_head.png", headToggleTag, Anchor::topLeft);
    m_pBtnFoot = addToggle("btn_foot.png", footToggleTag, Anchor::bottomLeft);
}

void ZvMyHome::menuCallback00(int tag) {
    if (tag == footToggleTag) {
        changeFootVisable();
    } else {
        changeHeadVisable();
        changeSideBarVisable();
    }
}

void ZvMyHome::showZvHead() {
    auto head = make<ZvHead>("mg106.png");
    head->setLeftSpace(roomFor(*m_pBtnHead));
    head->setCallbackFunc(guard(&ZvMyHome::getMsgFromHeader));
    m_pHead = addChild(std::move(head), Depth::bar);
    setHeadVisableByGInt();
}

void ZvMyHome::showZvSideBar() {
    auto side = make<ZvSideBar>("mg106.png");
    side->setAlignY(Placement::centre);
    side->setWinWidth(48);
    side->setWinHeight(308);
    side->setTopSpace(static_cast<int>(m_pBtnHead->height()));
    side->setCallbackFunc(guard(&ZvMyHome::getMsgFromSideBar));
    m_pSideBar = addChild(std::move(side), Depth::bar);
    setSideBarVisableByGInt();
}

void ZvMyHome::showZvFoot() {
    auto foot = make<ZvFoot>("mg109.png");
    foot->setAlignY(Placement::rightOrBottom);
    foot->setLeftSpace(roomFor(*m_pBtnFoot));
    m_pFoot = addChild(std::move(foot), Depth::bar);
    setFootVisableByGInt();
}

void ZvMyHome::setShown(Node& piece, bool shown) {
    m_aAside.erase(&piece);
    piece.setVisible(shown);
}

void ZvMyHome::setHeadVisableForce(bool shown) {
    setShown(*m_pHead, shown);
    captionOf(*m_pBtnHead).setText(withLineBreaks(shown ? Text::headBarHide : Text::headBarShow));
}

void ZvMyHome::setFootVisableForce(bool shown) {
    setShown(*m_pFoot, shown);
    captionOf(*m_pBtnFoot).setText(withLineBreaks(shown ? Text::footBarHide : Text::footBarShow));
}

void ZvMyHome::setSideBarVisableForce(bool shown) {
    setShown(*m_pSideBar, shown);
}

void ZvMyHome::makeRoomForPanels() {
    if (!m_pHead || !m_pFoot || !m_pSideBar)
        return;
    std::vector<Rect> frames;
    for (const std::shared_ptr<Node>& child : children())
        if (const auto* panel = dynamic_cast<const Panel*>(child.get());
            panel && panel->isVisible() && !panel->hasClosed() && panel->getSpriteBackGround())
            frames.push_back(toScene().apply(panel->frame()));

    // A toggle goes with its bar, since one that offers to hide a bar that is gone would puzzle. Alone it
    // may go too: while a panel is open the toggles cannot be pressed, and a bar can do without its toggle.
    const std::pair<Bar*, Node*> groups[] = {
        {m_pHead, m_pBtnHead}, {m_pSideBar, nullptr}, {m_pFoot, m_pBtnFoot}};
    for (const auto& [bar, toggle] : groups) {
        const bool barGoes = standAside(*bar, frames, bar->getSpriteBackGround(), false);
        if (toggle)
            standAside(*toggle, frames, nullptr, barGoes);
    }
}

bool ZvMyHome::standAside(Node& piece, const std::vector<Rect>& frames, const Node* background, bool anyway) {
    // What would be on show if no panel were open.
    const bool wanted = piece.isVisible() || m_aAside.contains(&piece);
    piece.setVisible(wanted);
    const bool goes = wanted && (anyway || isCoveredBy(piece, frames, background));
    piece.setVisible(wanted && !goes);
    if (goes)
        m_aAside.insert(&piece);
    else
        m_aAside.erase(&piece);
    return goes;
}

void ZvMyHome::setHeadVisableByGInt() {
    setHeadVisableForce(isShownBy(Slot::headHidden));
}

void ZvMyHome::setFootVisableByGInt() {
    setFootVisableForce(isShownBy(Slot::footHidden));
}

void ZvMyHome::setSideBarVisableByGInt() {
    setSideBarVisableForce(isShownBy(Slot::sideBarHidden));
}

void ZvMyHome::changeHeadVisable() {
    flip(Slot::headHidden);
    setHeadVisableByGInt();
}

void ZvMyHome::changeFootVisable() {
    flip(Slot::footHidden);
    setFootVisableByGInt();
}

void ZvMyHome::changeSideBarVisable() {
    flip(Slot::sideBarHidden);
    setSideBarVisableByGInt();
}

void ZvMyHome::showHF_Force(bool shown) {
    setHeadVisableForce(shown);
    setFootVisableForce(shown);
    setSideBarVisableForce(false);
}

void ZvMyHome::showHFS_ByGInt() {
    setHeadVisableByGInt();
    setSideBarVisableByGInt();
    setFootVisableByGInt();
}

void ZvMyHome::getMsgFromHeader(int tag) {
    if (tag == ZvHead::levelUpTag)
        showArmyLvUp();
}

void ZvMyHome::getMsgFromSideBar(int tag) {
    switch (tag) {
    case ZvSideBar::home: toGoHome(); break;
    case ZvSideBar::infoCentre: showInfoCenter(); break;
    case ZvSideBar::settings: showSetting(); break;
    case ZvSideBar::share: ZvFunc::shareToSnsC(); break;
    case ZvSideBar::help: ZvFunc::openUrlZV(ZvFunc::getDataEnv(Text::helpAddress)); break;
    }
}
