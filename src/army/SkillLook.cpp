/*
 * Maps a skill type to the name and colour it is shown with; a type without a case of its own
 * counts as a trick.
 */
#include "army/SkillLook.h"

#include "model/ZvSkill.h"

SkillLook lookOfSkillType(int skillType) {
    constexpr Color magicInk{153, 255, 153};
    switch (skillType) {
    case SkillType::close:
    case SkillType::merciful: return {Text::skillTypeMelee, Ink::white};
    case SkillType::far: return {Text::skillTypeRanged, {102, 255, 255}};
    case SkillType::ce: return {Text::skillTypeMagic, magicInk};
    default: return {Text::skillTypeTrick, magicInk};
    }
}
