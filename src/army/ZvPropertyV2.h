// The property panel of one role. Its left half shows the role's attributes and special abilities, and its
// right half one of five tabs, each a class of its own. It closes with Tag::closed, and for a role of the
// reserve also with Tag::done (join the team) or Tag::followUp (delete the role), which the owner carries
// out.
#pragma once

#include "ui/Panel.h"

class PlayerV2;

class ZvPropertyV2 : public Panel {
public:
    /// Who opened the panel, which decides what it offers.
    enum class Type { viewOnly = 0, defence = 1, reserve = 2, fightingTeam = 3 };

    ZvPropertyV2();

    // For the owner, before it adds the panel. A list also leaves the role's position in
    // Slot::chosenRoleIndex.

    Type type = Type::viewOnly;
    /// The panel keeps the unit alive.
    void setRole(std::shared_ptr<PlayerV2> role) { m_pRole = std::move(role); }

private:
    void build() override;

    std::shared_ptr<PlayerV2> m_pRole;
};
