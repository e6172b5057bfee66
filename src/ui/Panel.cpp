#include "ui/Panel.h"

#include "core/Anchors.h"
#include "core/Pictures.h"

#include <utility>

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
    if (m_pSpriteBackGround)
        return;
    if (auto* owner = dynamic_cast<Node*>(&HomeLink::of(this)))
        m_home = owner->weak_from_this();
    m_pSpriteBackGround =
        addChild(make<Sprite>(ZvFunc::addToSharedTextureCacheZV1(m_style.picture)), m_style.pictureDepth);
    m_pSpriteBackGround->setPosition(centreFor(m_pSpriteBackGround->size()).truncated());
    build();
    unfold(*this, guard(&Panel::actionFinished));
}

Point Panel::centreFor(Size picture) const {
    Point centre = ZvFunc::center() - Point{0, m_style.drop};
    if (m_nAlignX == Placement::leftOrTop)
        centre.x = ZvFunc::left().x + picture.width / 2;
    else if (m_nAlignX == Placement::rightOrBottom)
        centre.x = ZvFunc::right().x - picture.width / 2;
    if (m_nAlignY == Placement::leftOrTop)
        centre.y = ZvFunc::top().y - picture.height / 2;
    else if (m_nAlignY == Placement::rightOrBottom)
        centre.y = ZvFunc::bottom().y + picture.height / 2;
    return centre;
}

void Panel::closeZv(int tag) {
    if (std::exchange(m_closed, true))
        return;
    tellOwner(tag);
    removeFromParent();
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
    auto* link = dynamic_cast<HomeLink*>(m_home.lock().get());
    return link ? *link : HomeLink::of(nullptr);
}

void Panel::send(Request request) {
    request.onRelogin = hold([this] { home().toRelogin(); });
    sendRequest(std::move(request));
}
