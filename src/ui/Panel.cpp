/*
 * Takes a panel from entry to removal. The constructor only turns on input; onEnter() places the
 * background, has the subclass build on it and starts the unfolding, so alignment must be set
 * before the panel is added. closeZv() tells the owner and then leaves the tree. The home is found
 * once on entry and held weakly, so the panel can still reach it after closing without keeping it
 * alive.
 */
#include "ui/Panel.h"

#include "core/Anchors.h"
#include "core/Pictures.h"

#include <utility>

Point placedCentre(Size picture, Placement across, Placement down) {
    Point centre = ZvFunc::center();
    if (across == Placement::leftOrTop)
        centre.x = ZvFunc::left().x + picture.width / 2;
    else if (across == Placement::rightOrBottom)
        centre.x = ZvFunc::right().x - picture.width / 2;
    // The y axis points up, so a picture 200 high at the top has its centre 100 below the edge.
    if (down == Placement::leftOrTop)
        centre.y = ZvFunc::top().y - picture.height / 2;
    else if (down == Placement::rightOrBottom)
        centre.y = ZvFunc::bottom().y + picture.height / 2;
    return centre;
}

Panel::Panel(Style style) : m_style(std::move(style)) {
    setSize({});
    if (m_style.touchPriority)
        enableTouch(*m_style.touchPriority);
    if (m_style.takesKeys)
        enableKeys();
}

Panel::~Panel() {
    if (!m_style.keepsPicture)
        ZvFunc::removeFromSharedTextureCache(m_style.picture);
}

void Panel::onEnter() {
    // Entering the tree again must not build the panel twice.
    if (m_pSpriteBackGround)
        return;
    if (auto* owner = dynamic_cast<Node*>(&HomeLink::of(this)))
        m_home = owner->weak_from_this();
    m_pSpriteBackGround =
        addChild(make<Sprite>(ZvFunc::addToSharedTextureCacheZV1(m_style.picture)), m_style.pictureDepth);
    const Point drop{0, m_nAlignY == Placement::centre ? m_style.drop : 0};
    const Point centre = placedCentre(m_pSpriteBackGround->size(), m_nAlignX, m_nAlignY) - drop;
    m_pSpriteBackGround->setPosition(centre.truncated());
    build();
    home().makeRoomForPanels();
    unfold(*this, guard(&Panel::actionFinished));
}

void Panel::closeZv(int tag) {
    // Set before the owner is told, so a handler that closes the panel again has no effect.
    if (std::exchange(m_closed, true))
        return;
    tellOwner(tag);
    // Fetched before the removal, which may destroy this panel; no member is touched afterwards.
    HomeLink& link = home();
    removeFromParent();
    link.makeRoomForPanels();
}

void Panel::tellOwner(int tag) const {
    if (m_onClose)
        m_onClose(tag);
}

void Panel::backKeyPressed() {
    if (!m_bMenuEnabled || m_bDialogOpen)
        return;
    setMenuEnabled(false);
    closeZv(Tag::closed);
}

HomeLink& Panel::home() const {
    // An expired home gives null here, and calls then go to the home that ignores them.
    auto* link = dynamic_cast<HomeLink*>(m_home.lock().get());
    return link ? *link : HomeLink::of(nullptr);
}

void Panel::send(Request request) {
    // Replaces any relogin handler that the caller has set.
    request.onRelogin = hold([this] { home().toRelogin(); });
    sendRequest(std::move(request));
}
