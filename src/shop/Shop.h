// What the four shops share: a page of offer cards that the server fills, the quantity dialog for the card
// that the player presses, and the purchase. Every exchange switches the menus off, is sent once more after a
// failure, and then gives up with a text in the status line. A subclass says what it sells and how it asks.
#pragma once

#include "core/Pictures.h"
#include "shop/OfferCard.h"
#include "ui/Pager.h"
#include "ui/StatusLine.h"
#include "ui/ZvInputNum.h"

class Shop : public Panel {
public:
    static constexpr int firstCardTag = 6000;

protected:
    struct Currency {
        std::string_view key; ///< in the saved table
        HeadItem headItem;
    };
    static const Currency money, diamonds;

    struct Layout {
        int cards = 10; ///< five to a row
        Point firstCard{13, -50};
        Size cardGap{3, 2};
        Point title{15, -15};
        Point status{18, 12};
        Point closeButton{-12, 8};
        bool paged = true;
    };

    struct Description {
        Text title;
        Sheet sheet;
        Currency currency;
        int touchPriority = engine::menuPriority;
        Layout layout;
        OfferCard::Look card;
    };

    Shop(std::string picture, Description description);

    /// The request for a page, without its handlers.
    virtual Request listRequest(int page) const = 0;
    /// Replaces the offers by those of the reply. Returns how many the whole catalogue has.
    virtual int readDataToTempArray(const ReplyLine& reply) = 0;
    /// What a card shows; nothing if the page has no offer for it.
    virtual std::optional<OfferCard::Face> faceOf(int index) const = 0;
    /// Notes the offer in its slots, and tells the dialog what it is about.
    virtual void choose(int index, ZvInputNum& dialog) = 0;
    /// The request that buys the chosen offer, without its handlers.
    virtual Request purchaseRequest() const = 0;
    /// Takes in the goods, when the balance has been booked. It leads to finishWith().
    virtual void receive(const ReplyLine& reply) = 0;

    void build() override;
    /// Sends the request with the menus off and the text in the status line.
    void exchange(Request request, Text waiting);
    /// Shows the text and gives the shop back to the player.
    void finishWith(const Wording& status);

    static constexpr int mostAtOnce = 99;
    static constexpr int titleSize = 22;
    static constexpr int contentDepth = 3;

    Label* m_pLabelTitle = nullptr;
    int m_nSelIndex = -1;

private:
    void createTTF();
    void createBtn();
    void createPlayerList2();
    void actionFinished() override { getDataListFromNet(1); }
    void setMenuEnabled(bool enabled) override;
    void showStatus(const Wording& words);
    void bookBalance(const ReplyLine& reply);

    void getDataListFromNet(int page);
    void onHttpRequestCompletedGetData(int page, const ReplyLine& reply);
    void setPlayerList2();
    void buttonList2Callback(int tag);
    void showInputNumDia();
    void popShowInputNumCallback(int tag);
    /// The steps of a purchase, whatever the goods.
    void toBuyTool();
    void getHttpToolBuy();
    void onHttpRequestCompletedToolBuy(const ReplyLine& reply);

    Description m_description;
    StatusLine* m_pLabelInfo = nullptr;
    Menu* m_pMenuClose = nullptr;
    Menu* m_pMenuList = nullptr;
    Pager* m_pPager = nullptr;
    std::vector<OfferCard> m_pListBtn;
};
