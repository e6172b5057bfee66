// The camp's log: who has raided the army, five entries a page. Beside an entry the player can read the
// message that the raider left, or take revenge. A revenge is prepared in the home, and the panel then closes
// with Tag::followUp; otherwise it closes with Tag::closed.
#pragma once

#include "account/EventRecord.h"
#include "account/MessagePanel.h"
#include "ui/StatusLine.h"

#include <array>

class ZvMyInfoSceneV2 : public MessagePanel {
public:
    /// Both buttons of a row have this tag plus the row's number.
    static constexpr int firstRowTag = 9000;

    explicit ZvMyInfoSceneV2(std::string picture = "mg113.png");

private:
    struct Row {
        Label* line;
        MenuItem* read;
        MenuItem* revenge;
    };

    void build() override;
    void setMenuEnabled(bool enabled) override;
    void showStatus(const Wording& words) { m_pStatusLabel->show(words, roomFor(*m_pStatusLabel)); }
    void showLoading() override;
    int showPage(const std::string& text, int total) override;
    void showFailure(const ReplyLine& reply) override;
    void clearInfo();
    void showInfo();

    const EventRecord& recordOf(int rowTag) const { return m_records.at(rowTag - firstRowTag); }
    void btnDetailCallback(int rowTag);
    /// True in the play mode that may not raid.
    bool chkCanDoByWomen() const { return ZvFunc::G_nFmMode == PlayMode::watch; }
    void showNoExeByWomen(Text reason);
    void showRevengeInfo(const EventRecord& record);
    void popShowRevengeInfoCallback(int answer, const EventRecord& record, int heads, int cost);
    void btnUserMsgCallback(int rowTag);
    void getHttpShowUserMsg(const EventRecord& record);
    void onHttpRequestCompletedShowUserMsg(const ReplyLine& reply);
    void dialogClosed();

    StatusLine* m_pStatusLabel = nullptr;
    Menu* m_pRowMenu = nullptr;
    std::array<Row, perPage> m_rows{};
    /// Of the last page that had a text.
    std::vector<EventRecord> m_records;
};
