/*
 * Sells ores from a single row in which an ore's kind is its position in the server's price list.
 * readDataToTempArray() turns the prices into records, which feed the cards and the quantity
 * dialog. choose() stores the ore's id in a shared slot, and both purchaseRequest() and receive()
 * read it there with the quantity. The purchase reply's content is not used, so those slots must
 * stay unchanged until it has arrived.
 */
#include "shop/ZvOreShopV2.h"

#include "core/Format.h"
#include "core/StringUtil.h"
#include "core/Tables.h"
#include "model/Army.h"
#include "model/Lists.h"

namespace {

// Counts from zero: the fourth field, hence the minimum of 3 + 1 = 4.
constexpr int pricesField = 3;

} // namespace

ZvOreShopV2::ZvOreShopV2(std::string picture)
    : Shop(std::move(picture), {.title = Text::buildingOreShop,
                                .sheet = Sheet::ore,
                                .currency = money,
                                .layout = {.cards = oreKindCount,
                                           .firstCard = {15, -120},
                                           .cardGap = {2, 0},
                                           .title = {15, -10},
                                           .status = {12, 12},
                                           .closeButton = {-15, 12},
                                           .paged = false},
                                .card = {.nameColor = {156, 245, 196},
                                         .name = {Anchor::top, {0, -10}},
                                         .priceDrop = 38,
                                         .pictureScale = 1.2f,
                                         .pictureAnchor = Anchor::centre,
                                         .picture = {Anchor::centre, {0, 5}}}}) {}

void ZvOreShopV2::build() {
    // Runs first because the note below is placed from m_pLabelTitle. A title 80 wide puts the
    // note 90 to the right of the title's position.
    Shop::build();
    addLabel(*this, {.text = Text::oreShopNote,
                     .size = titleSize,
                     .color = {153, 255, 255},
                     .anchor = Anchor::topLeft,
                     .at = m_pLabelTitle->position() + Point{m_pLabelTitle->width() + 10, 0},
                     .depth = contentDepth});
}

// The page is ignored, since the row is not paged and the prices come in one reply.
Request ZvOreShopV2::listRequest(int) const {
    return {.name = "zv_sh_orelist",
            .path = Text::pathOreList,
            .line =
                RequestLine::sessionHead().add(ZvFunc::getTotalExpFromKey(), ZvFunc::getMaxDiffExpFromKey(),
                                               Slot::languageCode, TextSlot::deviceSerial, ZvFunc::G_nFmMode),
            .minFields = pricesField + 1,
            .emptyLastCounts = true}; // no prices: no ore for sale
}

int ZvOreShopV2::readDataToTempArray(const ReplyLine& reply) {
    const std::vector<int> prices = StringUtil::splitInts(reply.text(pricesField), '_');
    // Surplus prices are dropped, and a short list gives fewer cards. "50_0_70" makes kinds 0, 1
    // and 2, of which faceOf() shows kind 1 as sold out.
    const int count = std::min(static_cast<int>(prices.size()), oreKindCount);
    m_aTempArray.resize(count);
    for (int kind = 0; kind < count; ++kind)
        m_aTempArray[kind].setIdPrice(kind, 1, prices[kind]);
    return count;
}

std::optional<OfferCard::Face> ZvOreShopV2::faceOf(int index) const {
    const ZvOre* ore = recordAt(m_aTempArray, index);
    if (!ore)
        return std::nullopt;
    // A price below 1 keeps the card but marks the ore as not for sale.
    const bool forSale = ore->m_nOrePrice >= 1;
    return {{.name = ore->getName(),
             .picture = ore->getImage(),
             .price = ZvFunc::format(forSale ? Text::orePrice : Text::oreSoldOut, ore->m_nOrePrice),
             .forSale = forSale}};
}

void ZvOreShopV2::choose(int index, ZvInputNum& dialog) {
    const ZvOre& ore = m_aTempArray[index];
    ZvFunc::setGInt(Slot::oreId, ore.m_nOreId);
    dialog.setTitleNo(Text::buildingOreShop);
    dialog.setKindFlag(GoodsKind::ore);
    dialog.setPrice(ore.m_nOrePrice);
    dialog.setMaxNum(mostAtOnce);
    dialog.setGoodId(ore.getIdString());
    dialog.setGoodName(ore.getName());
    dialog.setGoodComment(ZvFunc::getDataEnv(Text::oreComment));
}

Request ZvOreShopV2::purchaseRequest() const {
    return {.name = "zv_sh_orebuy",
            .path = Text::pathOreBuy,
            .line = RequestLine::sessionHead().add(
                Slot::oreId, Slot::buyQuantity, ZvFunc::getTotalExpFromKey(), ZvFunc::getMaxDiffExpFromKey(),
                Slot::languageCode, TextSlot::deviceSerial, ZvFunc::G_nFmMode),
            .minFields = 3};
}

void ZvOreShopV2::receive(const ReplyLine&) {
    const int kind = ZvFunc::getGInt(Slot::oreId);
    const int quantity = ZvFunc::getGInt(Slot::buyQuantity);
    // The counter rises first, so that the foot bar is refreshed with the new amount.
    ZvFunc::G_plusOreNum(kind, quantity);
    home().resetFooter(kind);
    // The ore names are consecutive texts in the order of the kinds: kind 2 is named by
    // Text::oreFirst + 2.
    finishWith(ZvFunc::format(Text::oreBought, Text::oreFirst + kind, quantity));
}
