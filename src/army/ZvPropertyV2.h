// The property panel of one role. Its left half shows the role's attributes and special abilities, and its
// right half one of five tabs, each a class of its own. It closes with Tag::closed, and for a role of the
// reserve also with Tag::done (join the team) or Tag::followUp (delete the role), which the owner carries
// out.
#pragma once

#include "ui/Panel.h"

#include <map>

class AttributeRows;
class PlayerV2;
class PropertyTab;

class ZvPropertyV2 : public Panel {
public:
    /// Who opened the panel, which decides what it offers.
    enum class Type { viewOnly = 0, defence = 1, reserve = 2, fightingTeam = 3 };
    enum class Tab { intro, tools, equipment, talents, skills, skillSetup };

    static constexpr int deleteTag = 10;
    static constexpr int tagOf(Tab tab) { return firstTabTag + static_cast<int>(tab); }

    ZvPropertyV2();

    // For the owner, before it adds the panel.

    Type type = Type::viewOnly;
    /// The panel keeps the unit alive.
    void setRole(std::shared_ptr<PlayerV2> role) { m_pRole = std::move(role); }

    // For the tabs.

    using Panel::frame, Panel::leftTop, Panel::rightTop, Panel::leftBottom, Panel::home, Panel::send;
    PlayerV2& role() const { return *m_pRole; }
    AttributeRows& attributes() const { return *m_attributes; }
    void setMainMenuEnableZV(bool enabled);
    /// The main menu and the special abilities.
    void setMenuEnabled(bool enabled) override;

    /// Something is open over the panel, so the next back key is not meant for the panel itself.
    bool m_bPopShowing = false;
    bool m_bKeyEnabled = true;

private:
    static constexpr int firstTabTag = 11;

    void build() override;
    void addHeading(Text heading, Color color, Point at);
    void showPlayerInfo();
    void showPlayerWaza();
    void createBtn();
    void createTabBtn();
    template <class TabClass>
    TabClass& addTab(Tab tab);

    bool isOffered(Tab tab) const;
    void setChangeBtnZV(Tab tab);
    void setChangeBtnEnableZV();
    void setWazaMenuEnableZV(bool enabled);
    /// Describes the special ability that was pressed.
    void buttonCallback(int waza);
    void buttonCallbackDelete();
    void popCallbackDelete(int answer);
    void backKeyPressed() override;

    std::shared_ptr<PlayerV2> m_pRole;
    AttributeRows* m_attributes = nullptr;
    Menu* m_pMenu = nullptr;
    Menu* m_pWazaMenu = nullptr;
    std::map<Tab, ChoiceButton*> m_pTabBtn;
    std::map<Tab, PropertyTab*> m_tabs;
    Tab m_nTabNow = Tab::skills;
};
