/*
 * Records what raiders did to an army and lets that army read it. Events and messages belong to a
 * raid, and the raid's row names raider and target, so the queries find an army's log by joining
 * through raids. New entries are recognised by comparing the newest event's identifier with the
 * army's lastEventSeen, which listEvents moves forward.
 */
#include "server/CampLog.h"

#include "server/Names.h"
#include "server/Routes.h"

namespace server {
namespace {

constexpr std::size_t eventsPerPage = 5;
// With five to a page, the newest 100 events fill at most 20 pages.
constexpr int eventsShown = 100;

// An army that was never raided gets 0, because max over no rows is NULL. That equals the initial
// lastEventSeen, so nothing counts as unseen.
int newestEvent(const Call& call) {
    return call.db.number("SELECT max(events.id) FROM raids JOIN events ON raid = raids.id WHERE target = ?",
                          call.army.id);
}

} // namespace

void logEvent(const Call& call, const Raid& raid, const Event& event) {
    // On a conflict the first line keeps its identifier, time and trophies, and just coins and ore
    // grow: thefts of 30 and 20 coins read as 50.
    call.db.run("INSERT INTO events (raid, kind, time, trophies, coins, ore) VALUES (?, ?, ?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET coins = coins + excluded.coins, ore = ore + excluded.ore",
                raid.id, static_cast<int>(event.kind), call.now, event.trophies, event.coins, event.ore);
}

bool hasUnseenEvents(const Call& call) {
    return newestEvent(call) > call.army.lastEventSeen;
}

Reply listEvents(Call& call, int page) {
    // These number the columns of the query below, so the two must keep the same order. The last
    // is NULL, and so reads as 0, when the raid has no message.
    enum { time, raider, name, home, kind, trophies, coins, ore, avenged, raid, message };
    const auto rows = call.db.run(
        "SELECT events.time, raider, name, home, kind, events.trophies, events.coins, ore, avenged, "
        "raids.id, "
        "messages.raid FROM raids JOIN events ON events.raid = raids.id JOIN armies ON armies.id = raider "
        "LEFT JOIN messages ON messages.raid = raids.id WHERE target = ? ORDER BY events.id DESC LIMIT ?",
        call.army.id, eventsShown);
    constexpr int withButtons = 0;
    std::vector<std::string> records;
    for (const Database::Row& row : pageOf(rows, page, eventsPerPage))
        records.push_back(joinItems(Call::timeText(row.number64(time)), row.number(raider), row.text(name),
                                    row.text(home), withButtons, row.number(kind), row.number(trophies),
                                    row.number(coins), row.number(ore), row.number(avenged), row.number(raid),
                                    row.number(message)));
    // Marks the whole log as seen, whichever page was asked for. It changes call.army in memory,
    // which is saved after the handler returns.
    call.army.lastEventSeen = newestEvent(call);
    return success(StringUtil::join(records, recordSeparator), rows.size());
}

Reply writeMessage(Call& call) {
    // The text is field 12 and closing is 13, so a proper request has exactly 14 fields.
    enum { target = 6, text = 12, closing };
    const Raid raid = currentRaid(call, call.text(target));
    // A separator in the text would have cut it short, and made the line longer.
    call.require(isMessage(call.text(text)) && call.fields.size() == closing + 1, Say::badMessage);
    // One for each raid, so that a message sent again after a lost reply is not left twice.
    call.db.run("REPLACE INTO messages VALUES (?, ?, ?)", raid.id, call.now, call.text(text));
    // A message is read from a line of the log, so there has to be one.
    if (!call.db.number("SELECT 1 FROM events WHERE raid = ?", raid.id))
        logEvent(call, raid, {.kind = EventKind::theft});
    return success();
}

Reply readMessage(Call& call) {
    enum { id = 9 };
    // The target is part of the condition, so a message left for another army is answered like one
    // that does not exist.
    const auto rows = call.db.run("SELECT name, time, text FROM messages JOIN raids ON raids.id = raid "
                                  "JOIN armies ON armies.id = raider WHERE raid = ? AND target = ?",
                                  call.number(id), call.army.id);
    call.require(!rows.empty(), Say::noSuchMessage);
    return success(rows[0].text(0), Call::timeText(rows[0].number64(1)), rows[0].text(2));
}

} // namespace server
