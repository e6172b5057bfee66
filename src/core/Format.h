// The one formatter. It reads %d, %ld, %lld, %s, %f and %%, with the flags "-", "+" and "0", a width and a
// precision, and knows what it was given: integers of any width, real numbers, texts and text rows.
//
// A format that asks for more arguments than there are, or for another kind, is a fault and is shown without
// its placeholders. A surplus argument is fine. Text from the server or a player is never a format.
#pragma once

#include "core/Text.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(Text row);

    std::variant<std::int64_t, double, std::string_view> value;
};

namespace ZvFunc {

std::string formatList(Text row, std::initializer_list<FormatArgument> arguments);
/// For a format that stands in one of the other tables.
std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// ZvFunc::format(Text::pageOf, page, pages)
template <class... Args>
std::string format(Text row, const Args&... arguments) {
    return formatList(row, {FormatArgument(arguments)...});
}

/// ZvFunc::format("role%02d.png", number). It takes only a literal.
template <std::size_t Length, class... Args>
std::string format(const char (&literal)[Length], const Args&... arguments) {
    return formatList(std::string_view(literal), {FormatArgument(arguments)...});
}

/// A letter for each placeholder: "dsf" for "%ld %s %.1f%%". One that the formatter does not know is "?".
std::string placeholders(std::string_view pattern);

} // namespace ZvFunc
