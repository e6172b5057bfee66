/*
 * Edits a copy of the global fight slots, taken in the constructor, so the team can be drawn
 * without a request. OK sends the arrangement if it differs from those slots. Only after the
 * server has accepted it does saveChangeMem() rewrite the army's list and the slots together,
 * since each slot holds an index into that list.
 */
#include "army/ZvRoleList.h"

#include "army/RoleCard.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

ZvRoleList::ZvRoleList(std::string picture) : TeamList(std::move(picture), G_aRoleData, Text::askToReserve) {
    m_nTempFighter = fightSlots();
}

TeamList::Arrangement ZvRoleList::fightSlots() {
    Arrangement slots;
    for (int slot = 0; slot < fightSlotCount; ++slot)
        slots[slot] = ZvFunc::G_getFighterID(slot);
    return slots;
}

void ZvRoleList::build() {
    const Text title =
        ZvFunc::G_nFmMode == PlayMode::campaign ? Text::fightingTeamTitle : Text::defenceTeamTitle;
    buildTeam(title, Anchor::topLeft, leftTop(15, -10), 63);
    setPlayerList1();
}

std::shared_ptr<PlayerV2> ZvRoleList::armyUnit(int slot) const {
    auto unit = make<PlayerV2>();
    unit->setDataPlayerFromMem(m_nTempFighter[slot], false);
    return unit;
}

void ZvRoleList::showRole(int slot) {
    // A negative maximum marks a record whose values have yet to be worked out, so this happens
    // before the card reads them.
    if (roleIn(slot)->m_nMaxHp < 0)
        armyUnit(slot)->savePlayerHpMp(true);
    m_cards[slot]->show(*roleIn(slot));
}

void ZvRoleList::openRole(int slot) {
    openProperty(slot, m_nTempFighter[slot], ZvPropertyV2::Type::fightingTeam, armyUnit(slot));
}

void ZvRoleList::popbuttonPlayerList1Callback(int slot, int) {
    // The card is redrawn only if a tool restored something while the panel was open.
    if (ZvFunc::getGInt(Slot::toolRestored) > 0)
        setListBtn1(slot);
    resume();
}

void ZvRoleList::okPressed() {
    m_bChanged = m_bChanged || m_nTempFighter != fightSlots();
    if (m_bChanged)
        getHttpSaveFightTeam();
    else
        closeZv(Tag::done);
}

void ZvRoleList::getHttpSaveFightTeam() {
    saveChangeByNet(TeamKind::fighting(), teamIdList(), none,
                    hold(&ZvRoleList::onHttpRequestCompletedSaveFightTeam));
}

void ZvRoleList::onHttpRequestCompletedSaveFightTeam() {
    saveChangeMem();
    closeZv(Tag::done);
}

// Drops the records outside the team and renumbers the rest. If slot 0 holds record 3 and slot 1
// record 0, record 0 becomes index 0 in slot 1 and record 3 becomes index 1 in slot 0.
void ZvRoleList::saveChangeMem() {
    // The records keep their order, so that the main role stays the first of the army.
    std::vector<ZvRoleData> team;
    ZvFunc::G_initFighterID();
    for (int index = 0; index < std::ssize(m_roles); ++index) {
        const auto slot = std::ranges::find(m_nTempFighter, index);
        if (slot == m_nTempFighter.end())
            continue;
        ZvFunc::G_setFighterID(static_cast<int>(slot - m_nTempFighter.begin()),
                               static_cast<int>(team.size()));
        team.push_back(std::move(m_roles[index]));
    }
    m_roles = std::move(team);
    // The old indices no longer fit the shortened list.
    m_nTempFighter = fightSlots();
}
