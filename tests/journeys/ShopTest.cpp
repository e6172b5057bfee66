// The four shops: walking there, paging, buying, and what they make of bad replies.
#include "shop/Shop.h"
#include "core/Format.h"
#include "core/ZvEnv.h"
#include "journeys/fixture/Journey.h"
#include "journeys/fixture/Layout.h"
#include "model/Lists.h"

namespace journey {
namespace {

using testing::Contains;

// Drives the shops through the game's own buttons and compares what the screen shows, which
// requests went out and what the army then owns. A ShopCase holds what differs between shops, so
// the EveryShop tests put them all through the same steps, while the Shops tests pair a shop with
// a scripted reply. A test calls arriveRich, then open, then chooseFirst and confirm, or buyFirst
// for both. Replies and failures have to be queued on wire() before the step that sends the
// request they are meant for.
constexpr int wealth = 50'000;

struct ShopCase {
    const char* className;
    int place;
    SceneAction::Kind building; ///< nothing for a shop that a resident keeps
    std::string paths;          ///< "tool" for "tool-list" and "tool-buy"
    std::string_view balanceKey;
    int pages;
};

using enum SceneAction::Kind;
// The shrine is the one case paid in diamonds, which also selects the other amount text for the
// total in the quantity box.
const ShopCase shrine{"ZvShopV2", Place::shrine, nothing, "kami", EnvKey::diamonds, 2};
const ShopCase tools{"ZvToolShopV2", Place::town, toolShop, "tool", EnvKey::money, 2};
const ShopCase forge{"ZvEquShopV2", Place::forge, nothing, "equipment", EnvKey::money, 4};
const ShopCase ores{"ZvOreShopV2", Place::town, oreShop, "ore", EnvKey::money, 1};

class Shops : public Journey {
protected:
    // Coins and gems get the same sum, so one calculation holds for either currency. The army is
    // changed on the server's side, and comeBack() has to follow before the game knows the new
    // balances.
    void arriveRich(Launch how = {}, const std::string& name = usualArmyName) {
        arrive(std::move(how), name);
        changeArmy([](server::Army& army) { army.coins = army.gems = wealth; });
        comeBack();
    }

    // Leaves the shop open with its list request finished, a second attempt included, because
    // settle() runs last. Tests may therefore count list requests right after it.
    void open(const ShopCase& shop) {
        walkTo(shop.place);
        if (shop.building == nothing) {
            tapResident();
            press(ZvBtnList::service, "ZvBtnList");
        } else {
            use(shop.building);
        }
        settle();
    }

    // The quantity box starts at one, so plus is pressed one time less than the quantity: 3 takes
    // two presses.
    void chooseFirst(int quantity) {
        pressAndSettle(Shop::firstCardTag);
        for (int i = 1; i < quantity; ++i)
            press(ZvInputNum::plusTag, "ZvInputNum");
    }

    void buyFirst(int quantity) {
        chooseFirst(quantity);
        confirm();
    }

    // Kept apart from chooseFirst so that a test can look at the quantity box before it buys.
    void confirm() { pressAndSettle(Tag::ok, "ZvInputNum"); }

    // Cards are tagged in sequence from firstCardTag. The card must be on the page now shown and
    // carry the label, since both results are dereferenced at once.
    std::string onCard(int index, int labelTag) {
        return find({.tag = Shop::firstCardTag + index}).node->childByTag<Label>(labelTag)->text();
    }

    // A card with nothing to sell is still a button, but a disabled one, so the picture alone
    // would count too many.
    int cardsForSale() {
        return std::ranges::count_if(findAll({.kind = Kind::button}), [](const NodeInfo& button) {
            return button.picture->starts_with("rolelongbtn") && *button.enabled;
        });
    }

    /// How many the army has of what the shop's first card offers.
    int owned(const ShopCase& shop, const std::string& offerId) {
        // Each piece of equipment is an item of its own, so the amount is the number of items that
        // share the offer's master id.
        if (shop.paths == forge.paths)
            return std::ranges::count(G_aEquData, std::stoi(offerId),
                                      [](const ZvEquData& item) { return item[EquKey::masterId]; });
        if (shop.paths == ores.paths)
            return ZvFunc::G_getOreNum(0);
        // Goods of the other shops are counted in the server's own table. total() yields 0 when no
        // row matches, so a tool the army does not have needs no special case.
        int count = 0;
        changeArmy([&](server::Database& db, const server::World&, server::Army& army) {
            count = db.number("SELECT total(count) FROM tools WHERE army = ? AND tool = ?", army.id, offerId);
        });
        return count;
    }

    /// Each card's price stands clear of its description.
    void expectPricesApart(const ShopCase& shop) {
        const std::vector<NodeInfo> labels = findAll({.kind = Kind::label, .within = shop.className});
        // The tags repeat from card to card. The common parent is what pairs a price with the
        // description on the same card.
        for (const NodeInfo& price : labels)
            for (const NodeInfo& about : labels)
                if (price.tag == priceTag && about.tag == aboutTag && about.parent == price.parent) {
                    EXPECT_FALSE(textInScene(price).overlaps(textInScene(about)))
                        << *price.text << " touches " << *about.text;
                }
    }

    /// The first row stands as far below the title as the rows stand apart.
    void expectFirstRowClearOfTitle() {
        // Heights grow upwards, so sorting by top edge in falling order puts the title first and
        // the first row second. Labels without text are dropped beforehand, or one of them could
        // take either place. A title ending at 300 over a row starting at 288 leaves 12 and
        // passes; a row starting at 295 leaves 5 and fails.
        std::vector<NodeInfo> labels = findAll({.kind = Kind::label, .within = "ZvInputNum"});
        std::erase_if(labels, [](const NodeInfo& label) { return label.text->empty(); });
        std::ranges::sort(labels, std::greater{}, [](const NodeInfo& label) { return label.box.top(); });
        ASSERT_GE(labels.size(), 2u);
        constexpr float rowGap = 10;
        EXPECT_GE(textInScene(labels[0]).bottom() - textInScene(labels[1]).top(), rowGap)
            << *labels[1].text << " under " << *labels[0].text;
    }

    static constexpr int nameTag = 9902, priceTag = 9904, aboutTag = 9905;
};

class EveryShop : public Shops, public testing::WithParamInterface<ShopCase> {};

// The path becomes part of the test's name, so it has to differ between cases and hold nothing but
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EveryShop, testing::Values(shrine, tools, forge, ores),
                         [](const auto& info) { return info.param.paths; });

TEST_P(EveryShop, PagesSellsAndTheGoodsOutlastARestart) {
    const ShopCase& shop = GetParam();
    // Each language has its own home and army name, which keeps the two rounds apart.
    for (const int language : {english, chinese}) {
        const std::string name = language == english ? "Oak" : "Elm";
        arriveRich({.language = language, .home = name}, name);
        open(shop);
        for (int page = 1; page <= shop.pages; ++page) {
            // Opening the shop already shows page one, so a shop of four pages takes three
            // presses.
            if (page > 1) {
                pressAndSettle(Tag::listPages.next, shop.className);
                EXPECT_TRUE(sees(ZvFunc::format(Text::pageOf, page, shop.pages)));
            }
            checkLayout("shop-" + shop.paths + "-" + std::to_string(page));
            expectPricesApart(shop);
            // A card shows its description up to the first full stop, even that of an abbreviation.
            EXPECT_THAT(texts(shop.className), testing::Not(Contains(testing::MatchesRegex("[A-Z]"))));
        }

        // The paging above is not undone, so card 0 is the first card of the last page. stoi needs
        // the label to begin with the number.
        const int price = std::stoi(onCard(0, priceTag));
        const std::string goods = onCard(0, nameTag);
        chooseFirst(3);
        // Read once the card is chosen, so that it belongs to this offer. owned() needs the same
        // id before and after the purchase.
        const std::string offerId = ZvFunc::getGString(TextSlot::offerId);
        const int before = owned(shop, offerId);
        checkLayout("shop-" + shop.paths + "-quantity");
        expectFirstRowClearOfTitle();
        // The total is written as every other amount is.
        const Text amount = shop.balanceKey == EnvKey::diamonds ? Text::kamiPrice : Text::coinAmount;
        EXPECT_TRUE(has({.text = ZvFunc::format(amount, 3 * price), .within = "ZvInputNum"}));
        confirm();
        checkLayout("shop-" + shop.paths + "-bought");
        EXPECT_TRUE(sees(goods + " x3"));
        // At a price of 200, three pieces leave 50,000 - 600 = 49,400.
        EXPECT_THAT(texts("ZvHead"), Contains(std::to_string(wealth - 3 * price)));
        if (shop.paths == ores.paths) {
            EXPECT_THAT(texts("ZvFoot"), Contains(std::to_string(before + 3)));
        }
        EXPECT_EQ(owned(shop, offerId), before + 3);
        back();
        EXPECT_TRUE(home().isIdle());

        // Coming back loads the army afresh, so the checks below show that the purchase was stored
        // and not merely counted on the screen.
        comeBack();
        EXPECT_EQ(shZvEvn.getIntegerForKey(shop.balanceKey), wealth - 3 * price);
        EXPECT_EQ(owned(shop, offerId), before + 3);
    }
}

TEST_P(EveryShop, TriesTwiceThenLeavesTheBalanceAndGivesTheShopBack) {
    const ShopCase& shop = GetParam();
    const std::string list = shop.paths + "-list", buy = shop.paths + "-buy";
    arriveRich();
    // One failure is made good by the second attempt, hence two list requests and an open shop.
    wire().failNext(list);
    open(shop);
    EXPECT_EQ(wire().count(list), 2);

    // Two ways to be turned down, used up in this order: a code of 0 with too few fields, then
    // enough fields with a code other than 0. Both attempts are spent, so the failure is shown and
    // the balance stays.
    wire().replaceNext(buy, "0^too short");
    wire().replaceNext(buy, "3^refused^1^2^3^4");
    buyFirst(1);
    EXPECT_EQ(wire().count(buy), 2);
    EXPECT_TRUE(sees(Text::networkFailed));
    EXPECT_EQ(shZvEvn.getIntegerForKey(shop.balanceKey), wealth);

    // This code is not tried again: the count goes from 2 to 3, not to 4. The back key does not
    // dismiss its message, and answering it ends the game.
    wire().replaceNext(buy, "8055^elsewhere");
    buyFirst(1);
    EXPECT_EQ(wire().count(buy), 3);
    back();
    EXPECT_TRUE(has({.className = shop.className}));
    answer();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Shops, TheListsBalanceCountsAndAShortOneBuysNothing) {
    arriveRich();
    // The list carries a balance of 59, which replaces the army's 50,000. Two buns at 30 cost 60,
    // one too many, and the game turns that down itself without sending a purchase. The broken
    // entry gets no card that can be bought.
    wire().replaceNext("tool-list",
                       "0^^59^3^1_Bun_0_30_nosuch.png_Warm_0_0#broken#2_Soup_0_9_toolsoup.png_Hot_0_0");
    open(tools);
    EXPECT_EQ(cardsForSale(), 1);
    buyFirst(2);
    EXPECT_TRUE(sees(Text::notEnoughMoney));
    checkLayout("shop-too-dear");
    back();
    EXPECT_EQ(wire().count("tool-buy"), 0);
    EXPECT_EQ(cardsForSale(), 1);
}

TEST_F(Shops, AListThatNeverCameCanBeAskedForAgain) {
    arriveRich();
    // Two failures use up both attempts, so the shop opens without a list.
    wire().failNext("kami-list", 2);
    open(shrine);
    EXPECT_TRUE(sees(Text::networkFailed));
    checkLayout("shop-empty");
    // There is no page before the first, yet the button fetches the missing list and page one
    // appears.
    pressAndSettle(Tag::listPages.previous);
    EXPECT_TRUE(sees(ZvFunc::format(Text::pageOf, 1, shrine.pages)));
}

TEST_F(Shops, AFineWeaponShowsTheFacesOfThoseWhoMayWieldIt) {
    arriveRich();
    open(forge);
    // Two presses lead from page one to page three, where the sword is the third card.
    for (int turn = 0; turn < 2; ++turn) {
        pressAndSettle(Tag::listPages.next);
    }
    constexpr int starSword = 2;
    pressAndSettle(Shop::firstCardTag + starSword);
    checkLayout("shop-wearers");
    // Ren leads this army, and so Bao can never be in it.
    EXPECT_TRUE(has({.picture = "hd10101_01.png"}));
    EXPECT_FALSE(has({.picture = "hd13601_01.png"}));
    EXPECT_TRUE(has({.picture = "hd00901_01.png"})) << "the last of the list";
    EXPECT_FALSE(sees(Text::canUseAll));
}

class ShopsIn : public Shops, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Language, ShopsIn, testing::Values(chinese, english));

TEST_P(ShopsIn, TheBonusesOfGearStartInLineWithTheNameAboveThem) {
    arriveRich({.language = GetParam()});
    open(forge);
    bool shownTwo = false;
    // Stops at the first disabled card, as a page need not be full.
    for (int card = 0; card < 10 && *find({.tag = Shop::firstCardTag + card}).enabled; ++card) {
        const std::string name = onCard(card, nameTag);
        pressAndSettle(Shop::firstCardTag + card);
        const NodeInfo named = find({.text = name, .within = "ZvInputNum"});
        // The query matches part of a text, so the plus sign finds the whole line of bonuses,
        // which may hold several parted by commas.
        const NodeInfo bonuses = find({.text = "+", .within = "ZvInputNum"});
        // Both values stand in one column, so a space would push the first bonus out of line.
        ASSERT_EQ(bonuses.box.left(), named.box.left());
        EXPECT_NE(bonuses.text->front(), ' ') << *bonuses.text;
        if (bonuses.text->find(',') != std::string::npos && !shownTwo) {
            checkLayout("shop-bonuses");
            shownTwo = true;
        }
        if (GetParam() == english) {
            // Looks behind each comma in turn. at() throws if a comma ends the text, so a dangling
            // one fails the test too.
            for (std::size_t comma = bonuses.text->find(','); comma != std::string::npos;
                 comma = bonuses.text->find(',', comma + 1))
                EXPECT_EQ(bonuses.text->at(comma + 1), ' ') << *bonuses.text;
        }
        pressAndSettle(Tag::cancel, "ZvInputNum");
    }
    // Without this the test would pass even if no card had two bonuses to lay out.
    EXPECT_TRUE(shownTwo);
}

TEST_F(Shops, OreWithoutAPriceIsNotForSale) {
    arriveRich();
    // Neither 0 nor -1 counts as a price, and the seven entries are more than the shop offers, so
    // three cards stay for sale.
    wire().replaceNext("ore-list", "0^^100^5_0_7_-1_9_11_13");
    open(ores);
    EXPECT_EQ(cardsForSale(), 3);
    EXPECT_TRUE(sees(Text::oreSoldOut));
}

TEST_F(Shops, AnEmptyLastFieldIsAnEmptyListAndNotAShortReply) {
    arriveRich();
    // The closing separator makes a fourth field that is empty. That is a complete reply with
    // nothing in it, so it is not asked for again.
    wire().replaceNext("ore-list", "0^^100^");
    open(ores);
    EXPECT_EQ(wire().count("ore-list"), 1);
    EXPECT_EQ(cardsForSale(), 0);
    EXPECT_FALSE(sees(Text::networkFailed));
    back();

    open(forge);
    // Cuts the server's own reply to the given length and empties its last field. The log is
    // cleared first so that the counts belong to this purchase alone; count must be at least 1.
    const auto buyWithFields = [&](std::size_t count) {
        wire().clear();
        wire().editNext("equipment-buy", [count](Fields& reply) {
            reply.resize(count);
            reply.back().clear();
        });
        buyFirst(1);
    };
    buyWithFields(6);
    EXPECT_EQ(wire().count("equipment-buy"), 1) << "it was accepted, and is not bought again";
    EXPECT_EQ(wire().count("equipment-sync"), 1) << "no identifier for the one item";
    EXPECT_FALSE(sees(Text::networkFailed));
    EXPECT_TRUE(sees(" x1"));

    // Five fields drop the one for identifiers altogether. The reply is refused and the purchase
    // sent a second time, now with an unedited answer.
    buyWithFields(5);
    EXPECT_EQ(wire().count("equipment-buy"), 2) << "five fields are too few";
}

TEST_F(Shops, IdentifiersThatDoNotFitFetchTheEquipmentAnewOrEndTheGame) {
    arriveRich();
    open(forge);
    const auto buyWithIds = [&](const std::string& ids) {
        wire().editNext("equipment-buy", [ids](Fields& reply) { reply.at(5) = ids; });
        buyFirst(2);
    };
    // Two pieces are bought, but the reply names one identifier, or a second one of 0. Neither
    // fits, so 901 is not taken over and the whole equipment is fetched, which brings both pieces.
    for (const char* ids : {"901", "901_0"}) {
        const std::size_t before = G_aEquData.size();
        wire().clear();
        buyWithIds(ids);
        EXPECT_EQ(wire().count("equipment-sync"), 1);
        EXPECT_EQ(G_aEquData.size(), before + 2);
        EXPECT_EQ(ZvFunc::getEquIndex(901), -1);
        EXPECT_TRUE(sees(" x2"));
    }

    // With both attempts at the fetch failing, the game cannot go on: the back key leaves the
    // message standing, and answering it ends the game.
    wire().failNext("equipment-sync", 2);
    buyWithIds("901");
    checkLayout("shop-sync-failed");
    back();
    EXPECT_FALSE(hasEnded());
    answer();
    EXPECT_TRUE(hasEnded());
}

} // namespace
} // namespace journey
