#include "engine/Menu.h"

#include "engine/Director.h"

namespace engine {

MenuItem::MenuItem(TagHandler handler) : m_handler(std::move(handler)) {
    setAnchor(Anchor::centre);
}

bool MenuItem::isUsable() const {
    if (const auto* toggle = dynamic_cast<const MenuItem*>(parent()))
        return m_enabled && toggle->isUsable();
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return m_enabled && menu && menu->isEnabled();
}

void MenuItem::activate() {
    // A copy, because the handler may give the item another one.
    if (const TagHandler handler = m_handler)
        handler(tag());
}

MenuItemImage::MenuItemImage(const ButtonPictures& pictures, TagHandler handler)
    : MenuItem(std::move(handler)) {
    setPictures(pictures);
}

void MenuItemImage::setPictures(const ButtonPictures& pictures) {
    const TextureCache& cache = director().textures();
    m_normal = cache.get(pictures.normal);
    m_pressed = pictures.pressed.empty() ? m_normal : cache.get(pictures.pressed);
    m_disabled = pictures.disabled.empty() ? m_normal : cache.get(pictures.disabled);
    setSize(m_normal.size());
}

void MenuItemImage::draw(const Canvas& canvas) const {
    if (const Texture& face = !isEnabled() ? m_disabled : isSelected() ? m_pressed : m_normal)
        canvas.add({{}, face.size()}, DrawPicture{face.bitmap, face.area});
}

MenuItemSprite::MenuItemSprite(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> pressed,
                               std::shared_ptr<Sprite> disabled, TagHandler handler)
    : MenuItem(std::move(handler)), m_normal(addFace(std::move(normal))),
      m_pressed(pressed ? addFace(std::move(pressed)) : m_normal),
      m_disabled(disabled ? addFace(std::move(disabled)) : m_normal) {
    setSize(m_normal->size());
    showFace();
}

Sprite* MenuItemSprite::addFace(std::shared_ptr<Sprite> sprite) {
    sprite->setAnchor(Anchor::bottomLeft);
    return addChild(std::move(sprite), -1);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showFace();
}

void MenuItemSprite::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    showFace();
}

void MenuItemSprite::showFace() {
    const Sprite* shown = !isEnabled() ? m_disabled : isSelected() ? m_pressed : m_normal;
    for (Sprite* face : {m_normal, m_pressed, m_disabled})
        face->setVisible(face == shown);
}

MenuItemToggle::MenuItemToggle(const std::vector<std::shared_ptr<MenuItem>>& items, TagHandler handler)
    : MenuItem(std::move(handler)) {
    for (const auto& item : items) {
        item->setAnchor(Anchor::bottomLeft);
        m_items.push_back(addChild(item));
    }
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    const MenuItem* shown = m_items.at(index);
    m_index = index;
    setSize(shown->size());
    for (MenuItem* item : m_items)
        item->setVisible(item == shown);
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : m_items)
        item->setEnabled(enabled);
}

void MenuItemToggle::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    for (MenuItem* item : m_items)
        item->setSelected(selected);
}

void MenuItemToggle::activate() {
    setSelectedIndex((m_index + 1) % static_cast<int>(m_items.size()));
    MenuItem::activate();
}

Menu::Menu() {
    enableTouch(menuPriority);
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> items;
    for (const auto& child : children())
        if (auto* item = dynamic_cast<MenuItem*>(child.get()))
            items.push_back(item);
    return items;
}

/// Where items overlap, the one that is drawn on top.
std::shared_ptr<MenuItem> Menu::itemAt(Point point) const {
    if (!m_enabled || !isShown())
        return nullptr;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->hits(point))
            return item;
    }
    return nullptr;
}

void Menu::select(const std::shared_ptr<MenuItem>& item) {
    if (const auto before = m_selected.lock())
        before->setSelected(false);
    if (item)
        item->setSelected(true);
    m_selected = item;
}

bool Menu::onTouchBegan(Point point) {
    select(itemAt(point));
    return !m_selected.expired();
}

void Menu::onTouchMoved(Point point) {
    select(itemAt(point));
}

void Menu::onTouchEnded(Point point) {
    // Looked up again: the menu may have been switched off while the finger was down.
    const auto item = itemAt(point);
    const bool pressed = item && item->isSelected();
    select(nullptr);
    if (pressed)
        item->activate();
}

void Menu::onTouchCancelled() {
    select(nullptr);
}

void Menu::onExit() {
    select(nullptr);
}

} // namespace engine
