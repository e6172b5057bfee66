// Cutting lines and records into their fields, joining them, and reading the numbers in them. The texts may
// come from anywhere, so a number that is too large stops at its type's limit. Pure functions, for any
// thread.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace StringUtil {

/// What a look-up that returns a reference gives for a text that is not there.
inline const std::string empty;

/// Every piece before a separator counts, even an empty one; an empty last piece is dropped. So "a##b" has
/// three pieces, "a#b#" has two and "" has none.
std::vector<std::string> split(std::string_view text, char separator);
/// Like split(), but a rest that begins with the separator is kept whole: "a##b" gives "a" and "#b".
std::vector<std::string> split2(std::string_view text, char separator);
/// The pieces of split(), each read by toInt().
std::vector<int> splitInts(std::string_view text, char separator);

/// Joins a range of texts or of integers.
template <class Range>
std::string join(const Range& items, char separator) {
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            joined += separator;
        first = false;
        if constexpr (std::integral<std::remove_cvref_t<decltype(item)>>)
            joined += std::to_string(item);
        else
            joined += item;
    }
    return joined;
}

/// Without the spaces that lead and trail it.
constexpr std::string_view withoutSpacesAround(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view()
                              : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// What stands before the first zero byte.
constexpr std::string_view untilZero(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

// Of ASCII, whatever the locale.

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}
constexpr bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// True if white space, at most one sign and then a digit lead: if toInt64() reads a number that is there.
bool startsWithNumber(std::string_view text);
/// Reads white space, a sign and digits, and ignores what follows; 0 if no digit leads.
std::int64_t toInt64(std::string_view text);
int toInt(std::string_view text);

} // namespace StringUtil

/// The nearest int.
constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// A sum that stops at the limits of its first operand's type, which is int or a 64-bit integer.
template <std::signed_integral T>
constexpr T saturatingAdd(T value, std::int64_t amount) {
    using Limits = std::numeric_limits<T>;
    if (amount > 0 && value > Limits::max() - amount)
        return Limits::max();
    // Written so that the smallest amount of all is never negated.
    if (amount < 0 && value <= Limits::min() - (amount + 1))
        return Limits::min();
    return static_cast<T>(value + amount);
}
