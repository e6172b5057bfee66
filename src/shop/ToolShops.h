// The two shops that sell tools: the shrine for diamonds, and the town's tool shop for money.
#pragma once

#include "model/ZvTool.h"
#include "shop/Shop.h"

class ToolSeller : public Shop {
protected:
    /// The names and rows in which the two differ.
    struct Trade {
        GoodsKind goods;
        const char* listName;
        Text listPath;
        const char* buyName;
        Text buyPath;
        Text price;
        Text dialogTitle;
        Text bought;
    };

    ToolSeller(std::string picture, Description description, Trade trade)
        : Shop(std::move(picture), std::move(description)), m_trade(trade) {}

private:
    Request listRequest(int page) const override;
    int readDataToTempArray(const ReplyLine& reply) override;
    std::optional<OfferCard::Face> faceOf(int index) const override;
    void choose(int index, ZvInputNum& dialog) override;
    Request purchaseRequest() const override;
    void receive(const ReplyLine& reply) override;

    Trade m_trade;
    std::vector<ZvTool> m_aTempArray;
};

class ZvShopV2 : public ToolSeller {
public:
    explicit ZvShopV2(std::string picture);
};

class ZvToolShopV2 : public ToolSeller {
public:
    explicit ZvToolShopV2(std::string picture);
};
