// The box of four buttons that opens beside a resident of the map. A press is reported with the use flag that
// says whose list it was, and removes the box; there is no other way out.
#pragma once

#include "ui/Widgets.h"

class ZvBtnList : public Layer {
public:
    enum Button { service = 9901, tip, fight, close };
    using Handler = std::function<void(int useFlag, int tag)>;

    explicit ZvBtnList(const std::string& picture);

    // Before the box is added.

    void setRoleSize(Rect role) { m_role = role; }
    void setWinWidth(int points) { m_nWinWidth = points; }
    void setWinHeight(int points) { m_nWinHeight = points; }
    void setUseFlag(int useFlag) { m_nUseFlag = useFlag; }
    void setCallbackFunc(Handler handler) { m_onButton = std::move(handler); }

    void sendMsgToParent(int tag);
    Sprite* getSpriteBackGround() const { return m_pSpriteBackGround; }

private:
    void onEnter() override;
    void placeBackground();
    void createMenu();

    Sprite* m_pSpriteBackGround;
    Menu* m_pMenu = nullptr;
    Rect m_role;
    int m_nWinWidth = 0;
    int m_nWinHeight = 0;
    int m_nUseFlag = 0;
    Handler m_onButton;
};
