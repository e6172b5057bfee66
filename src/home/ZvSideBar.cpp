#include "home/ZvSideBar.h"

#include "core/Anchors.h"
#include "core/Sound.h"

namespace {

constexpr std::pair<int, const char*> buttons[] = {{ZvSideBar::home, "icohome"},
                                                   {ZvSideBar::infoCentre, "icomsg"},
                                                   {ZvSideBar::settings, "icoset"},
                                                   {ZvSideBar::share, "icoshare"},
                                                   {ZvSideBar::help, "icohelp"}};

void switchMusic(bool on) {
    ZvFunc::setMusicOn(on);
    if (on)
        ZvFunc::playMusic(Music::home);
    else
        ZvFunc::stopMusic();
}

std::shared_ptr<MenuItem> toggleFace(const std::string& stem) {
    return make<engine::MenuItemSprite>(make<Sprite>(stem + "1.png"), make<Sprite>(stem + "2.png"), nullptr,
                                        TagHandler());
}

} // namespace

void ZvSideBar::layOut() {
    const Point corner = placeBackground();
    m_pMenu = addMenu(*this, 3);
    addToggle("icosound", ZvFunc::IsMusicOn(), switchMusic);
    addToggle("icoeff", ZvFunc::IsEffOn(), ZvFunc::setEffOn);
    for (const auto& [tag, stem] : buttons)
        addButton(*m_pMenu, {.pictures = buttonPictures(stem),
                             .tag = tag,
                             .onPress = guard(&ZvSideBar::menuCallback),
                             .depth = 6});

    float down = 5;
    for (MenuItem* item : m_pMenu->items()) {
        const Point half = item->size().at(Anchor::centre).truncated();
        item->setPosition(corner + Point{m_nWinWidth / 2, -down - half.y});
        down += half.y + half.x + 10;
    }
}

Point ZvSideBar::placeBackground() {
    Sprite& background = *m_pSpriteBackGround;
    if (background.width() > 0)
        background.setScale(
            {m_nWinWidth / background.width() - 0.05f, m_nWinHeight / background.height() + 0.1f});
    if (m_nAlignX == Placement::centre)
        return {};

    const bool atRight = m_nAlignX == Placement::rightOrBottom;
    Point anchor = atRight ? Anchor::right : Anchor::left;
    Point at = atRight ? ZvFunc::right() - Point{m_nLeftSpace, 0} : ZvFunc::left() + Point{m_nLeftSpace, 0};
    if (m_nAlignY == Placement::leftOrTop) {
        anchor.y = 1;
        at.y = ZvFunc::top().y - m_nTopSpace;
    } else if (m_nAlignY == Placement::rightOrBottom) {
        anchor.y = 0;
        at.y = ZvFunc::bottom().y + m_nTopSpace;
    }
    background.setAnchor(anchor);
    background.setPosition(at);
    return at + Size{m_nWinWidth, m_nWinHeight}.at(Anchor::topLeft - anchor);
}

void ZvSideBar::addToggle(const std::string& stem, bool on, void (*switchTo)(bool)) {
    constexpr int onIndex = 0, offIndex = 1;
    auto* toggle =
        m_pMenu->addChild(make<engine::MenuItemToggle>(
                              std::vector{toggleFace(stem + "on"), toggleFace(stem + "off")}, TagHandler()),
                          3);
    toggle->setSelectedIndex(on ? onIndex : offIndex);
    toggle->setHandler([toggle, switchTo](int) { switchTo(toggle->selectedIndex() == onIndex); });
}

void ZvSideBar::menuCallback(int tag) {
    // These two leave the game, so nothing will close and bring the menu back.
    setMenuEnable(tag == share || tag == help);
    sendMsgToParent(tag);
}
