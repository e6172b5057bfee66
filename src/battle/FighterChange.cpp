// The comings and goings of a duel: the panel that changes the fighter, the farewell of the one who leaves,
// and the entrance of any newcomer, be it after a change or after a duel has ended.
#include "battle/ZvPkOne.h"

#include "army/RoleCard.h"
#include "core/Format.h"
#include "core/Pictures.h"
#include "engine/Random.h"

#include <utility>

namespace {

constexpr int firstSlotTag = 6000;
constexpr int cancelTag = 7000;
constexpr int farewellRows = 9; ///< of the battle talk table, from row 1

/// What a fighter's button shows, by tag.
enum Part { head = 9901, name, level, mp, hp };

// Adds fresh children under the Part tags without looking for old ones, so setChangeRoleList
// clears those first.
void describeFighter(MenuItem& button, const RoleV2& unit) {
    using ZvFunc::format;
    constexpr int nameSize = 20;
    // A current HP above 999 needs a fourth digit, so both HP and MP shrink from size 14 to 12.
    const int pointsSize = nameSize - (unit.m_nCurHp > 999 ? 8 : 6);
    // The offsets of the texts written by the lambda run left and down from this corner, hence
    // their negative numbers.
    const Point topRight = button.size().at(Anchor::topRight);
    const auto write = [&](Part part, const std::string& text, int size, Color ink, Point offset) {
        addLabel(button, {.text = text,
                          .size = size,
                          .color = ink,
                          .anchor = Anchor::topRight,
                          .at = topRight + offset,
                          .depth = 3,
                          .tag = part});
    };
    addSprite(button, {.picture = headPicture(unit),
                       .anchor = Anchor::topLeft,
                       .at = button.size().at(Anchor::topLeft),
                       .scale = 0.5f,
                       .depth = 2,
                       .tag = head});
    Label* label = addLabel(button, {.color = {255, 255, 204},
                                     .at = button.size().at(Anchor::bottom) + Point{0, 20},
                                     .depth = 3,
                                     .tag = name});
    setTextToFit(*label, unit.getName(), nameSize, {button.width() - 10, 0});
    write(level, format(Text::level, unit.level()), nameSize - 4, {255, 204, 153}, {-8, -10});
    write(mp, format("M%d/%d", unit.m_nCurMp, unit.m_nMaxMp), pointsSize, {153, 255, 204}, {-6, -30});
    write(hp, format("H%d/%d", unit.m_nCurHp, unit.m_nMaxHp), pointsSize, {204, 255, 255}, {-6, -50});
}

} // namespace

void ZvPkOne::openPanel(ChoicePanel& panel) {
    m_bPanelOpen = true;
    showSkillBtn(false);
    setProfileVisible(false);
    panel.setVisible(true);
}

// Brings back neither the profiles nor the skill buttons. Cancelling restores them itself, whereas
// after a choice they stay hidden until changeRoleEnding.
void ZvPkOne::closePanel(ChoicePanel& panel) {
    m_bPanelOpen = false;
    panel.setVisible(false);
}

void ZvPkOne::btnChangeRoleCancelCallback(ChoicePanel& panel) {
    closePanel(panel);
    setProfileVisible(true);
    showSkillBtn(true);
}

void ZvPkOne::initChangeRole() {
    // The cancel handler looks the panel up when it is pressed, not while it is being built, so it
    // may refer to the member that this very call fills.
    m_pChangePanel.emplace(*this,
                           ChoicePanel::Description{
                               .title = Text::changeFighterTitle,
                               .firstHeading = Text::fightSlotFirst,
                               .firstTag = firstSlotTag,
                               .cancelTag = cancelTag,
                               .depth = 7,
                               .onChoice = guard(&ZvPkOne::btnChangeRoleListCallback),
                               .onCancel = guard([this] { btnChangeRoleCancelCallback(*m_pChangePanel); })});
}

void ZvPkOne::toChangePlayer() {
    // Refilled before each opening, because HP, MP and the current fighter may have changed since
    // the last one.
    setChangeRoleList();
    openPanel(*m_pChangePanel);
}

void ZvPkOne::setChangeRoleList() {
    ZvFunc::loadSheet(Sheet::faces);
    for (const Combatant& fighter : m_aPlayers) {
        MenuItem& button = m_pChangePanel->button(fighter.slot);
        // Without this, each opening would stack another picture and set of labels on the button.
        // It also runs for a slot without a unit, which therefore stays blank.
        for (const Part part : {head, name, level, mp, hp})
            button.removeChildByTag(part);
        // Neither a fallen fighter nor the one already fighting can be chosen.
        button.setEnabled(fighter.isAlive() && &fighter != m_pPlayer);
        if (fighter.unit)
            describeFighter(button, *fighter.unit);
    }
}

void ZvPkOne::btnChangeRoleListCallback(int slot) {
    // The slot is only noted here, as the present fighter still has to walk off and say goodbye
    // before the change.
    m_nNextPlayerIdx = slot;
    closePanel(*m_pChangePanel);
    changePlayer();
}

// A fighter who has not left the starting point speaks its farewell at once; any other first walks
// back there.
void ZvPkOne::changePlayer() {
    if (isStillAtStart())
        sayGoodBye();
    else
        walkTo(*m_pPlayer, Spot::start, Cue::exit);
}

void ZvPkOne::setGoodByeMsg() {
    // The remainder is 0 to 8, so the row is 1 to 9.
    readTalk(1 + engine::nextRandom() % farewellRows);
}

void ZvPkOne::sayGoodBye() {
    // The line is drawn first, before talk is handed the player's text.
    setGoodByeMsg();
    talk(BattleState::farewell, *m_pPlayer, m_strPlayerTalk);
}

/// The newcomer takes the place of its side's unit, and greets.
void ZvPkOne::bringIn(Combatant& newcomer) {
    // The one who leaves must be hidden before the pointer below is replaced; the other way round,
    // the newcomer would be sent out instead.
    roleGetOut(facingOff(newcomer.side));
    (newcomer.side == Side::player ? m_pPlayer : m_pEnemy) = &newcomer;
    m_nPlayerIdx = m_pPlayer->slot;
    newcomer.initSkillArray();
    // A marker rather than a page number. CommandBar::show turns it into the real count, so a
    // fighter with 7 skills opens on page 2.
    newcomer.m_nSkillPage = Combatant::lastPage;
    updateProfileAll(newcomer.side);
    roleGetIn(newcomer);
    sayHello(newcomer);
}

/// Out of sight, the unit waits where it would enter.
void ZvPkOne::roleGetOut(Combatant& combatant) {
    combatant.unit->setVisible(false);
    combatant.unit->setPosition(pointOf(combatant.side, Spot::start));
}

void ZvPkOne::roleGetIn(Combatant& combatant) {
    combatant.unit->setVisible(true);
}

void ZvPkOne::sayHello(const Combatant& newcomer) {
    talk(BattleState::newcomerGreeting, newcomer, newcomer.openingLine);
}

// A newcomer on the enemy's side always walks in. A player's fighter who is still at the start
// skips the walk, and the change is concluded directly.
void ZvPkOne::moveToBattlePos() {
    if (isEnemyGone())
        walkTo(*m_pEnemy, Spot::battle, Cue::entrance);
    else if (isStillAtStart())
        changeRoleEnding(Side::player);
    else
        walkTo(*m_pPlayer, Spot::battle, Cue::entrance);
}

// Runs once the newcomer is in place, and tells a plain change from the end of a duel by
// m_nDuelEnd. That value is read and cleared in one step; if it stayed set, the next change of
// fighter would be taken for the end of a duel.
void ZvPkOne::changeRoleEnding(Side side) {
    // The count of tries belongs to one enemy, so a change on the player's side leaves it as it
    // is.
    if (side == Side::enemy)
        m_nSurrendTries = 0;
    setProfileVisible(true);
    // A change costs no turn, whereas the end of a duel ends its turn too.
    if (std::exchange(m_nDuelEnd, DuelEnd::none) == DuelEnd::none)
        showSkillBtn(true);
    else
        showTurnInfo();
}
