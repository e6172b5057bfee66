/*
 * Sells equipment page by page and turns a purchase into owned items without fetching the whole
 * list again. The choice travels through shared slots: choose() writes the id and level,
 * purchaseRequest() sends them, and receive() reads the quantity back. The new items are made from
 * the selected offer, so m_aTempArray and m_nSelIndex must still hold that offer when the reply
 * comes. If the ids do not fit, the equipment sync takes over and the shop finishes after it.
 */
#include "shop/ZvEquShopV2.h"

#include "core/Format.h"
#include "model/Army.h"
#include "model/Lists.h"
#include "shop/Catalogue.h"
#include "ui/EquipmentSync.h"

namespace {

// Counts from zero, so the purchase reply needs 5 + 1 = 6 fields to reach the ids.
constexpr int itemIdsField = 5;
constexpr int mostItemsAtOnce = 10;

} // namespace

ZvEquShopV2::ZvEquShopV2(std::string picture)
    : Shop(std::move(picture),
           {.title = Text::buildingForge,
            .sheet = Sheet::equipment,
            .currency = money,
            .card = {.pictures = {"rolelongbtnb.png", "rolelongbtnp.png", "rolelongbtnd.png"},
                     .nameSize = 19,
                     .nameColor = {255, 204, 51},
                     .priceSize = 19,
                     .priceDrop = 30,
                     .commentSize = 15,
                     .pictureScale = 0.9f,
                     .picture = {Anchor::top, {0, -30}}}}) {}

Request ZvEquShopV2::listRequest(int page) const {
    return Catalogue::request("zv_sh_equlist", Text::pathEquipmentList, page, false);
}

int ZvEquShopV2::readDataToTempArray(const ReplyLine& reply) {
    m_aTempArray = Catalogue::readOffers<ZvEqu>(reply);
    return reply.number(Catalogue::total);
}

std::optional<OfferCard::Face> ZvEquShopV2::faceOf(int index) const {
    const ZvEqu* offer = recordAt(m_aTempArray, index);
    if (!offer)
        return std::nullopt;
    return {{offer->getName(), offer->getImage(), ZvFunc::format(Text::coinAmount, (*offer)[OfferKey::price]),
             offer->getCommentS()}};
}

void ZvEquShopV2::choose(int index, ZvInputNum& dialog) {
    // Read without a bounds test, so the index must belong to an offer that faceOf() can show.
    const ZvEqu& offer = m_aTempArray[index];
    const std::string id = std::to_string(offer[OfferKey::masterId]);
    ZvFunc::setGString(TextSlot::offerId, id);
    ZvFunc::setGInt(Slot::offerLevel, offer[OfferKey::level]);
    dialog.setTitleNo(Text::buildingForge);
    dialog.setKindFlag(GoodsKind::equipment);
    dialog.setPrice(offer[OfferKey::price]);
    dialog.setMaxNum(mostItemsAtOnce);
    dialog.setGoodId(id);
    dialog.setGoodName(offer.getName());
    dialog.setGoodComment(offer.getCommentD());
    dialog.setEquData(offer);
}

Request ZvEquShopV2::purchaseRequest() const {
    return {.name = "zv_sh_buyequ",
            .path = Text::pathEquipmentBuy,
            .line = RequestLine::sessionHead().add(
                TextSlot::offerId, Slot::offerLevel, ZvFunc::getTotalExpFromKey(),
                ZvFunc::getMaxDiffExpFromKey(), Slot::languageCode, Slot::buyQuantity, TextSlot::deviceSerial,
                ZvFunc::G_nFmMode),
            .minFields = itemIdsField + 1,
            // A purchase whose items the server does not name is settled by the equipment sync.
            .emptyLastCounts = true};
}

void ZvEquShopV2::receive(const ReplyLine& reply) {
    std::string result = ZvFunc::format(Text::equipmentBought, reply.text(Catalogue::boughtField),
                                        ZvFunc::getGInt(Slot::buyQuantity));
    if (addNewEquBat(reply.text(itemIdsField)))
        finishWith(result);
    else
        ansyEquInfo(std::move(result));
}

bool ZvEquShopV2::addNewEquBat(const std::string& ids) {
    // For a quantity of 3, "41_42_43" passes the count and is added id by id, while "41_42"
    // returns false before anything is added. An id refused midway ends the loop, and the items
    // added before it stay in the list until the sync replaces it.
    const std::vector<int> eaids = StringUtil::splitInts(ids, '_');
    return std::ssize(eaids) == ZvFunc::getGInt(Slot::buyQuantity) &&
           std::ranges::all_of(eaids, [this](int eaid) { return addNewEqu(eaid); });
}

bool ZvEquShopV2::addNewEqu(int eaid) {
    const ZvEqu* offer = recordAt(m_aTempArray, m_nSelIndex);
    // -1 also stands for a missing offer, so the test below covers both, and offer is not null
    // once it has passed.
    const int master = offer ? ZvFunc::getEquMIndex((*offer)[OfferKey::masterId]) : -1;
    if (eaid <= 0 || master < 0) {
        ZvFunc::setGInt(Slot::equMasterLoaded, 0);
        return false;
    }
    ZvEquData& item = G_aEquData.emplace_back(offer->toOwnedItem());
    item[EquKey::id] = eaid;
    item.setEqIndex(master);
    return true;
}

void ZvEquShopV2::ansyEquInfo(std::string buyResult) {
    // No failure handler is given, because equipmentSync() itself shows a message and closes with
    // Tag::failed; finishWith() is then not reached.
    exchange(equipmentSync(*this, [this, buyResult] { finishWith(buyResult); }), Text::equipmentSyncing);
}
