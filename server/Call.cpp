/*
 * Reads and checks request fields, takes payments and writes times as text for the handlers. The
 * readers build on each other: quantity and team go through number, and number through text, so a
 * missing field is refused in one place. A failed check throws a Refusal, so callers can use what
 * they get without testing it.
 */
#include "server/Call.h"

#include <charconv>
#include <ctime>

namespace server {
namespace {

std::string localTime(std::time_t time, const char* pattern) {
    std::tm parts{};
    localtime_r(&time, &parts);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

} // namespace

const std::string& Call::text(std::size_t field) const {
    require(field < fields.size());
    return fields[field];
}

int Call::number(std::size_t field, int least, int most) const {
    const std::string& digits = text(field);
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto read = std::from_chars(digits.data(), end, value);
    // The whole field must be the number: "12x" stops before the end, while an empty field or one
    // too large for an int sets an error.
    require(read.ec == std::errc() && read.ptr == end && value >= least && value <= most);
    return value;
}

int Call::quantity(std::size_t field, int most) const {
    // Read without limits, so that a number out of range is refused as a bad quantity and not as a
    // bad request.
    const int count = number(field);
    require(count >= 1 && count <= most, Say::badQuantity);
    return count;
}

Team Call::team(std::size_t modeField) const {
    return number(modeField, 0, 1) == 0 ? Team::campaign : Team::defence;
}

ZvRoleData Call::role(int id) const {
    const std::optional<ZvRoleData> found = findRole(db, army.id, id);
    require(found.has_value(), Say::noSuchRole);
    return *found;
}

void Call::payCoins(std::int64_t amount) {
    // Compared in 64 bits before the cast, so a price too large for an int is refused and not cut
    // down to a smaller one.
    if (amount > army.coins)
        refuse(Say::tooFewCoins, amount);
    army.coins -= static_cast<int>(amount);
}

void Call::payGems(std::int64_t amount) {
    if (amount > army.gems)
        refuse(Say::tooFewGems, amount);
    army.gems -= static_cast<int>(amount);
}

std::string Call::today() const {
    return dateText(now);
}

std::string Call::timeText(std::int64_t time) {
    return localTime(time, "%m-%d %H:%M");
}

std::string dateText(std::int64_t time) {
    return localTime(time, "%Y-%m-%d");
}

} // namespace server
