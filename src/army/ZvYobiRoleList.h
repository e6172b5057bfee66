// The list of the reserve: the roles that are in neither team, and live on the server alone. It shows them
// ten to a page, sorted by one of twelve keys. From a role's property panel the player has it join the
// fighting team or deletes it, and after either the list closes with Tag::done.
#pragma once

#include "army/RoleList.h"

class Pager;

class ZvYobiRoleList : public RoleList {
public:
    static constexpr int firstSortTag = 1000; ///< plus the number of the key

    explicit ZvYobiRoleList(std::string picture);
    /// Empties G_aRoleDataYobi, which holds the page on show.
    ~ZvYobiRoleList() override;

private:
    void build() override;
    void createSortBtn();
    void setMenuEnabled(bool enabled) override;

    void actionFinished() override { getHttpYobiData(1); }
    void getHttpYobiData(int page);
    void onHttpRequestCompletedData(int page, int total) override;
    void rolesFailed() override;
    void btnOrderbyClicked(int key);
    void showOrderText();

    void buttonPlayerList1Callback(int position) override;
    void popbuttonPlayerList1Callback(int position, int tag) override;
    void toJoinInFightTeam(const ZvRoleData& role);
    void joinFightTeamByNet(const ZvRoleData& role, int slot);
    void onHttpRequestCompletedJoinTeam(const ZvRoleData& role, int slot);
    void toDeleteRole(int roleId);
    void onHttpRequestCompletedDeleteRole(int roleId);

    Pager* m_pPager = nullptr;
    Label* m_pSortLabel = nullptr;
    int m_nOrderBtn = 0;
    int m_nOrderDir = 1; ///< 1 is highest first
};
