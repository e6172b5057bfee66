// How a skill's type is named and coloured, on the cards of the property panel and the buttons of a battle.
#pragma once

#include "ui/Widgets.h"

struct SkillLook {
    Text name;
    Color ink;
};

SkillLook lookOfSkillType(int skillType);
