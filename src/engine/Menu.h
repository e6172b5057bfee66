// Buttons. A menu is a layer whose children are its items: it follows a touch across them and activates
// the one that the finger is lifted from. A menu that is disabled or not shown takes nothing.
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine {

class MenuItem : public Node {
public:
    /// Anchored at its centre. The handler is told the item's tag.
    explicit MenuItem(TagHandler handler);

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    /// True while a finger is on it.
    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }
    /// True if both the item and its menu are enabled.
    bool isUsable() const;
    void setHandler(TagHandler handler) { m_handler = std::move(handler); }
    virtual void activate();
    /// The name of the picture that the item shows at rest.
    virtual std::string picture() const = 0;

private:
    TagHandler m_handler;
    bool m_enabled = true;
    bool m_selected = false;
};

/// The names of a button's pictures in the texture cache. An empty name stands for the normal picture.
struct ButtonPictures {
    std::string normal;
    std::string pressed;
    std::string disabled;
};

/// An item with a picture for each of its states, as large as the normal one.
class MenuItemImage : public MenuItem {
public:
    MenuItemImage(const ButtonPictures& pictures, TagHandler handler);

    void setPictures(const ButtonPictures& pictures);
    std::string picture() const override { return m_normal.name; }

protected:
    void draw(const Canvas& canvas) const override;

private:
    Texture m_normal, m_pressed, m_disabled;
};

/// An item that shows one of up to three sprites, which become its children.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(std::shared_ptr<Sprite> normal, std::shared_ptr<Sprite> pressed,
                   std::shared_ptr<Sprite> disabled, TagHandler handler);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    std::string picture() const override { return m_normal->texture().name; }

private:
    Sprite* addFace(std::shared_ptr<Sprite> sprite);
    void showFace();

    Sprite* m_normal;
    Sprite* m_pressed;
    Sprite* m_disabled;
};

/// An item that shows one of several items, and moves on to the next before it calls its handler.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(const std::vector<std::shared_ptr<MenuItem>>& items, TagHandler handler);

    int selectedIndex() const { return m_index; }
    void setSelectedIndex(int index);
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void activate() override;
    std::string picture() const override { return m_items[m_index]->picture(); }

private:
    std::vector<MenuItem*> m_items;
    int m_index = 0;
};

class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    std::vector<MenuItem*> items() const;

protected:
    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;
    void onTouchEnded(Point point) override;
    void onTouchCancelled() override;
    void onExit() override;

private:
    std::shared_ptr<MenuItem> itemAt(Point point) const;
    void select(const std::shared_ptr<MenuItem>& item);

    bool m_enabled = true;
    std::weak_ptr<MenuItem> m_selected;
};

} // namespace engine
