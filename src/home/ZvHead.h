// The bar along the top of the home: the army's two names, six of its values as the saved table holds them,
// and the button that raises its level.
#pragma once

#include "home/Bar.h"

class ZvHead : public ValueBar {
public:
    static constexpr int levelUpTag = 9901;

    explicit ZvHead(const std::string& picture) : ValueBar(picture) {}
    void init() override;

    /// Any number that is no item refreshes them all.
    void resetInfo(HeadItem item);
    void showRoleNum();
    void showVipDate(bool shown);
    void showVipDateAuto();

private:
    void layOut() override;
    Label* addName(Text title, Point at, Color color);
    void setTtfPos();
    Sprite* addFrameBehind(const Label& title);
    Item& itemOf(HeadItem item) { return m_items[static_cast<std::size_t>(item)]; }
    void showValue(HeadItem item, const std::string& value);
    void showName(Label* label, std::string_view key);

    Label* m_pArmyName = nullptr;
    Label* m_pHomeName = nullptr;
    Sprite* m_pVipFrame = nullptr;
    MenuItem* m_pBtnLevelUp = nullptr;
    float m_valueRoom = 0;
    float m_namesEnd = 0; ///< where the first column's frames begin
};
