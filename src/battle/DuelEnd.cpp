// What follows a duel: its fame and experience, a level-up, and the next duel or the end of the battle.
#include "battle/ZvPkOne.h"

#include "core/Format.h"
#include "core/Sound.h"
#include "core/Tables.h"
#include "engine/Random.h"
#include "model/Lists.h"

using ZvFunc::format;

namespace {

constexpr int persuadedSound = 17;
constexpr int persuadedPercent = 150;

/// There are ten ways to word a win, and ten for a loss.
Text anyOfTen(Text first) {
    // Adds 0 to 9 to the first row, so the ten wordings must stand next to each other in Text.
    return first + engine::nextRandom() % 10;
}

// Call this after the level has risen, since the old level is worked back from the new one: a unit
// now at 12 that gained 2 is described as going from 10 to 12.
std::string levelUpText(const RoleV2& unit, int levels) {
    constexpr int wazaNameColumn = 1;
    // Both rows start with the same arguments; the longer one gets its extra values appended at
    // the end.
    const auto fill = [&](Text row, const auto&... more) {
        using enum Ability;
        const AbilityPoints& gain = unit.m_nLvUpGain;
        return format(row, unit.getName(), unit.level() - levels, unit.level(), gain[attack], gain[defence],
                      gain[farAttack], gain[farDefence], gain[ceAttack], gain[ceDefence], gain[speed],
                      gain[luck], more...);
    };
    if (!unit.m_nLastWazaUp)
        return fill(Text::levelUp);
    const Waza waza = *unit.m_nLastWazaUp;
    // The table's rows lie one above the enum's values, hence the added 1.
    return fill(Text::levelUpWithSpecial,
                ZvFunc::getTable(Table::wazas).get(static_cast<int>(waza) + 1, wazaNameColumn),
                unit.waza(waza));
}

/// The name of the first skill that the unit has now and lacked at the old level; empty if there is none.
std::string getNewSkill(const RoleV2& unit, int oldLevel) {
    for (const ZvSkill& skill : ZvSkill::ofPlayer(unit.skillKind(), unit.level()))
        if (skill.m_nMinLevel > oldLevel)
            return skill.getName();
    return {};
}

std::string outlookText(const RoleV2& unit) {
    if (unit.isFullLevel())
        return format(Text::atLevelCap, unit.getName());
    // After a lost duel no level-up is checked, so the experience may already reach the next
    // level. The floor of 1 keeps the text from naming zero or a negative amount. The subtraction
    // is done in 64 bits so that it cannot overflow.
    const auto lacking = std::int64_t{unit.GetLevelExp(unit.level() + 1)} - unit.exp();
    return format(Text::experienceToNextLevel, std::max<std::int64_t>(lacking, 1));
}

} // namespace

void ZvPkOne::endOnePk(DuelEnd how) {
    // Stored first, because settleDuel picks its branch by it.
    m_nDuelEnd = how;
    std::string words = settleDuel();
    // This has to follow settleDuel, which grants the experience that the check depends on.
    const int levels = isEnemyGone() ? m_pPlayer->unit->chkLevelUp() : 0;
    if (levels > 0)
        words += '^' + applyLevelUp(levels);
    // Written last, so that it measures from the level just reached.
    words += '^' + outlookText(*m_pPlayer->unit);
    showResult(BattleState::duelEndBox, words, levels > 0 ? BoxType::levelUp : BoxType::centred);
}

/// Gives the fighter its fame and experience, and returns the words for that.
std::string ZvPkOne::settleDuel() {
    RoleV2& fighter = *m_pPlayer->unit;
    RoleV2& enemy = *m_pEnemy->unit;
    int fame = m_pEnemy->m_nEnemyFame;
    int experience = m_pEnemy->m_nEnemyExp;
    Text row = Text::duelPersuaded;

    if (m_nDuelEnd == DuelEnd::enemyBeaten) {
        ZvFunc::playEff(enemy[RoleKey::sound2]);
        enemy.knee();
        row = anyOfTen(Text::duelWonFirst);
    } else if (m_nDuelEnd == DuelEnd::persuaded) {
        ZvFunc::playEff(persuadedSound);
        fame = percentOf(fame, persuadedPercent);
        experience = percentOf(experience, persuadedPercent);
    } else {
        ZvFunc::playEff(enemy[RoleKey::sound1]);
        fighter.knee();
        // A loss costs a quarter of the enemy's fame and still teaches a tenth of its experience:
        // 40 of each become 10 and 4.
        fame /= 4;
        experience /= 10;
        row = anyOfTen(Text::duelLostFirst);
    }

    // Division may have brought the fame down to 0, so it is raised to 1. A loser then pays no
    // more than it has: with 3 fame, a loss of 10 becomes 3, and with none it becomes 0.
    fame = std::max(fame, 1);
    if (!isEnemyGone())
        fame = std::min(fame, std::max(fighter.fame(), 0));
    fighter.plusMingSheng(isEnemyGone() ? fame : -fame);
    // The text reports what plusExp returns, or 0 at full level, where it is not called.
    const int gained = fighter.isFullLevel() ? 0 : fighter.plusExp(experience, true);
    return format(row, fighter.getName(), enemy.getName(), m_nTurn, fighter.getName(), gained, fame);
}

/// Returns the words for it.
std::string ZvPkOne::applyLevelUp(int levels) {
    RoleV2& fighter = *m_pPlayer->unit;
    if (m_pPlayer->isAlive()) {
        fighter.setAb(true);
        fighter.setSprite();
    }
    std::string words = levelUpText(fighter, levels);
    if (const std::string skill = getNewSkill(fighter, fighter.level() - levels); !skill.empty()) {
        words += format(Text::newSkill, skill);
        // The skill array is rebuilt so that the new skill is among the fighter's choices.
        m_pPlayer->initSkillArray();
    }
    updateProfileAll(Side::player);
    return words;
}

// Enemies come in slot order, starting after the one who left, while the player's side sends its
// first living fighter. The lack of a newcomer is checked before the turn limit, so removing the
// last enemy on the last turn still wins.
void ZvPkOne::setNewPk() {
    Combatant* newcomer = isEnemyGone()
                              ? recordAt(m_aEnemies, m_aEnemies.getFirstLiveRole(m_pEnemy->slot + 1))
                              : recordAt(m_aPlayers, m_aPlayers.getFirstLiveRole());
    if (!newcomer)
        return endBattle(isEnemyGone() ? Result::won : Result::lost);
    if (isLastTurn())
        return endBattle(Result::lost);
    // The profiles stay hidden during the entrance; changeRoleEnding shows them again.
    if (isEnemyGone())
        setProfileVisible(false);
    bringIn(*newcomer);
}
