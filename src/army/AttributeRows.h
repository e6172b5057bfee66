// The upper left quarter of the property panel: a role's face and its sixteen attributes. The abilities are
// the role's own, with what its equipment adds written after them.
#pragma once

#include "model/RoleValues.h"
#include "ui/Widgets.h"

class RoleV2;

/// The first ten are numbered like Stat.
enum class Attribute {
    mp,
    attack,
    defence,
    farAttack,
    farDefence,
    ceAttack,
    ceDefence,
    speed,
    luck,
    hp,
    name,
    level,
    exp,
    fame,
    strongAgainst,
    resists,
    count
};

class AttributeRows : public Node {
public:
    /// The unit must outlive the rows. With `withCurrent`, HP and MP show what is left beside the maximum.
    AttributeRows(const RoleV2& role, Point leftTop, bool withCurrent);

    /// The tag of an attribute's value label.
    static int tagOf(Attribute attribute);

    /// A highlighted value turns red, and stays so.
    void reShowPlayerSingleInfo(Attribute attribute, bool highlight);
    /// The ten that equipment adds to.
    void reShowPlayerAblity();
    void reShowPlayerInfo();

private:
    void showHead();
    std::string valueText(Attribute attribute) const;
    std::string gaugeText(int current, int maximum) const;

    const RoleV2& m_role;
    bool m_withCurrent;
};
