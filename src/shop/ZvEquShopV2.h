// The forge. What it sells joins the army's equipment at once, under the identifiers that the server sends.
// If those do not fit the purchase it fetches all the equipment anew, and if that fails too it closes with
// Tag::failed, since the army's lists can no longer be trusted.
#pragma once

#include "shop/Shop.h"

class ZvEquShopV2 : public Shop {
public:
    explicit ZvEquShopV2(std::string picture);

private:
    Request listRequest(int page) const override;
    int readDataToTempArray(const ReplyLine& reply) override;
    std::optional<OfferCard::Face> faceOf(int index) const override;
    void choose(int index, ZvInputNum& dialog) override;
    Request purchaseRequest() const override;
    void receive(const ReplyLine& reply) override;

    /// Both return false if an item could not be added.
    bool addNewEquBat(const std::string& ids);
    bool addNewEqu(int eaid);
    void ansyEquInfo(std::string buyResult);

    std::vector<ZvEqu> m_aTempArray;
};
