// The rankings: ten armies a page, by their closeness to an element and, where the server allows it, by their
// trophies or their money. It closes with Tag::closed.
#pragma once

#include "account/RankCard.h"
#include "ui/Pager.h"
#include "ui/Panel.h"
#include "ui/StatusLine.h"

class ZvInfoRank : public Panel {
public:
    static constexpr int firstOrderTag = 1000;
    static constexpr int firstCardTag = 6000;

    explicit ZvInfoRank(std::string picture = "mg104.png");

private:
    static constexpr int perPage = 10;

    void build() override;
    void createTTF();
    void createMenu();
    void createCards();
    void actionFinished() override { getDataListFromNet(1); }
    void setMenuEnabled(bool enabled) override;
    /// Disables the sort button in force.
    void setOrderBtnEnable();
    void btnOrderbyClicked(int tag);
    int kind() const;
    void getDataListFromNet(int page);
    void getHttpData(int page);
    void onHttpRequestCompletedGetData(int page, const ReplyLine& reply);

    Label* m_pSubtitle = nullptr;
    StatusLine* m_pStatusLabel = nullptr;
    Menu* m_pMenu = nullptr;
    Menu* m_pCardMenu = nullptr;
    Pager* m_pPager = nullptr;
    std::array<RankCard*, perPage> m_cards{};
    int m_nOrderIndex; ///< of the sort button in force
};
