// The list of the team that goes out to fight. It needs nothing from the server to open. Once the server has
// taken a new arrangement, the army's list holds that team alone and the fight slots point into it. It closes
// with Tag::done for OK, and otherwise with Tag::closed.
#pragma once

#include "army/TeamList.h"

class ZvRoleList : public TeamList {
public:
    explicit ZvRoleList(std::string picture);

private:
    void build() override;
    void showRole(int slot) override;
    void openRole(int slot) override;
    void popbuttonPlayerList1Callback(int slot, int tag) override;
    void okPressed() override;
    void getHttpSaveFightTeam();
    void onHttpRequestCompletedSaveFightTeam();
    void saveChangeMem();

    static Arrangement fightSlots();
    std::shared_ptr<PlayerV2> armyUnit(int slot) const;

    /// It stays set, for a save that seemed to fail may have been booked, and has to be undone by another.
    bool m_bChanged = false;
};
