// A turn of the team battle once the orders are given: every unit that stands strikes once, the fastest
// first.
#include "battle/ZvPkAll.h"

void ZvPkAll::setEnemyAttackSkill() {
    for (Combatant& enemy : m_aEnemies)
        if (enemy.isAlive())
            setOneEnemyAttackSkill(enemy);
}

// The target does not depend on which enemy asks, only on the band's tactics and the fighters'
// present state.
void ZvPkAll::setOneEnemyAttackSkill(Combatant& enemy) {
    enemy.m_nSkillSel = enemy.getEnemyAttackSkill(WhenUnusable::tryNextInOrder);
    enemy.m_nTarget = targetByTactics();
}

// Quarries are indexed by slot, so an empty slot keeps its default entry rather than closing the
// gap, and the result can serve as a slot. HP and stats are read afresh at each call, which lets
// preHalfAttack call it again in mid-turn.
int ZvPkAll::targetByTactics() const {
    std::array<Quarry, sideSlots> quarries;
    for (const Combatant& fighter : m_aPlayers) {
        if (!fighter.unit)
            continue;
        quarries[fighter.slot].hp = fighter.unit->m_nCurHp;
        for (const Stat stat : allOf<Stat>)
            quarries[fighter.slot].stats[stat] = fighter.unit->battleValue(stat);
    }
    return getTargetByTactics(m_boss.m_nTactics, quarries);
}

void ZvPkAll::startFight() {
    setFightOrder();
    m_nOrderPos = 0;
    preHalfAttack();
}

// The order is fixed for the whole turn. Units that fall later stay in the list, and continueFight
// passes over them.
void ZvPkAll::setFightOrder() {
    std::vector<AttackSpeed> entries;
    for (const Team* team : {&m_aPlayers, &m_aEnemies})
        for (const Combatant& combatant : *team)
            if (combatant.isAlive())
                entries.push_back(combatant.attackSpeed());
    m_aFightOrder = inActingOrder(std::move(entries));
}

Combatant& ZvPkAll::combatantOf(const AttackSpeed& entry) {
    return (entry.side == Side::player ? m_aPlayers : m_aEnemies)[entry.slot];
}

void ZvPkAll::preHalfAttack() {
    Combatant& actor = combatantOf(m_aFightOrder[m_nOrderPos]);
    // Set anew for each strike: in a team battle it tells whether the present striker is the
    // player's, not who opened the turn.
    m_bPlayerFirst = actor.side == Side::player;
    Team& foes = m_bPlayerFirst ? m_aEnemies : m_aPlayers;
    // The chosen target may have fallen to a faster unit. A fighter then turns to the first living
    // enemy, and an enemy asks its tactics again. Somebody is left to strike, because
    // continueFight ends the battle once a side is down.
    if (!foes[actor.m_nTarget].isAlive())
        actor.m_nTarget = m_bPlayerFirst ? foes.getFirstLiveRole() : targetByTactics();
    Combatant& target = foes[actor.m_nTarget];

    // The pair must be in place before the marks are set and the strike begins, as both work on
    // the striker and the struck.
    m_pPlayer = m_bPlayerFirst ? &actor : &target;
    m_pEnemy = m_bPlayerFirst ? &target : &actor;
    setPointFrameInBattle(true);
    startHalfAttack();
}

// markUnit makes a mark visible, so the visibility is set after it; the other way round, hiding
// would fail.
void ZvPkAll::setPointFrameInBattle(bool show) {
    markUnit(*m_pActorMark, striker());
    markUnit(*m_pTargetMark, struck());
    m_pActorMark->setVisible(show);
    m_pTargetMark->setVisible(show);
}

// A bonus of 20 gives the fighters 120 per cent and the enemies 80.
DamageScale ZvPkAll::damageScale() const {
    const std::int64_t bonus = m_nDamageBonus;
    return {.percent = 100 + (m_bPlayerFirst ? bonus : -bonus),
            .divisor = striker().divisorAgainst(struck())};
}

void ZvPkAll::practise(RoleV2& unit, Practice practice) {
    // Unlike a duel's, this practice is not among the gains that the report carries.
    addTo(unit[keyOf(practice)], 1);
}

// The beaten unit kneels and stays in sight until clearDeadRole at the end of the turn.
void ZvPkAll::damageNumberClosed() {
    if (!struck().isAlive())
        struck().unit->knee();
    continueFight();
}

void ZvPkAll::continueFight() {
    if (m_aPlayers.isAllDead())
        return endBattle(Result::lost);
    if (m_aEnemies.isAllDead())
        return endBattle(Result::won);
    // The position moves on before the test, past the unit that has just struck. When the list
    // runs out the turn is over, and after the last turn the player loses even with fighters
    // standing.
    while (++m_nOrderPos < m_aFightOrder.size())
        if (combatantOf(m_aFightOrder[m_nOrderPos]).isAlive())
            return preHalfAttack();
    if (isLastTurn())
        return endBattle(Result::lost);
    endTurn();
}

void ZvPkAll::endTurn() {
    setPointFrameInBattle(false);
    clearDeadRole();
    // The last two to meet regenerate here, and again with the turn box.
    autoBackHp();
    showTurnInfo();
}

// Walks the order rather than the teams: its entries all stood when the turn began, so each has a
// unit, and those without HP fell this turn.
void ZvPkAll::clearDeadRole() {
    for (const AttackSpeed& entry : m_aFightOrder)
        if (const Combatant& combatant = combatantOf(entry); !combatant.isAlive())
            combatant.unit->setVisible(false);
}
