// What the home's three bars have in common: a stretched background, a placement that the owner sets before
// it adds the bar, a menu, and an owner who is told about its buttons. A bar lays itself out once, on entry.
#pragma once

#include "ui/Panel.h"

class Bar : public Layer {
public:
    void setAlignX(Placement placement) { m_nAlignX = placement; }
    void setAlignY(Placement placement) { m_nAlignY = placement; }
    /// The room to leave for the bar's toggle.
    void setLeftSpace(int points) { m_nLeftSpace = points; }
    void setCallbackFunc(TagHandler handler) { m_onButton = std::move(handler); }

    /// Does nothing for a bar that has no menu, or none yet.
    void setMenuEnable(bool enabled);
    Sprite* getSpriteBackGround() const { return m_pSpriteBackGround; }

protected:
    explicit Bar(const std::string& picture);

    virtual void layOut() = 0;
    /// Stretches the background across the screen, and returns the bar's top left point.
    Point stretchAcross();
    void sendMsgToParent(int tag);

    Placement m_nAlignX = Placement::leftOrTop;
    Placement m_nAlignY = Placement::leftOrTop;
    int m_nLeftSpace = 0;
    Sprite* m_pSpriteBackGround;
    Menu* m_pMenu = nullptr;

private:
    void onEnter() final;

    TagHandler m_onButton;
    bool m_laidOut = false;
};

/// The head bar and the foot bar, which show values under their titles.
class ValueBar : public Bar {
public:
    void setTitleColor(Color color);
    void setTextColor(Color color);

protected:
    static constexpr Color valueColor{102, 255, 255};

    struct Item {
        Label* title;
        Label* value;
    };

    explicit ValueBar(const std::string& picture);

    std::vector<Item> m_items;
};
