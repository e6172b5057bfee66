// One side's buttons in a top corner of the team battle, laid out like its formation. Each tells how a unit
// is doing, and opens its property panel.
#pragma once

#include "battle/Combatant.h"
#include "ui/Widgets.h"

class InfoButtons {
public:
    /// Hidden at first. The team must outlive the buttons.
    InfoButtons(Node& battle, const Team& team, const std::function<void(const Combatant&)>& onPress);

    Menu& menu() const { return *m_pMenu; }
    /// Shows each unit's HP and MP, and hides the buttons of the fallen.
    void update();

private:
    const Team& m_team;
    Menu* m_pMenu;
};
