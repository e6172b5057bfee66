// What the newcomer does between battles: fetching recruits, drawing its pay, shopping and dressing the team.
#include "journeys/newcomer/Newcomer.h"

#include "army/EquipmentTab.h"
#include "army/TeamList.h"
#include "army/ToolsTab.h"
#include "army/ZvMyEquList.h"
#include "core/ZvEnv.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "model/ZvEqu.h"
#include "shop/Catalogue.h"
#include "shop/Shop.h"

namespace journey {
namespace {

using Do = SceneAction::Kind;
using Where = EquipmentTab::Place;

constexpr const char* panel = "ZvPropertyV2";
constexpr const char* chooser = "ZvMyEquList";
constexpr const char* forge = "ZvEquShopV2";

/// The places that the newcomer cares to fill, the most pressing first.
constexpr std::pair<Where, EquType> outfit[] = {{Where::weapon, EquType::weapon},
                                                {Where::armour, EquType::armour},
                                                {Where::helmet, EquType::helmet},
                                                {Where::legs, EquType::legs}};

/// For fares and for offers to foes.
int pocketMoney() {
    // A head count of 5, for example, keeps back 250 + 150 = 400 coins, so a growing army leaves
    // more unspent at the forge.
    return 250 + 30 * ZvFunc::getTotalHeadNum(G_aRoleData);
}

/// The attack in which the role is best, and any defence.
int worthTo(const ZvRoleData& role, const ZvEquData& item) {
    using enum Bonus;
    // Pairs each ability with the bonus that feeds it, so that the role's strongest ability
    // selects which attack bonus counts. On a tie the earlier pair wins.
    constexpr std::pair<Ability, Bonus> attacks[] = {
        {Ability::attack, attack}, {Ability::farAttack, farAttack}, {Ability::ceAttack, ceAttack}};
    const auto best =
        std::ranges::max(attacks, {}, [&](const auto& pair) { return role.ability(pair.first); });
    // The matching attack weighs three times as much as a defence: +10 there and +5 defence give
    // 35. A bonus to one of the other two attacks adds nothing for this role.
    return 3 * item.bonus(best.second) + item.bonus(defence) + item.bonus(farDefence) + item.bonus(ceDefence);
}

// The type must have a key among the role's values, since the result of equipmentKeyOfType is
// dereferenced unchecked. What the role holds under that key comes back to the callers as
// m_nOldEaid, the id of the item worn.
EquipmentSlot slotOf(const ZvRoleData& role, EquType type) {
    return {role.roleId(), role.oldId(), role.skillKind(), type,
            role[*equipmentKeyOfType(static_cast<int>(type))]};
}

// An empty place counts as 0, so anything of positive worth improves on it.
int worthOfWorn(const ZvRoleData& role, EquType type) {
    const auto worn = OwnedItem::find(slotOf(role, type).m_nOldEaid);
    return worn ? worthTo(role, worn->data) : 0;
}

// The type and the list of who may wear the item stand in the master row, which is found through
// the offer's masterId.
bool fits(const ZvEqu& offer, const ZvRoleData& role, EquType type) {
    const ZvEquDataM& master = G_aEquDataM.at(ZvFunc::getEquMIndex(offer[OfferKey::masterId]));
    return master[EquMasterKey::type] == static_cast<int>(type) &&
           canListAdmits(master.getCanList(), role.skillKind());
}

} // namespace

// The names are built from ids, not from positions in the lists, so two snapshots still match if a
// restart brings roles or items back in another order.
std::map<std::string, int> Newcomer::standing() {
    std::map<std::string, int> values;
    const auto add = [&](const std::string& owner, auto key, int value) {
        // The key's number is the index into keyNames, so the names have to stand in the order of
        // the enum.
        values[owner + ' ' + std::string(keyNames(key)[static_cast<std::size_t>(key)])] = value;
    };
    for (const std::string_view key : {EnvKey::money, EnvKey::secondCurrency, EnvKey::diamonds, EnvKey::heads,
                                       EnvKey::armyLevel, EnvKey::vipLevel, EnvKey::tactic})
        values[std::string(key)] = shZvEvn.getIntegerForKey(key);
    for (int element = 1; element <= ZvFunc::elementCount; ++element)
        values["closeness " + std::to_string(element)] = shZvEvn.getIntegerForKey(EnvKey::closeness(element));
    for (int kind = 0; kind < oreKindCount; ++kind)
        values["ore " + std::to_string(kind)] = ZvFunc::G_getOreNum(kind);
    for (int slot = 0; slot < fightSlotCount; ++slot)
        values["slot " + std::to_string(slot)] = ZvFunc::G_getRoleIDFromFighterID(slot);

    // No report carries what was practised in a team battle, and between syncs the slots say who stands
    // where.
    const auto mayDiffer = [](RoleKey key) {
        // The range is half open: practice1 and what follows it are left out, but wins is
        // compared.
        return (key >= RoleKey::practice1 && key < RoleKey::wins) || key == RoleKey::fightFlag ||
               key == RoleKey::fightNo;
    };
    for (const ZvRoleData& role : G_aRoleData)
        for (const RoleKey key : allOf<RoleKey>)
            if (!mayDiffer(key))
                add("role " + std::to_string(role.roleId()), key, role[key]);
    // Of an item's keys, those strictly between roleId and exp are left out; both ends are
    // compared.
    for (const ZvEquData& item : G_aEquData)
        for (const EquKey key : allOf<EquKey>)
            if (key <= EquKey::roleId || key >= EquKey::exp)
                add("item " + std::to_string(item[EquKey::id]), key, item[key]);
    return values;
}

void Newcomer::pressAndPonder(int tag, const std::string& within) {
    pressAndSettle(tag, within);
    ponder(1);
}

// A button that is absent and one that is disabled give the same answer, which lets callers use
// this to recognise the last page or the end of a rest.
bool Newcomer::canPress(int tag, const std::string& within) {
    return std::ranges::any_of(findAll({.kind = Kind::button, .tag = tag, .within = within}),
                               [](const NodeInfo& button) { return *button.enabled; });
}

// The slot serves as the card's offset in the role list. The tab is pressed only if its button is
// enabled, and otherwise the panel stays on the tab it shows.
void Newcomer::openFighter(int slot, int tabTag) {
    tapRole();
    pressAndPonder(RoleList::firstCardTag + slot);
    if (canPress(tabTag, panel))
        pressAndPonder(tabTag, panel);
}

// Undoes openFighter in two steps: back out of the panel, then Done in the role list behind it.
void Newcomer::closeFighter() {
    back();
    settle();
    pressAndPonder(Tag::done, "ZvRoleList");
}

void Newcomer::fetchRecruit() {
    // Cleared before the errand, or takeNextStep would choose it again on the next step.
    m_recruitWaits = false;
    goTo(Place::barracks);
    // With the team full, somebody has to go to the reserve first. The search starts at slot 1, so
    // the fighter in slot 0 stays, and getFighter can be dereferenced because no slot is empty.
    // Among equals the lowest slot goes.
    if (ZvFunc::getEmptyPosInFightTeam() < 0) {
        const int weakest = std::ranges::min(std::views::iota(1, fightSlotCount), {},
                                             [](int slot) { return ZvFunc::getFighter(slot)->level(); });
        tapRole();
        press(TeamList::firstToReserveTag + weakest);
        answer(Text::ok);
        pressAndPonder(Tag::done, "ZvRoleList");
    }
    use(Do::reserveList);
    admire("reserve");
    // The position in G_aRoleDataYobi becomes the card's tag, so the reserve must be shown in the
    // order of that list. Among equal levels the first is taken.
    const auto best = std::ranges::max_element(G_aRoleDataYobi, {}, &ZvRoleData::level);
    pressAndPonder(RoleList::firstCardTag + static_cast<int>(best - G_aRoleDataYobi.begin()));
    pressAndSettle(Text::joinTeam, panel);
    // Read after joining, because the name is taken from the end of G_aRoleData.
    note("takes on " + G_aRoleData.back().getName());
}

// Uses the first tool in the list on the fighter in slot 0. Counting it in toolsUsed also keeps
// takeNextStep from coming here a second time.
void Newcomer::eat() {
    openFighter(0, ZvPropertyV2::tagOf(ZvPropertyV2::Tab::tools));
    admire("tools");
    pressAndPonder(ToolsTab::firstCardTag, "ToolsTab");
    pressAndPonder(Tag::ok, "ZvInputNum");
    answer();
    closeFighter();
    ++m_tally.toolsUsed;
}

void Newcomer::visitTown() {
    // The wire's count of sign-ins serves as the memory of an earlier visit: once there is one,
    // the square and the tool shop are left out.
    if (wire().count("sign-in") == 0) {
        goTo(Place::square);
        use(Do::signIn);
        admire("sign-in");
        pressAndPonder(Tag::closed, "ZvSign");
        goTo(Place::town);
        use(Do::toolShop);
        admire("tool-shop");
        buyOffer(0);
        back();
        settle();
    }
    // Shopping precedes dressing, so that what has just been bought can be put on during the same
    // visit.
    goTo(Place::forge);
    shopAtForge();
    for (int slot = 0; slot < fightSlotCount; ++slot)
        if (ZvFunc::getFighter(slot))
            dress(slot);
    // Both values are the baseline for the next trip: takeNextStep waits for five more battles and
    // for 1000 coins above what is left here.
    m_coinsAfterShopping = money();
    m_battlesSinceTown = 0;
}

// The card counts from 0 on the page that is open, so the caller has to turn to the right page
// first. The quantity is accepted as the dialog proposes it.
void Newcomer::buyOffer(int card) {
    pressAndPonder(Shop::firstCardTag + card);
    admire("quantity");
    pressAndPonder(Tag::ok, "ZvInputNum");
}

void Newcomer::shopAtForge() {
    // Remembers where an offer hangs, since buying it later means turning back to its page.
    struct Ware {
        ZvEqu offer;
        int page;
        int card;
    };
    tapResident();
    pressAndPonder(ZvBtnList::service, "ZvBtnList");
    admire("forge");

    std::vector<Ware> wares;
    // Outlives the loop on purpose: afterwards it holds the page on the screen, from which the
    // purchases start turning.
    int page = 1;
    for (;; ++page) {
        int card = 0;
        // Each turn of the page brings a new reply, so it has to be read before the next turn. The
        // order of the offers in it gives the card numbers, which start from 0 on every page.
        for (const std::string& text :
             StringUtil::split(wire().lastReply("equipment-list").at(Catalogue::offers), '#'))
            wares.emplace_back(ZvEqu{}, page, card++).offer.readSaveDataFromString(text);
        if (!canPress(Tag::listPages.next, forge))
            break;
        pressAndPonder(Tag::listPages.next, forge);
    }

    std::string bought;
    // Goes by place first and by role second, so everybody is considered for a weapon before
    // anyone gets armour, in case the money runs short.
    for (const auto& [where, type] : outfit) {
        // Walks a copy, so that a change to G_aRoleData during a purchase cannot invalidate the
        // loop.
        for (const ZvRoleData& role : std::vector(G_aRoleData)) {
            const Ware* best = nullptr;
            // Starts at the worth of what is worn and rises with each better ware, so an equal one
            // is not bought.
            int worthToBeat = worthOfWorn(role, type);
            for (const Ware& ware : wares) {
                const int worth = worthTo(role, ware.offer.toOwnedItem());
                // Money is read anew for each ware, so earlier purchases count. With 1000 coins
                // and 400 to keep back, the price may be 600 at most.
                if (fits(ware.offer, role, type) && worth > worthToBeat &&
                    ware.offer[OfferKey::price] <= money() - pocketMoney()) {
                    best = &ware;
                    worthToBeat = worth;
                }
            }
            if (!best)
                continue;
            // Turns one page at a time and keeps the count in step: from page 4 to page 2 it
            // presses "previous" twice.
            for (; page != best->page; page += page < best->page ? 1 : -1)
                pressAndPonder(page < best->page ? Tag::listPages.next : Tag::listPages.previous, forge);
            buyOffer(best->card);
            bought += ", " + best->offer.getName();
        }
    }
    back();
    settle();
    note("shops" + bought);
}

/// Puts on the best that nobody else wears, and asks about an upgrade of the weapon.
void Newcomer::dress(int slot) {
    constexpr int rowsPerPage = 5;
    openFighter(slot, ZvPropertyV2::tagOf(ZvPropertyV2::Tab::equipment));
    for (const auto& [where, type] : outfit) {
        // Fetched afresh for each place and copied, so it includes what was saved for the place
        // before and stays valid while the lists change.
        const ZvRoleData role = *ZvFunc::getFighter(slot);
        const EquipmentSlot place = slotOf(role, type);
        // An index into these rows becomes a row to press, so they must be in the order that the
        // chooser shows.
        const std::vector<ZvEquIndex> rows = listItemsFor(place, place.m_nOldEaid, false);
        // An item in use gains 0 and a worse free one less than 0, so neither passes the test for
        // a change below.
        const auto gain = [&](const ZvEquIndex& row) {
            return row.m_nUseState != ZvEquIndex::UseState::free
                       ? 0
                       : worthTo(role, G_aEquData[row.m_nDataIndex]) - worthOfWorn(role, type);
        };
        const auto best = std::ranges::max_element(rows, {}, gain);
        const bool changes = best != rows.end() && gain(*best) > 0;
        // Without a better item, the chooser is worth opening only to upgrade a weapon that is
        // actually worn.
        if (!changes && (type != EquType::weapon || place.m_nOldEaid <= 0))
            continue;

        pressAndPonder(EquipmentTab::tagOf(where), "EquipmentTab");
        if (changes) {
            // Index 7 means one turn of the page and then row 2, which holds as long as
            // rowsPerPage matches the chooser.
            const int index = static_cast<int>(best - rows.begin());
            for (int page = 0; page < index / rowsPerPage; ++page)
                pressAndPonder(Tag::textPages.next, chooser);
            pressAndPonder(ZvMyEquList::firstRowTag + index % rowsPerPage, chooser);
            admire("chooser");
            ++m_tally.itemsWorn;
        } else {
            pressAndPonder(ZvMyEquList::levelUpTag, chooser);
            // If there is no "yes" to press, no upgrade is on offer and the message is just
            // closed. Only an accepted offer adds 1 to the upgrades.
            const bool offered = has({.caption = Text::yes});
            answer(offered ? Text::yes : Text::close);
            m_tally.upgrades += offered;
        }
        pressAndPonder(ZvMyEquList::saveTag, chooser);
    }
    // The name changes with every ten items worn, so admire looks at the panel again from time to
    // time: 9 items still give gear-0, 10 give gear-1.
    admire("gear-" + std::to_string(m_tally.itemsWorn / 10));
    closeFighter();
}

} // namespace journey
