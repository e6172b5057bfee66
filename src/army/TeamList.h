// A team of five, as the fighting-team list and the defence list edit it. A role can be moved along the
// slots, round from one end to the other, or sent to the reserve. All of that changes only the arrangement
// held here, until OK saves it.
#pragma once

#include "army/RoleList.h"

class TeamList : public RoleList {
public:
    // Plus the slot.
    static constexpr int firstPreviousTag = 7100;
    static constexpr int firstToReserveTag = 7200;
    static constexpr int firstNextTag = 7300;

protected:
    /// For each slot an index into the team's records, or `none`.
    using Arrangement = std::array<int, fightSlotCount>;
    static constexpr Arrangement nobody{none, none, none, none, none};

    TeamList(std::string picture, std::vector<ZvRoleData>& roles, Text toReserveQuestion);

    /// Builds the panel with blank slots, `slotsTop` points under its upper edge. Returns the title.
    Label* buildTeam(Text title, Point anchor, Point at, float slotsTop);
    void setPlayerList1();
    void setListBtn1(int slot);
    ZvRoleData* roleIn(int slot) const;
    /// The identifiers of the slots' roles, joined by "#".
    std::string teamIdList() const;
    void saveChangeByNet(int team, const std::string& ids, int tactic, ReplyHandler onSaved);

    virtual void showRole(int slot) = 0;
    virtual void openRole(int slot) = 0;
    virtual void okPressed() = 0;
    /// Whether the slots may be touched. If not, it has told the player why.
    virtual bool chkCanDoByMen() { return true; }

    std::vector<ZvRoleData>& m_roles;
    Arrangement m_nTempFighter = nobody;

private:
    void createPlayerList1(float top);
    void buttonPlayerList1Callback(int slot) override;
    void setListBtn1Enable(int slot, bool enabled);
    /// The identifier of the slot's role, or `none`.
    int getRoleIDFromTempMem(int slot) const;
    void changeRolePosList1(int slot, int step);
    void btnToYobiClicked(int slot);
    void removeRoleFromTeam(int slot);

    Text m_toReserveQuestion;
    std::array<std::array<MenuItem*, 3>, fightSlotCount> m_moveButtons{};
};
