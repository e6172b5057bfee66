/*
 * Turns a page of an army's log from the server's text into records, and a record into a sentence
 * for the player. Fields are taken by their position, so the order of the items in readPage is the
 * format itself.
 */
#include "account/EventRecord.h"

#include "core/Format.h"
#include "core/StringUtil.h"
#include "core/Tables.h"

namespace {

// One more than the highest position read below, 11.
constexpr std::size_t itemCount = 12;

} // namespace

std::vector<EventRecord> EventRecord::readPage(std::string_view page, std::size_t most) {
    using StringUtil::toInt;
    std::vector<EventRecord> records;
    for (const std::string& text : StringUtil::split(page, '#')) {
        const std::vector<std::string> items = StringUtil::split(text, '_');
        // Items after the twelfth are ignored. A short record does not use up one of the `most`
        // places, so a good one after it still gets in.
        if (items.size() >= itemCount && records.size() < most)
            records.push_back({.time = items[0],
                               .armyId = items[1],
                               .armyName = items[2],
                               .homeName = items[3],
                               .isNotice = toInt(items[4]) == 1,
                               .kind = toInt(items[5]),
                               .trophies = toInt(items[6]),
                               .money = toInt(items[7]),
                               .ore = toInt(items[8]),
                               .canAvenge = toInt(items[9]) == 0,
                               .targetText = items[10],
                               .messageId = toInt(items[11])});
    }
    return records;
}

std::string EventRecord::line() const {
    using ZvFunc::format;
    // Kind 0 is a raid won and 1 a raid repelled; any other number falls through to the theft, the
    // one sentence that tells of money and ore.
    const std::string event = kind == raidWon ? format(Text::eventRaidWon, time, armyName, homeName, trophies)
                              : kind == raidRepelled
                                  ? format(Text::eventRaidRepelled, time, armyName, homeName)
                                  : format(Text::eventRaidStole, time, armyName, homeName, money, ore);
    return isNotice ? event + ZvFunc::getDataEnv(Text::eventNoticeSuffix) : event;
}
