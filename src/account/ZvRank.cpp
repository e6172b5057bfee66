/*
 * Reads ranked armies from the server's text and puts their ranked value into words. A record is
 * checked for length before anything is stored, and the kind of ranking decides the wording of the
 * value.
 */
#include "account/ZvRank.h"

#include "core/Format.h"
#include "core/StringUtil.h"
#include "model/RecordText.h"

namespace {

namespace Item {
// Items 2 to 5 are the public numbers, 6 and 7 the private ones. A further public value would run
// into firstPrivate.
enum { id, name, firstPublic, firstPrivate = 6, comment = 8, count };
}

constexpr int firstHugeValue = 100'000'000;
constexpr int hugeUnit = 10'000;

/// The formats of a usual value and of a huge one.
std::pair<Text, Text> formatsOf(int kind) {
    if (kind == RankKind::money)
        return {Text::coinAmount, Text::coinAmountLarge};
    if (kind == RankKind::trophies)
        return {Text::rankTrophies, Text::rankTrophiesLarge};
    if (kind >= RankKind::firstCloseness && kind <= RankKind::lastCloseness)
        return {Text::rankCloseness, Text::rankClosenessLarge};
    return {Text::rankPoints, Text::rankPointsLarge};
}

} // namespace

// Items after the ninth are ignored, so a name or comment must not contain an underscore itself.
int ZvRank::readSaveDataFromString(std::string_view text) {
    const std::vector<std::string> items = StringUtil::split(text, '_');
    if (items.size() < Item::count)
        return -1;
    setId(items[Item::id]);
    setName(items[Item::name]);
    setComment(items[Item::comment]);
    for (int i = 0; i < publicCount; ++i)
        m_nNumPub[i] = StringUtil::toInt(items[Item::firstPublic + i]);
    for (int i = 0; i < privateCount; ++i)
        m_nNumPri[i] = StringUtil::toInt(items[Item::firstPrivate + i]);
    return 0;
}

std::vector<ZvRank> ZvRank::readList(std::string_view text) {
    return readRecords(text, &ZvRank::readSaveDataFromString);
}

std::string ZvRank::valueText(int kind) const {
    const auto [usual, huge] = formatsOf(kind);
    // 99,999,999 is given in full, while 123,456,789 becomes 12345 in the large format; the
    // remainder is dropped.
    const int value = getNumPri(rankedValue);
    return value < firstHugeValue ? ZvFunc::format(usual, value) : ZvFunc::format(huge, value / hugeUnit);
}
