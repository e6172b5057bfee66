// One side's buttons in a top corner of the team battle, laid out like its formation. Each tells how a unit
// is doing, and opens its property panel.
#pragma once

#include "battle/Combatant.h"
#include "ui/Widgets.h"

class InfoButtons {
public:
    /// Hidden at first. The team must outlive the buttons.
    InfoButtons(Node& battle, const Team& team, const std::function<void(const Combatant&)>& onPress);

    /// Shows the buttons of those who stand, with the HP and MP that they have now.
    void show();
    void hide() { m_pMenu->setVisible(false); }

private:
    const Team& m_team;
    Menu* m_pMenu;
};
