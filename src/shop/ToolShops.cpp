/*
 * Sets up two shops that differ in their data alone. Each constructor gives ToolSeller a
 * description of the panel and a trade record with its request names, paths and texts, and
 * ToolSeller supplies the steps that Shop leaves open. The chosen identifier travels from choose()
 * to purchaseRequest() in the global offerId slot, so choose() has to run first.
 */
#include "shop/ToolShops.h"

#include "core/Format.h"
#include "model/Army.h"
#include "model/Lists.h"
#include "shop/Catalogue.h"

// Keeps the default layout, card look and touch priority, and charges diamonds.
ZvShopV2::ZvShopV2(std::string picture)
    : ToolSeller(std::move(picture),
                 {.title = Text::buildingShrine, .sheet = Sheet::tools, .currency = diamonds},
                 {.goods = GoodsKind::kami,
                  .listName = "zv_sh_kamilist",
                  .listPath = Text::pathKamiList,
                  .buyName = "zv_sh_buykami",
                  .buyPath = Text::pathKamiBuy,
                  .price = Text::kamiPrice,
                  .dialogTitle = Text::buildingShrine,
                  .bought = Text::kamiBought}) {}

ZvToolShopV2::ZvToolShopV2(std::string picture)
    : ToolSeller(std::move(picture),
                 {.title = Text::buildingToolShop,
                  .sheet = Sheet::tools,
                  .currency = money,
                  .touchPriority = 20,
                  .card = {.nameColor = {156, 245, 196}, .commentSize = 15}},
                 {.goods = GoodsKind::tool,
                  .listName = "zv_sh_toollist",
                  .listPath = Text::pathToolList,
                  .buyName = "zv_sh_buytools",
                  .buyPath = Text::pathToolBuy,
                  .price = Text::toolPrice,
                  .dialogTitle = Text::buyToolTitle,
                  .bought = Text::toolBought}) {}

Request ToolSeller::listRequest(int page) const {
    // The comparison decides the diamond flag of the request: 1 for kami, 0 for tools.
    return Catalogue::request(m_trade.listName, m_trade.listPath, page, m_trade.goods == GoodsKind::kami);
}

int ToolSeller::readDataToTempArray(const ReplyLine& reply) {
    m_aTempArray = Catalogue::readOffers<ZvTool>(reply);
    // This is the size of the whole catalogue, not of the page: with 23 offers and 10 of them
    // read, the pager gets 23.
    return reply.number(Catalogue::total);
}

std::optional<OfferCard::Face> ToolSeller::faceOf(int index) const {
    // An index past the page's offers gives no record, which leaves the card empty and disabled.
    const ZvTool* tool = recordAt(m_aTempArray, index);
    if (!tool)
        return std::nullopt;
    return {{tool->getName(), tool->getImage(), ZvFunc::format(m_trade.price, tool->m_nToolPrice),
             tool->getCommentS()}};
}

void ToolSeller::choose(int index, ZvInputNum& dialog) {
    // The index is not checked here. It relies on a card without an offer being impossible to
    // press.
    const ZvTool& tool = m_aTempArray[index];
    ZvFunc::setGString(TextSlot::offerId, tool.getId());
    dialog.setTitleNo(m_trade.dialogTitle);
    dialog.setKindFlag(m_trade.goods);
    dialog.setPrice(tool.m_nToolPrice);
    // A flag of 1 limits the purchase to one; any other value allows up to 99.
    dialog.setMaxNum(tool.m_nSingleFlag == 1 ? 1 : mostAtOnce);
    dialog.setGoodId(tool.getId());
    dialog.setGoodName(tool.getName());
    dialog.setGoodComment(tool.getCommentD());
}

Request ToolSeller::purchaseRequest() const {
    // Offer and quantity come from global slots, not from the chosen record, so both must be set
    // before the request is built.
    return {.name = m_trade.buyName,
            .path = m_trade.buyPath,
            .line = RequestLine::sessionHead().add(
                TextSlot::offerId, ZvFunc::getTotalExpFromKey(), ZvFunc::getMaxDiffExpFromKey(),
                Slot::languageCode, Slot::buyQuantity, TextSlot::deviceSerial, ZvFunc::G_nFmMode),
            .minFields = 5};
}

void ToolSeller::receive(const ReplyLine& reply) {
    // The name comes from the reply but the quantity from its slot, which must therefore keep its
    // value until the reply is in.
    finishWith(ZvFunc::format(m_trade.bought, reply.text(Catalogue::boughtField),
                              ZvFunc::getGInt(Slot::buyQuantity)));
}
