#include "core/StringUtil.h"

#include <utility>

namespace StringUtil {

namespace {

std::string_view takePiece(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty())
        pieces.emplace_back(takePiece(text, separator));
    return pieces;
}

std::vector<std::string> split2(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty() && text.front() != separator)
        pieces.emplace_back(takePiece(text, separator));
    if (!text.empty())
        pieces.emplace_back(text);
    return pieces;
}

std::vector<int> splitInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    while (!text.empty())
        numbers.push_back(toInt(takePiece(text, separator)));
    return numbers;
}

namespace {

/// What follows the white space and the one sign that may lead a number, and whether that sign is a minus.
std::pair<std::string_view, bool> digitsOf(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return {text, negative};
}

} // namespace

bool startsWithNumber(std::string_view text) {
    const std::string_view digits = digitsOf(text).first;
    return !digits.empty() && isDigit(digits.front());
}

std::int64_t toInt64(std::string_view text) {
    const auto [digits, negative] = digitsOf(text);
    text = digits;

    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t value = 0;
    for (const char character : text) {
        if (!isDigit(character))
            break;
        const int digit = character - '0';
        if (value > (Limits::max() - digit) / 10)
            return negative ? Limits::min() : Limits::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

int toInt(std::string_view text) {
    return saturate(toInt64(text));
}

} // namespace StringUtil
