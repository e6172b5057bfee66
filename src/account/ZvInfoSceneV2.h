// The information centre: the server's news and its guide, a page at a time, and two tabs that open web
// pages. It closes with Tag::closed.
#pragma once

#include "account/MessagePanel.h"
#include "account/ScrollingText.h"

class ZvInfoSceneV2 : public MessagePanel {
public:
    enum Tab { newsTab = 8901, guideTab, websiteTab, helpTab };

    explicit ZvInfoSceneV2(std::string picture = "mg111.png");

private:
    void build() override;
    void menuCallback(int tab);
    /// A tab that shows one of the server's functions: it is lit from now on.
    void openTab(Tab tab, Function function);
    void showLoading() override;
    int showPage(const std::string& text, int total) override;
    void showFailure(const ReplyLine& reply) override;
    void showInfo(const Wording& title, const Wording& body);

    ScrollingText* m_pBody = nullptr;
};
