// The ore shop: one row of the five ores, of which the server sends only the prices. What it sells goes to
// the ore counters and the home's foot bar.
#pragma once

#include "model/ZvOre.h"
#include "shop/Shop.h"

class ZvOreShopV2 : public Shop {
public:
    explicit ZvOreShopV2(std::string picture);

private:
    void build() override;
    Request listRequest(int page) const override;
    int readDataToTempArray(const ReplyLine& reply) override;
    std::optional<OfferCard::Face> faceOf(int index) const override;
    void choose(int index, ZvInputNum& dialog) override;
    Request purchaseRequest() const override;
    void receive(const ReplyLine& reply) override;

    std::vector<ZvOre> m_aTempArray;
};
