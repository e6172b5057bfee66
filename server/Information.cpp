// What the player can look up: pages of news and advice, what the characters have to say, and the rankings.
#include "server/CampLog.h"
#include "server/Routes.h"

namespace server {
namespace {

constexpr int campLogTopic = 31;
/// The client counts five messages to a page, and gets each page as one text.
constexpr int messagesPerPage = 5;
constexpr std::size_t ranksPerPage = 10;

/// The column that a kind of ranking is ordered by; empty for an unknown kind.
std::string rankedColumn(int kind) {
    constexpr int byCoins = 1;
    constexpr int byTrophies = 10;
    constexpr int byFirstElement = 12;
    if (kind >= byFirstElement && kind < byFirstElement + ZvFunc::elementCount)
        return "closeness" + std::to_string(kind - byFirstElement + 1);
    return kind == byCoins ? "coins" : kind == byTrophies ? "trophies" : "";
}

/// Recruit, Veteran, Elite or Legend.
int standing(int trophies) {
    constexpr std::array thresholds{50, 400, 2000};
    return std::ranges::count_if(thresholds, [&](int least) { return trophies >= least; });
}

} // namespace

Reply tell(Call& call) {
    enum { topicField = 6, page = 11 };
    const int topic = call.number(topicField);
    if (topic == campLogTopic)
        return listEvents(call, call.number(page));
    if (const auto* pages = lookUp(call.world.pages, topic)) {
        const auto shown = pageOf(*pages, call.number(page), 1);
        return success(shown.empty() ? "" : call.in(shown.front()), pages->size() * messagesPerPage);
    }
    const auto* lines = lookUp(call.world.talk, topic);
    call.require(lines != nullptr);
    return success(call.in((*lines)[call.random() % lines->size()]));
}

Reply listRankings(Call& call) {
    enum { kind = 9, page };
    const std::string column = rankedColumn(call.number(kind));
    call.require(!column.empty());
    const auto ranks =
        call.db.run("SELECT id, " + column + " FROM armies ORDER BY 2 DESC, trophies DESC, id");

    std::vector<std::string> records;
    for (const Database::Row& row : pageOf(ranks, call.number(page), ranksPerPage)) {
        const Army army = loadArmy(call.db, row.number(0));
        records.push_back(joinItems(army.id, nameOf(army, call.world, call.tongue), army.level, army.vip,
                                    standing(army.trophies), army.isPlayers(), row.number(1),
                                    &row - ranks.data() + 1, homeOf(army, call.world, call.tongue)));
    }
    const auto own = std::ranges::find(ranks, call.army.id, [](const auto& row) { return row.number(0); });
    return success(ranks.size(), StringUtil::join(records, recordSeparator),
                   call.say(Say::ownRank, own - ranks.begin() + 1));
}

} // namespace server
