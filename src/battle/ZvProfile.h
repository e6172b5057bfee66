// The card in a top corner of a duel, which names the fighter or the enemy and shows how it is doing.
#pragma once

#include "ui/Panel.h"

class RoleV2;

class ZvProfile : public Layer {
public:
    enum class Line { name, hp, mp, level, speed, luck };

    explicit ZvProfile(const std::string& picture);

    /// Before the card is added.
    void setAlignX(Placement placement) { m_nAlignX = placement; }
    void setAlignY(Placement placement) { m_nAlignY = placement; }

    void setTextColor(Line line, Color color);
    void setContentText(Line line, const std::string& text);
    void editText(Line line, const std::string& text) { setContentText(line, text); }
    /// Writes all six lines.
    void describe(const RoleV2& unit);
    Sprite* getSpriteBackGround() const { return m_pSpriteBackGround; }

private:
    /// Makes the six labels, empty.
    void createTtf();
    void onEnter() override;

    Placement m_nAlignX = Placement::leftOrTop;
    Placement m_nAlignY = Placement::leftOrTop;
    Sprite* m_pSpriteBackGround;
    std::vector<Label*> m_lines;
};
