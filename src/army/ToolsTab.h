// The tools tab of the property panel. It shows the army's tools a page at a time, as the server sends them,
// and uses the one that the player picks on the panel's role.
#pragma once

#include "army/PropertyTab.h"
#include "model/Offer.h"

/// A kind of tool that the army owns, and how many.
struct OwnedTool : Offer {
    std::string id;
    bool fromShrine = false;
    int price = 0;
    int count = 0;
    bool singleUse = false; ///< only one may be used at a time

    /// From ten items joined by "_"; nothing if there are fewer.
    static std::optional<OwnedTool> read(std::string_view text);
};

class ToolsTab : public PropertyTab {
public:
    static constexpr int firstCardTag = 6001;

    using PropertyTab::PropertyTab;

    /// Builds the tab.
    void createToolList();
    void onChosen() override { getHttpMyTools(1); }

private:
    void setToolList(std::string_view list);
    void showStatus(const Wording& status);
    /// While it is busy the tab shows only that it is, and the panel's menus are off.
    void setBusy(bool busy);
    void setCardsEnabled(bool enabled);

    void getHttpMyTools(int page);
    void onHttpRequestCompletedMyTools(const ReplyLine& reply);
    void showList(int total, std::string_view list, const Wording& status);

    void buttonToolsListCallback(int cardTag);
    void showInputNumDia(const OwnedTool& tool);
    void popShowInputNumCallback(int answer);
    void getHttpUseTool();
    void onHttpRequestCompletedUseTool(const ReplyLine& reply);
    void showResult(const Wording& message, bool kindChanged = false);
    void popCallbackUsedTool(bool kindChanged);
    void resume();

    int m_nToolPage = 1;
    int m_nToolTotal = 0;
    std::array<std::optional<OwnedTool>, cardsPerPage> m_tools;
    Menu* m_pToolsMenu = nullptr;
    Pager* m_pager = nullptr;
    Label* m_pToolInfoLabel = nullptr;
};
