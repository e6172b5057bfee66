// The button that stands for one role in a list: its head, name, level, HP and MP, and the day it joined. A
// card without a role is blank and disabled.
#pragma once

#include "model/RoleValues.h"
#include "ui/Widgets.h"

/// The name of the role's head in the sheet of faces.
std::string headPicture(const RoleValues& role);

class RoleCard : public engine::MenuItemImage {
public:
    enum Part { headTag = 9901, nameTag, levelTag, hpTag, mpTag, dateTag };

    /// Anchored at its upper left corner.
    explicit RoleCard(TagHandler onPress);

    /// From a record or a unit.
    template <class Role>
    void show(const Role& role) {
        show(role, role.getName(), role.getRegDate(), {role.m_nCurHp, role.m_nMaxHp},
             {role.m_nCurMp, role.m_nMaxMp});
    }
    void clear();

private:
    struct Gauge {
        int current;
        int maximum;
    };

    void init() override;
    void show(const RoleValues& role, const std::string& name, const std::string& date, Gauge hp, Gauge mp);
    Label& label(Part part) const { return *childByTag<Label>(part); }
};
