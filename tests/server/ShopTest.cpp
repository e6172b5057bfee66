/*
 * Buys, uses, wears and improves things through the server's shops and compares the outcome with
 * the offers and with the client's own model. Catalogues are read page by page into client types,
 * whose prices and conversions then serve as the expected values. Most checks take a snapshot from
 * sync, make one request and compare the difference with the reply. The equipment tests build on a
 * bought item's identifier, which wearing, quoting and levelling all need.
 */
#include "model/ZvEqu.h"
#include "model/ZvTool.h"
#include "server/Fixture.h"

#include <set>
#include <thread>

namespace test {
namespace {

constexpr int bun = 1;
constexpr int sword = 101;
constexpr int weaponSlot = 1;

class Shop : public Served {
protected:
    /// Pages through a catalogue as the client does.
    template <class Offer>
    std::vector<Offer> catalogue(const std::string& path) {
        std::vector<Offer> offers;
        const int total = ann.ask(path).number(3);
        EXPECT_GT(total, 10) << path;
        // Rounds the number of pages up, at ten offers a page: 11 offers give 10 / 10 + 1 = 2
        // pages, and 20 give 19 / 10 + 1 = 2 as well.
        for (int page = 1; page <= (total - 1) / 10 + 1; ++page)
            for (const std::string& record : ann.ask(path, page).records(4))
                EXPECT_EQ(offers.emplace_back().readSaveDataFromString(record), 0) << record;
        EXPECT_EQ(std::ssize(offers), total);
        return offers;
    }

    // The request wants the page before the count, the other way round from the parameters here,
    // which put the more often changed count first.
    Answer use(const std::string& tool, int role = 1, int count = 1, int page = 1) {
        return ann.send("use-tool", ann.line("use-tool", {tool, std::to_string(role), std::to_string(page),
                                                          std::to_string(count)}));
    }

    static int buySword(const Client& client) { return client.ask("equipment-buy", sword, 1).number(5); }
};

TEST_F(Shop, EveryToolCostsItsPriceAndDoesWhatItsReplySays) {
    // Maps the effect number in a reply to the field of the role that it raises. Those in the
    // second map are credited to the army instead.
    const std::map<int, RoleKey> raised{
        {1, RoleKey::attack},   {2, RoleKey::defence},   {3, RoleKey::farAttack}, {4, RoleKey::farDefence},
        {5, RoleKey::ceAttack}, {6, RoleKey::ceDefence}, {7, RoleKey::speed},     {8, RoleKey::knowledge},
        {9, RoleKey::fame},     {10, RoleKey::luck},     {11, RoleKey::exp},      {50, RoleKey::vipFlag},
        {51, RoleKey::vipFlag}};
    const std::map<int, std::string_view> credited{
        {31, EnvKey::money}, {32, EnvKey::secondCurrency}, {52, EnvKey::vipLevel}};
    makeRich();
    std::set<int> effects;
    for (const auto& [shop, currency] : {std::pair{"tool", EnvKey::money}, {"kami", EnvKey::diamonds}}) {
        for (const ZvTool& offer : catalogue<ZvTool>(shop + std::string("-list"))) {
            SCOPED_TRACE(offer.getName());
            // Three pieces show that price and effect are multiplied by the count; tools with the
            // single flag are taken one at a time.
            const int count = offer.m_nSingleFlag ? 1 : 3;
            const int balance = ann.sync()[currency];
            EXPECT_EQ(ann.ask(shop + std::string("-buy"), offer.getId(), count).number(2),
                      balance - count * offer.m_nToolPrice);

            // Taken after the purchase, so that the price does not mix with the effect of a tool
            // that itself gives money.
            const Holdings before = ann.sync();
            const Answer used = use(offer.getId(), 1, count);
            ASSERT_THAT(used, Succeeds());
            const Holdings after = ann.sync();
            const int effect = used.number(3);
            effects.insert(effect);
            if (const RoleKey* key = server::lookUp(raised, effect)) {
                EXPECT_EQ(after.team[0][*key], before.team[0][*key] + used.number(4));
            } else if (const auto* name = server::lookUp(credited, effect)) {
                EXPECT_EQ(after[*name], before[*name] + used.number(4));
            } else if (effect >= 68) {
                EXPECT_EQ(after.team[0].kind(), effect - 60);
                EXPECT_EQ(after.team[0].skillKind(), effect - 60);
            }
        }
    }
    // Makes sure that the two catalogues together reached each of these effects, including those
    // that have no check of their own above.
    EXPECT_THAT(effects,
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 31, 32, 45, 46, 50, 51, 52, 68, 69));
}

TEST_F(Shop, UsingUpAPageSendsThePageBefore) {
    makeRich();
    for (const int tool : {2, 3, 5})
        ann.ask("tool-buy", tool, 1);
    ASSERT_EQ(ann.ask("tools", 2).records(4).size(), 1u);
    // Tool 5 is the single record on page 2. Using it up would leave that page empty, so the reply
    // brings page 1.
    const Answer used = use("5", 1, 1, 2);
    EXPECT_EQ(used.number(5), 4);
    EXPECT_EQ(used.text(6), ann.ask("tools", 1).text(4));
}

TEST_F(Shop, ARefusalChangesNothing) {
    constexpr int seal = 28;
    constexpr int sage = 30;
    makeRich();
    const int follower = recruit(ann);
    // Two seals are bought and one is used, so the later refusal of a seal cannot come from having
    // none left.
    for (const int tool : {seal, seal, sage})
        ann.ask("kami-buy", tool, 1);
    use(std::to_string(seal));
    grant("UPDATE armies SET coins = 1000, gems = 10");
    const std::string before = everything(ann);

    // 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32 bits; "1x" would pass if
    // reading stopped at the first letter.
    for (const char* count : {"0", "-1", "100", "2147483647", "4294967297", "1x", ""})
        for (const Answer& answer : {ann.ask("tool-buy", bun, count), ann.ask("kami-buy", 21, count),
                                     ann.ask("equipment-buy", sword, count), ann.ask("ore-buy", 0, count),
                                     ann.ask("use-tool", bun, 1, 1, count)})
            EXPECT_THAT(answer, IsRefused()) << count;
    for (const Answer& answer :
         {ann.ask("tool-buy", bun, 99), ann.ask("kami-buy", 21, 11), ann.ask("equipment-buy", sword, 3),
          ann.ask("ore-buy", 4, 1), ann.ask("ore-buy", 5, 1), ann.ask("tool-buy", seal, 1),
          ann.ask("kami-buy", bun, 1), ann.ask("equipment-buy", 7, 1), use("2"), use("1", 99),
          use(std::to_string(seal)), use(std::to_string(sage), follower)})
        EXPECT_THAT(answer, IsRefused());
    EXPECT_EQ(everything(ann), before);
}

TEST_F(Shop, PurchasesAtTheSameMomentCannotOverspend) {
    const int coins = ann.sync()[EnvKey::money];
    const int price = ann.ask("ore-list").number(3);
    std::atomic<int> bought = 0;
    {
        std::vector<std::jthread> buyers;
        // Three times as many buyers as the purse can serve. With 100 coins and a price of 30, 10
        // would try, 3 succeed and 10 coins remain. The block's end joins the threads before
        // anything is counted.
        for (int i = 0; i < 3 * coins / price; ++i)
            buyers.emplace_back([&] { bought += ann.ask("ore-buy", 0, 1).ok(); });
    }
    EXPECT_EQ(bought, coins / price);
    EXPECT_EQ(ann.sync()[EnvKey::money], coins % price);
    EXPECT_EQ(ann.sync().ore[0], bought);
}

TEST_F(Shop, BoughtEquipmentIsWhatTheClientMakesOfTheOffer) {
    makeRich();
    std::set<int> slots;
    for (const ZvEqu& offer : catalogue<ZvEqu>("equipment-list")) {
        slots.insert(offer[OfferKey::type]);
        const Answer answer = ann.ask("equipment-buy", offer[OfferKey::masterId], 2);
        const std::vector<int> ids = StringUtil::splitInts(answer.text(5), itemSeparator);
        ASSERT_EQ(ids.size(), 2u);
        ZvEquData expected = offer.toOwnedItem();
        // Two pieces are bought and the newest item comes last in equipment-sync, so the second
        // identifier is the one to compare.
        expected[EquKey::id] = ids.back();
        EXPECT_EQ(ann.ask("equipment-sync").records(3).back(), expected.genSaveString());
    }
    EXPECT_THAT(slots, testing::ElementsAre(1, 2, 3, 7, 8, 9, 11, 12));
    EXPECT_GE(ann.ask("equipment-sync").size(), 5);
}

TEST_F(Shop, AnItemHasOneWearerInItsOwnArmy) {
    const int first = buySword(ann);
    const int second = buySword(ann);
    const int bobs = buySword(join("Bob"));
    ASSERT_THAT(ann.ask("equipment-change", first, 1, weaponSlot), Succeeds());
    // The sword is still worn by role 1, and a second wearer is refused rather than given the
    // item.
    EXPECT_THAT(ann.ask("equipment-change", first, 2, weaponSlot), IsRefused());
    EXPECT_THAT(ann.ask("equipment-change", second, 1, 7), IsRefused());
    EXPECT_THAT(ann.ask("equipment-change", bobs, 1, weaponSlot), IsRefused());
    EXPECT_THAT(ann.ask("equipment-level-info", bobs), IsRefused());
    EXPECT_EQ(ann.sync().items.at(0)[EquKey::roleId], 1);

    // Putting on the second sword takes the first one off: its roleId returns to 0 without a
    // request for it.
    ASSERT_THAT(ann.ask("equipment-change", second, 1, weaponSlot), Succeeds());
    const Holdings held = ann.sync();
    EXPECT_EQ(held.team[0][RoleKey::weapon], second);
    EXPECT_EQ(held.items.at(0)[EquKey::roleId], 0);
    EXPECT_EQ(held.items.at(1)[EquKey::roleOldId], 1);

    const int follower = recruit(ann);
    ann.ask("equipment-change", first, follower, weaponSlot);
    // Deleting the wearer must free the sword, or role 2 could not take it in the next step.
    ann.ask("delete-role", follower);
    EXPECT_THAT(ann.ask("equipment-change", first, 2, weaponSlot), Succeeds());
    // Item 0 stands for nothing and empties the slot.
    ann.ask("equipment-change", 0, 1, weaponSlot);
    EXPECT_EQ(ann.sync().team[0][RoleKey::weapon], 0);
}

TEST_F(Shop, AFineWeaponServesOnlyTheKindsOfItsList) {
    constexpr int starSword = 301, moonStaff = 304;
    makeRich();
    for (const auto& [gear, wearer, other] :
         {std::tuple{starSword, leaderRoleId, keeperRoleId}, {moonStaff, keeperRoleId, leaderRoleId}}) {
        const int item = ann.ask("equipment-buy", gear, 1).number(5);
        // The unsuitable wearer comes first, while nobody has the item; otherwise the refusal
        // could come from its being worn already.
        EXPECT_THAT(ann.ask("equipment-change", item, other, weaponSlot), IsRefused());
        EXPECT_THAT(ann.ask("equipment-change", item, wearer, weaponSlot), Succeeds());
    }
}

TEST_F(Shop, AnItemLevelsUpForTheExperienceAndOreThatWereQuoted) {
    const int item = buySword(ann);
    ann.ask("equipment-change", item, 1, weaponSlot);
    const Answer quote = ann.ask("equipment-level-info", item);
    const int copper = quote.number(3);
    // Two pieces more than quoted, so that exactly 2 remain after the level is paid for. The first
    // attempt has the ore but lacks the experience, which the battle then supplies.
    ann.ask("ore-buy", 0, copper + 2);
    EXPECT_THAT(ann.ask("equipment-level", item), IsRefused());

    ann.report({.opponent = "frost", .scene = 33});
    ZvEquData expected = ann.sync().items.at(0);
    ASSERT_GE(expected[EquKey::exp], quote.number(2));
    const Answer done = ann.ask("equipment-level", item);
    EXPECT_EQ(done.text(2), joinItems(ann.sync().ore, 0, 0, 0));
    EXPECT_EQ(done.number(2), 2);
    // The quote's list of gains, applied by the client's own lvUp, must give the same item as the
    // server saved.
    expected.lvUp(StringUtil::splitInts(quote.text(4), itemSeparator));
    EXPECT_EQ(ann.sync().items.at(0).genSaveString(), expected.genSaveString());

    // Ample experience leaves the ore as the one thing missing. At level 10 even the quote is
    // refused.
    grant("UPDATE equipment SET exp = 99999, level = 5");
    EXPECT_THAT(ann.ask("equipment-level", item), IsRefused()) << "too little ore";
    grant("UPDATE equipment SET level = 10");
    EXPECT_THAT(ann.ask("equipment-level-info", item), IsRefused());
}

} // namespace
} // namespace test
