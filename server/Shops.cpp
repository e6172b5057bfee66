// The four shops. The shrine ("kami") and the tool shop sell from the same table, for gems and for coins.
#include "model/ZvEqu.h"
#include "model/ZvTool.h"
#include "server/Equipment.h"
#include "server/Routes.h"
#include "server/Tools.h"

namespace server {
namespace {

constexpr std::size_t offersPerPage = 10;
// The most that the quantity dialog lets a player ask for.
constexpr int mostAtOnce = 99;
constexpr int mostEquipmentAtOnce = 10;

// What sets the two tool shops apart, as pointers to members, so that list and buy are written
// once: the price to read, the balance to report and the method that takes payment.
struct ToolShop {
    int Tool::*price;
    int Army::*balance;
    void (Call::*pay)(std::int64_t);
};
constexpr ToolShop shrine{&Tool::gems, &Army::gems, &Call::payGems};
constexpr ToolShop townShop{&Tool::coins, &Army::coins, &Call::payCoins};

// Sends the number of all offers, not of those on the page: with 25 offers, each page reports 25.
Reply catalogue(const Call& call, int balance, const std::vector<std::string>& offers) {
    enum { page = 6 };
    return success(balance, offers.size(),
                   StringUtil::join(pageOf(offers, call.number(page), offersPerPage), recordSeparator));
}

Reply list(Call& call, const ToolShop& shop) {
    std::vector<std::string> offers;
    for (const auto& [id, tool] : call.world.tools) {
        const ZvTool offer{{call.in(tool.name), tool.picture, call.in(tool.about)},
                           std::to_string(id),
                           0,
                           tool.*shop.price,
                           tool.isSingle()};
        // A price of 0 means that this shop does not sell the tool. buy applies the same rule, so
        // a tool left out here cannot be bought by its number either.
        if (offer.m_nToolPrice > 0)
            offers.push_back(offer.genSaveString());
    }
    return catalogue(call, call.army.*shop.balance, offers);
}

Reply buy(Call& call, const ToolShop& shop) {
    enum { offer = 6, quantity = 10 };
    const Tool* tool = lookUp(call.world.tools, call.number(offer));
    call.require(tool && tool->*shop.price > 0, Say::notForSale);
    // The cost is worked out in 64 bits, since 99 tools at 30,000,000 come to 2,970,000,000, more
    // than an int holds.
    const int count = call.quantity(quantity, tool->isSingle() ? 1 : mostAtOnce);
    (call.*shop.pay)(std::int64_t{tool->*shop.price} * count);
    // Comes after the payment, so that a payment which throws hands nothing over.
    giveTool(call, *tool, count);
    return success(call.army.*shop.balance, call.in(tool->name), count);
}

} // namespace

Reply listKami(Call& call) {
    return list(call, shrine);
}

Reply buyKami(Call& call) {
    return buy(call, shrine);
}

Reply listTools(Call& call) {
    return list(call, townShop);
}

Reply buyTool(Call& call) {
    return buy(call, townShop);
}

Reply listEquipment(Call& call) {
    std::vector<std::string> offers;
    for (const auto& [id, gear] : call.world.gear) {
        ZvEqu offer{{call.in(gear.name), gear.picture, call.in(gear.about)}, {}, gear.canList};
        offer[OfferKey::masterId] = id;
        offer[OfferKey::type] = gear.type;
        offer[OfferKey::price] = gear.price;
        // Matches the level that buyEquipment insists on and the default in the equipment table.
        offer[OfferKey::level] = 1;
        // Fills consecutive values from `attack` on, so the keys after it must stand in the same
        // order as the bonuses.
        std::ranges::copy(gear.bonuses.numbers, &offer[OfferKey::attack]);
        offers.push_back(offer.genSaveString());
    }
    return catalogue(call, call.army.coins, offers);
}

Reply buyEquipment(Call& call) {
    enum { offer = 6, level, quantity = 11 };
    const Gear* gear = lookUp(call.world.gear, call.number(offer));
    call.require(gear && call.number(level) == 1, Say::notForSale);
    const int count = call.quantity(quantity, mostEquipmentAtOnce);
    call.payCoins(std::int64_t{gear->price} * count);
    // Each piece gets a row and an id of its own, because level, experience and wearer are kept
    // per piece. The reply carries the new ids.
    std::vector<int> ids(count);
    for (int& id : ids)
        id = call.db.number("INSERT INTO equipment (army, gear) VALUES (?, ?) RETURNING id", call.army.id,
                            gear->id);
    return success(call.army.coins, call.in(gear->name), count, joinItems(ids));
}

Reply listOre(Call& call) {
    // Prices go out without ids: an ore's place in this list is the number that buyOre expects,
    // counted from 0.
    std::vector<int> prices;
    for (const Ore& ore : call.world.ores)
        prices.push_back(ore.price);
    return success(call.army.coins, joinItems(prices));
}

Reply buyOre(Call& call) {
    enum { oreField = 6, quantity };
    // The range check protects both uses as an index below, into the world's ores and the army's.
    const int ore = call.number(oreField, 0, oreKinds - 1);
    const int count = call.quantity(quantity, mostAtOnce);
    call.payCoins(std::int64_t{call.world.ores[ore].price} * count);
    // Changes only the army in memory; Service::handle writes it back after the handler.
    credit(call.army.ore[ore], count);
    return success(call.army.coins);
}

} // namespace server
