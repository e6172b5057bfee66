/*
 * Shows the defence team in a working copy of its slots and sends the server only what the player
 * has altered. The request made in actionFinished() fills m_roles, and the handler of its answer
 * turns the records into slot positions, once as the loaded state and once as the state to edit.
 * On OK the edited slots are compared with the loaded ones, and the tactic on show with the stored
 * one. The two flags that result steer both the content of the save and the closing tag.
 */
#include "army/ZvDeRoleList.h"

#include "army/Layout.h"
#include "core/ZvEnv.h"
#include "model/Lists.h"

namespace {

constexpr int tacticCount = 9;
constexpr int tacticSize = 20;

// Holds for 0 to 8. The stored setting may lie outside that range, so the number is checked before
// it is used as an offset.
bool isTactic(int number) {
    return number >= 0 && number < tacticCount;
}

int savedTactic() {
    return shZvEvn.getIntegerForKey(EnvKey::tactic);
}

} // namespace

ZvDeRoleList::ZvDeRoleList(std::string picture)
    : TeamList(std::move(picture), G_aRoleDataDef, Text::askDefenderToReserve), m_nDefTactics(savedTactic()) {
}

void ZvDeRoleList::build() {
    const auto addWords = [this](const Wording& text, Color color, Point at) {
        return addLabel(*this, {.text = text,
                                .size = tacticSize,
                                .color = color,
                                .anchor = Anchor::left,
                                .at = at,
                                .depth = contentDepth});
    };
    const Label* title = buildTeam(Text::defenceTeamTitle, Anchor::left, leftTop(15, -25), 75);
    const Label* caption = addWords(Text::tacticCaption, {102, 255, 204}, rightOf(*title, 15));
    const MenuItem* button = addButton(*m_pMenu, {.pictures = Buttons::next,
                                                  .tag = nextTacticTag,
                                                  .anchor = Anchor::left,
                                                  .at = rightOf(*caption, 10),
                                                  .onPress = guard(&ZvDeRoleList::toNextTactics)});
    // The label has to exist before showTactics(), which dereferences it.
    m_pTacticLabel = addWords({}, {204, 255, 255}, rightOf(*button, 5));
    showTactics();
    setMenuEnabled(false);
}

void ZvDeRoleList::actionFinished() {
    getRoleListFromNet("zv_sh_deflist", {.team = TeamKind::defence}, m_roles);
}

void ZvDeRoleList::onHttpRequestCompletedData(int, int total) {
    // Emptied first, so that a slot for which no record arrives stays unoccupied.
    m_nOrgFighter = nobody;
    for (int index = 0; index < std::ssize(m_roles); ++index) {
        // The server counts places from 1 and the slots count from 0: a record with place 3 goes
        // into slot 2. If two records name the same place, the later one keeps it.
        const int place = m_roles[index][RoleKey::fightNo];
        if (m_roles[index][RoleKey::fightFlag] == TeamKind::defence && place >= 1 && place <= fightSlotCount)
            m_nOrgFighter[place - 1] = index;
    }
    // Both arrangements start equal, so okPressed() sees a team change only if the slots end up
    // different.
    m_nTempFighter = m_nOrgFighter;
    setPlayerList1();
    resume(total < 1 ? Text::defenceTeamEmpty : Wording{});
}

void ZvDeRoleList::showRole(int slot) {
    showAsUnit(slot, roleIn(slot));
}

// The slot must be occupied, for the record is dereferenced unchecked.
void ZvDeRoleList::openRole(int slot) {
    openProperty(slot, m_nTempFighter[slot], ZvPropertyV2::Type::defence, unitOf(*roleIn(slot)));
}

bool ZvDeRoleList::chkCanDoByMen() {
    if (ZvFunc::G_nFmMode == PlayMode::watch)
        return true;
    showNotice(Text::defenceNeedsWatch);
    return false;
}

void ZvDeRoleList::toNextTactics() {
    // After tactic 8 comes (8 + 1) % 9 = 0, and a number out of range also starts again at 0.
    m_nDefTactics = isTactic(m_nDefTactics) ? (m_nDefTactics + 1) % tacticCount : 0;
    showTactics();
}

void ZvDeRoleList::showTactics() {
    setText(*m_pTacticLabel, isTactic(m_nDefTactics) ? Text::tacticFirst + m_nDefTactics : Wording{});
}

void ZvDeRoleList::okPressed() {
    // Kept in members because the answer handler needs them after this method has returned.
    m_bTeamChanged = m_nTempFighter != m_nOrgFighter;
    m_bTacticsChanged = m_nDefTactics != savedTactic();
    if (m_bTeamChanged || m_bTacticsChanged)
        getHttpSaveDefTeam();
    else
        closeZv(Tag::closed);
}

void ZvDeRoleList::getHttpSaveDefTeam() {
    saveChangeByNet(m_bTeamChanged ? TeamKind::defence : none, m_bTeamChanged ? teamIdList() : "",
                    m_bTacticsChanged ? m_nDefTactics : none,
                    hold(&ZvDeRoleList::onHttpRequestCompletedSaveDefTeam));
}

void ZvDeRoleList::onHttpRequestCompletedSaveDefTeam() {
    // Stored only once the server has accepted it, so a failed save leaves the old tactic as the
    // one to compare with.
    if (m_bTacticsChanged)
        shZvEvn.setIntegerForKey(EnvKey::tactic, m_nDefTactics);
    closeZv(m_bTeamChanged ? Tag::done : Tag::closed);
}
