/*
 * Edits a team as an array of indices into the records, one for each slot, with `none` for an
 * empty slot. The buttons under the cards swap two indices or clear one, and the cards touched are
 * then redrawn from the array. The records themselves are not changed here. Subclasses decide how
 * a role is drawn and opened and what OK does, and can use the joined identifiers and the save
 * request for it.
 */
#include "army/TeamList.h"

#include "army/RoleCard.h"
#include "model/Lists.h"
#include "model/RecordText.h"

// The records are held by reference, so they must outlive the list, and while it is open their
// order must not change, since the slots refer to them by index.
TeamList::TeamList(std::string picture, std::vector<ZvRoleData>& roles, Text toReserveQuestion)
    : RoleList(std::move(picture)), m_roles(roles), m_toReserveQuestion(toReserveQuestion) {}

Label* TeamList::buildTeam(Text title, Point anchor, Point at, float slotsTop) {
    Label* titleLabel = createTTF(title, anchor, at, leftBottom(15, 10));
    addMainButton(Text::ok, Tag::done, rightBottom(-10, 10), guard(&TeamList::okPressed));
    addMainButton(Text::cancel, Tag::closed, rightBottom(-80, 10), guard(&TeamList::closeZv));
    createPlayerList1(slotsTop);
    return titleLabel;
}

void TeamList::createPlayerList1(float top) {
    addCards(fightSlotCount, top);
    for (int slot = 0; slot < fightSlotCount; ++slot) {
        RoleCard& card = *m_cards[slot];
        addLabel(card, {.text = Text::fightSlotFirst + slot,
                        .size = 24,
                        .color = {255, 153, 51},
                        .anchor = Anchor::bottom,
                        .at = {card.width() / 2, card.height() + 3},
                        .depth = 2});

        // Makes one of the three buttons under a card. It starts disabled, and `setListBtn1`
        // enables it once the slot has a role.
        const auto addMove = [&](const ButtonPictures& pictures, int firstTag, Point anchor, float x,
                                 std::function<void()> action) {
            return addButton(*m_pSlotMenu, {.pictures = pictures,
                                            .tag = firstTag + slot,
                                            .anchor = anchor,
                                            .at = card.position() + Point{x, -card.height() - 2},
                                            .onPress = guard([this, action] {
                                                // The check comes first, so a refusal leaves both
                                                // the status and the arrangement as they were.
                                                if (!chkCanDoByMen())
                                                    return;
                                                showStatus({});
                                                action();
                                            }),
                                            .enabled = false});
        };
        m_moveButtons[slot] = {addMove(Buttons::previous, firstPreviousTag, Anchor::topLeft, 6,
                                       [this, slot] { changeRolePosList1(slot, -1); }),
                               addMove(buttonPictures("btncha"), firstToReserveTag, Anchor::top,
                                       card.width() / 2, [this, slot] { btnToYobiClicked(slot); }),
                               addMove(Buttons::next, firstNextTag, Anchor::topRight, card.width() - 6,
                                       [this, slot] { changeRolePosList1(slot, 1); })};
    }
}

ZvRoleData* TeamList::roleIn(int slot) const {
    return recordAt(m_roles, m_nTempFighter[slot]);
}

// Turns the slot's index into the role's identifier, which is what the server is sent; the index
// has meaning only here.
int TeamList::getRoleIDFromTempMem(int slot) const {
    const ZvRoleData* role = roleIn(slot);
    return role ? role->roleId() : none;
}

void TeamList::setPlayerList1() {
    for (int slot = 0; slot < fightSlotCount; ++slot)
        setListBtn1(slot);
}

// Has to follow each change to the slot's index, because the card and its buttons do not watch the
// array. An empty slot has no usable buttons, though a neighbour's role can still be moved into
// it.
void TeamList::setListBtn1(int slot) {
    const bool taken = roleIn(slot) != nullptr;
    if (taken)
        showRole(slot);
    else
        m_cards[slot]->clear();
    setListBtn1Enable(slot, taken);
}

void TeamList::setListBtn1Enable(int slot, bool enabled) {
    for (MenuItem* button : m_moveButtons[slot])
        button->setEnabled(enabled);
}

void TeamList::buttonPlayerList1Callback(int slot) {
    if (chkCanDoByMen() && roleIn(slot))
        openRole(slot);
}

void TeamList::changeRolePosList1(int slot, int step) {
    // Adding the slot count keeps the left side from going negative. With five slots, slot 0 and
    // step -1 give 4 % 5 = 4, and slot 4 and step 1 give 10 % 5 = 0.
    const int other = (slot + step + fightSlotCount) % fightSlotCount;
    // The two slots trade places, empty or not, and the others stay put, even when a role goes
    // round the end.
    std::swap(m_nTempFighter[slot], m_nTempFighter[other]);
    setListBtn1(slot);
    setListBtn1(other);
}

void TeamList::btnToYobiClicked(int slot) {
    // Identifiers up to `keeperRoleId` cannot be sent to the reserve; the player is told so and is
    // not asked.
    if (getRoleIDFromTempMem(slot) <= keeperRoleId) {
        showNotice(Text::mainRoleStays);
        return;
    }
    showNotice(m_toReserveQuestion, [this, slot] { removeRoleFromTeam(slot); });
}

void TeamList::removeRoleFromTeam(int slot) {
    // Clears the index alone: the record stays in `m_roles`, and the later slots do not close up.
    m_nTempFighter[slot] = none;
    setListBtn1(slot);
}

// An empty slot is written as `none` and not left out, so an item's position in the list is its
// slot.
std::string TeamList::teamIdList() const {
    std::vector<int> ids;
    for (int slot = 0; slot < fightSlotCount; ++slot)
        ids.push_back(getRoleIDFromTempMem(slot));
    return StringUtil::join(ids, recordSeparator);
}

// The request carries the whole team and not a change to it, so a repeat asks for the same
// arrangement.
void TeamList::saveChangeByNet(int team, const std::string& ids, int tactic, ReplyHandler onSaved) {
    exchange({.name = "zv_sh_saveteam",
              .path = Text::pathSaveTeam,
              .line = RequestLine::languageHead().add(team, ids, tactic).addDeviceTail(),
              .resend = true,
              .onSuccess = std::move(onSaved)});
}
