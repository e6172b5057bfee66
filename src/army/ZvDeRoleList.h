// The list of the defence team, which it loads from the server, and the tactic by which that team picks its
// targets. The tactic can always be changed, the slots only by a player who keeps watch. It closes with
// Tag::done if another team was saved, and otherwise with Tag::closed.
#pragma once

#include "army/TeamList.h"

class ZvDeRoleList : public TeamList {
public:
    static constexpr int nextTacticTag = 10;

    explicit ZvDeRoleList(std::string picture);

private:
    void build() override;
    void actionFinished() override;
    void onHttpRequestCompletedData(int page, int total) override;
    void showRole(int slot) override;
    void openRole(int slot) override;
    bool chkCanDoByMen() override;
    void okPressed() override;
    void getHttpSaveDefTeam();
    void onHttpRequestCompletedSaveDefTeam();
    void toNextTactics();
    void showTactics();

    Arrangement m_nOrgFighter = nobody; ///< as loaded
    int m_nDefTactics;
    // What the save that is under way carries.
    bool m_bTeamChanged = false;
    bool m_bTacticsChanged = false;
    Label* m_pTacticLabel = nullptr;
};
