// The strip along the bottom of a battle: five buttons with a page of a fighter's skills, and the six small
// command buttons beside them. Its nodes are the battle's children, and show and hide together.
#pragma once

#include "battle/Combatant.h"
#include "ui/Widgets.h"

class CommandBar {
public:
    /// Without a handler the button is disabled.
    struct Command {
        Text caption;
        TagHandler onPress;
    };

    struct Description {
        /// Called once the pressed skill has become the fighter's choice.
        std::function<void()> onSkill;
        Command topLeft;
        Command topRight;
        TagHandler onChange;
        TagHandler onPersuade;
        TagHandler onFlee;
        /// Whether the power of a skill turns red while it costs too much.
        bool warnsInRed = false;
        int lift = 0; ///< added to each depth
    };

    CommandBar(Node& battle, Description description);
    CommandBar(const CommandBar&) = delete;

    /// Shows the page of skills that the fighter is on.
    void show(Combatant& fighter);
    void hide() { setVisible(false); }
    Menu* getMenuButton() const { return m_pMenuButton; }

private:
    static constexpr int skillsAPage = 5;

    void createMenu();
    void createBtn();
    void setVisible(bool visible);
    int pageCount() const;
    int skillIndex(int button) const;
    void setSkillToBtn();
    void describeSkill(MenuItem& button, int index);
    /// The page button: turns to the next page of skills, or back to the first.
    void menuCallback3();

    const Description m_description;
    Sprite* m_pStrip;
    Menu* m_pMenuButton;
    Menu* m_pMainMenu;
    MenuItem* m_pPageButton = nullptr;
    Combatant* m_pFighter = nullptr;
};
