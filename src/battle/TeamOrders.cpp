// The orders of a team battle: fighter by fighter, the player picks a skill and then a target, and may go
// back.
#include "battle/ZvPkAll.h"

#include "core/Anchors.h"
#include "core/Format.h"

namespace {

constexpr int menuDepth = 20;
constexpr int backTag = 1;
// A target button's tag is this number plus the enemy's slot, and selectedAttackTarget subtracts
// it again, so 6003 means slot 3.
constexpr int firstTargetTag = 6000;
constexpr int windKind = 4; ///< whose spells reach anyone, which its prompts hint at

/// A target's mark tells how much of the damage would reach it.
ButtonPictures markPictures(int divisor) {
    // Any divisor other than 1 or 2 gets the mark for 4.
    const char* mark = divisor == 1   ? "targetmark.png"
                       : divisor == 2 ? "targetmark_2.png"
                                      : "targetmark_4.png";
    return {mark, "targetmark_d.png", "targetmark_d.png"};
}

} // namespace

// Makes the prompt and the two marks once, hidden. They must exist before beginChoice, since
// setOrderMsg uses them without a check.
void ZvPkAll::initOrderInfo() {
    const auto addHidden = [&](const char* picture) {
        Sprite* sprite = addSprite(*this, {.picture = picture, .depth = markDepth});
        sprite->setVisible(false);
        return sprite;
    };
    m_pOrderFrame = addHidden("orderframe.png");
    m_pOrderFrame->setPosition(ZvFunc::topCenterDesion() - Point{0, m_pOrderFrame->height() / 2});
    m_pOrderLabel = addBannerLabel(*m_pOrderFrame);
    m_pActorMark = addHidden("pointframe_b.png");
    m_pTargetMark = addHidden("pointframe.png");
}

void ZvPkAll::createFuncMenu() {
    m_pFuncMenu = addMenu(*this, menuDepth);
    m_pFuncMenu->setVisible(false);
    addButton(*m_pFuncMenu, {.tag = backTag,
                             .anchor = Anchor::topLeft,
                             .at = ZvFunc::leftTop() + Point{30, -270},
                             .caption = {{.text = Text::cancel}},
                             .onPress = guard([this] { cancelTrick(false); })});
}

// Only enemies that stand at this moment get a button, so an empty slot has none. The full-damage
// picture is provisional: setAttackTarget picks the right one for each fighter before the menu is
// shown.
void ZvPkAll::createTargetMenu() {
    m_pTargetMenu = addMenu(*this, menuDepth);
    m_pTargetMenu->setVisible(false);
    for (const Combatant& enemy : m_aEnemies)
        if (enemy.isAlive())
            addButton(*m_pTargetMenu, {.pictures = markPictures(1),
                                       .tag = firstTargetTag + enemy.slot,
                                       .anchor = Anchor::top,
                                       .at = enemy.box().at(Anchor::top) - Point{0, 8},
                                       .onPress = guard(&ZvPkAll::selectedAttackTarget)});
}

void ZvPkAll::beginChoice() {
    showProfileBtn(true);
    askForSkill(m_aPlayers.getFirstLiveRole());
}

// Makes this slot the current fighter, whose target the next press on a mark will set. Hiding the
// target menu also matters to cancelTrick, which tells from it whether a skill or a target is
// being asked for.
void ZvPkAll::askForSkill(int slot) {
    m_nPlayerIdx = slot;
    m_pTargetMenu->setVisible(false);
    setOrderMsg(Text::orderSkill, Text::orderSkillWind);
    showSkillBtn(true);
}

// Speaks of the current fighter, so m_nPlayerIdx must be set first.
void ZvPkAll::setOrderMsg(Text prompt, Text windPrompt) {
    const Combatant& fighter = m_aPlayers[m_nPlayerIdx];
    const Text row = fighter.unit->kind() == windKind ? windPrompt : prompt;
    setBannerText(*m_pOrderLabel, ZvFunc::format(row, fighter.unit->getName()));
    m_pOrderFrame->setVisible(true);
    markUnit(*m_pActorMark, fighter);
}

void ZvPkAll::markUnit(Sprite& mark, const Combatant& combatant) {
    mark.setPosition(combatant.unit->getLeftBottomPos() + Point{20, 0});
    mark.setVisible(true);
}

// Runs once the current fighter's skill is chosen. The cancel button appears here, and askForSkill
// leaves it in sight, so that the next fighter's prompt can be backed out of as well.
void ZvPkAll::selectRoleTrick() {
    showSkillBtn(false);
    setAttackTarget();
    setOrderMsg(Text::orderTarget, Text::orderTargetWind);
    m_pFuncMenu->setVisible(true);
}

void ZvPkAll::setAttackTarget() {
    for (const Combatant& enemy : m_aEnemies) {
        // The lookup yields null for a slot that got no button, and such a slot is skipped.
        if (auto* mark = m_pTargetMenu->childByTag<engine::MenuItemImage>(firstTargetTag + enemy.slot)) {
            // Enemies that fell in an earlier turn still have their button, so it is hidden here.
            mark->setVisible(enemy.isAlive());
            mark->setPictures(markPictures(m_aPlayers[m_nPlayerIdx].divisorAgainst(enemy)));
        }
    }
    m_pTargetMenu->setVisible(true);
}

void ZvPkAll::selectedAttackTarget(int tag) {
    m_aPlayers[m_nPlayerIdx].m_nTarget = tag - firstTargetTag;
    // The search starts after the current slot and passes over the fallen: with slots 0, 2 and 3
    // alive, 2 follows 0. Once noSlot comes back, every living fighter has its orders.
    if (const int next = m_aPlayers.getFirstLiveRole(m_nPlayerIdx + 1); next != noSlot)
        return askForSkill(next);

    m_pTargetMenu->setVisible(false);
    m_pFuncMenu->setVisible(false);
    m_pOrderFrame->setVisible(false);
    showSkillBtn(false);
    showProfileBtn(false);
    // The enemies choose after the last order is given, and before startFight, which reads the
    // targets set here.
    setEnemyAttackSkill();
    startFight();
}

// With the target marks in sight, going back returns to the same fighter's skill; otherwise it
// returns to the living fighter before. The menu's state is read before askForSkill hides it.
// Earlier targets are not cleared but overwritten when the orders are given again.
void ZvPkAll::cancelTrick(bool restart) {
    if (restart)
        askForSkill(m_aPlayers.getFirstLiveRole());
    else
        askForSkill(m_pTargetMenu->isVisible() ? m_nPlayerIdx : m_aPlayers.getPreLiveRole(m_nPlayerIdx));
}
