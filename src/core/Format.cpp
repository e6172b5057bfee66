/*
 * Fills printf-like patterns. parse() cuts the text at its placeholders, and fillAll() puts the
 * converted arguments between the pieces. It is all or nothing: if one argument is lacking or of
 * the wrong kind, formatText() reports a fault and returns the plain pieces alone. Surplus
 * arguments are ignored.
 */
#include "core/Format.h"

#include "core/StringUtil.h"
#include "core/Tables.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace {

using Arguments = std::initializer_list<FormatArgument>;

constexpr int widestField = 99;
constexpr int usualDecimals = 6;
// Stands for a letter other than d, s and f. fill() matches it with no argument, so such a
// placeholder makes the whole format fail.
constexpr char unknownKind = '?';

struct Placeholder {
    char kind = unknownKind; ///< 'd', 's' or 'f'
    // A view into the pattern's text, which must therefore outlive the Placeholder.
    std::string_view flags;
    int width = 0;
    std::optional<int> precision;

    bool has(char flag) const { return flags.find(flag) != flags.npos; }
};

/// A format, cut at its placeholders. It has one plain text more than it has placeholders.
struct Pattern {
    // Starts with one empty piece, so that parse() can append at once and fillAll() finds a piece
    // after each placeholder.
    std::vector<std::string> plain{1};
    std::vector<Placeholder> placeholders;
};

std::string_view takeAll(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

// Sizes above 99 are cut to 99. Without digits the size is 0, so "%.f" asks for no decimals and
// not for the usual six.
int takeFieldSize(std::string_view& text) {
    return std::min(StringUtil::toInt(takeAll(text, "0123456789")), widestField);
}

/// Takes what follows a percent sign. A sign that no letter ends, as in "5% more", is only a sign.
std::optional<Placeholder> takePlaceholder(std::string_view& text) {
    // Works on a copy, so that on failure the caller's text is untouched and what follows the sign
    // is read as plain text. A space is no flag here, which keeps "5% more" plain; "5%more" would
    // be a placeholder of unknown kind.
    std::string_view rest = text;
    Placeholder placeholder;
    placeholder.flags = takeAll(rest, "-+0");
    placeholder.width = takeFieldSize(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        placeholder.precision = takeFieldSize(rest);
    }
    // Length marks are skipped, so "%ld" and "%lld" mean the same as "%d"; integers are held in 64
    // bits anyway.
    takeAll(rest, "l");
    if (rest.empty() || !StringUtil::isLetter(rest.front()))
        return std::nullopt;

    if (rest.front() == 'd' || rest.front() == 's' || rest.front() == 'f')
        placeholder.kind = rest.front();
    text = rest.substr(1);
    return placeholder;
}

// "HP %d/%d" gives the pieces "HP ", "/" and an empty one, with two placeholders.
Pattern parse(std::string_view text) {
    Pattern pattern;
    while (!text.empty()) {
        const char character = text.front();
        text.remove_prefix(1);
        if (character == '%') {
            if (text.starts_with('%')) {
                // Drops the second sign of "%%"; the first is then added below as plain text.
                text.remove_prefix(1);
            } else if (const auto placeholder = takePlaceholder(text)) {
                pattern.placeholders.push_back(*placeholder);
                pattern.plain.emplace_back();
                continue;
            }
        }
        pattern.plain.back() += character;
    }
    return pattern;
}

std::string repeated(char filler, std::ptrdiff_t count) {
    // Callers pass a negative count when the text is already wider than its field; unclamped, it
    // would turn into a huge size.
    return std::string(std::max<std::ptrdiff_t>(count, 0), filler);
}

std::string padded(std::string_view text, const Placeholder& placeholder) {
    // Counts characters and not bytes, so that text beyond ASCII is padded to the right width.
    const std::string gap = repeated(' ', placeholder.width - static_cast<int>(engine::utf8::length(text)));
    return placeholder.has('-') ? std::string(text) + gap : gap + std::string(text);
}

/// Leading zeros go between the sign and the digits.
std::string paddedNumber(std::string_view digits, const Placeholder& placeholder, int fewestDigits) {
    std::string number(takeAll(digits, "-"));
    if (number.empty() && placeholder.has('+'))
        number += '+';
    // The sign takes part of the width: -42 under "%05d" leaves four places for digits and becomes
    // -0042. A minus flag overrides the zeros, as padding then goes to the right.
    if (placeholder.has('0') && !placeholder.has('-'))
        fewestDigits = std::max(fewestDigits, placeholder.width - static_cast<int>(number.size()));
    number += repeated('0', fewestDigits - std::ssize(digits));
    number += digits;
    return padded(number, placeholder);
}

std::string realNumber(double value, const Placeholder& placeholder) {
    // With a sign, the point and at most 99 decimals the longest number takes 410 characters, so
    // the conversion cannot run out of room and its error code is not checked.
    std::array<char, 512> digits; // the largest double has 309 before its point
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed,
                      placeholder.precision.value_or(usualDecimals));
    return paddedNumber({digits.data(), written.ptr}, placeholder, 0);
}

/// None if the argument is of another kind.
std::optional<std::string> fill(const Placeholder& placeholder, const FormatArgument& argument) {
    const auto* integer = std::get_if<std::int64_t>(&argument.value);
    const auto* real = std::get_if<double>(&argument.value);
    const auto* text = std::get_if<std::string_view>(&argument.value);

    // For an integer the precision is the fewest digits: 7 under "%.3d" becomes 007.
    if (placeholder.kind == 'd' && integer)
        return paddedNumber(std::to_string(*integer), placeholder, placeholder.precision.value_or(0));
    // An integer may fill "%f", but a real number does not fill "%d".
    if (placeholder.kind == 'f' && (real || integer))
        return realNumber(real ? *real : static_cast<double>(*integer), placeholder);
    // The precision cuts the text first, and the width then pads what is left.
    if (placeholder.kind == 's' && text)
        return padded(placeholder.precision ? engine::utf8::prefix(*text, *placeholder.precision) : *text,
                      placeholder);
    return std::nullopt;
}

std::optional<std::string> fillAll(const Pattern& pattern, Arguments arguments) {
    if (arguments.size() < pattern.placeholders.size())
        return std::nullopt;
    std::string result = pattern.plain.front();
    for (std::size_t i = 0; i < pattern.placeholders.size(); ++i) {
        const auto filled = fill(pattern.placeholders[i], arguments.begin()[i]);
        if (!filled)
            return std::nullopt;
        result += *filled;
        result += pattern.plain[i + 1];
    }
    return result;
}

std::string formatText(std::string_view text, Arguments arguments, std::optional<Text> row) {
    const Pattern pattern = parse(text);
    if (auto result = fillAll(pattern, arguments))
        return std::move(*result);

    std::string fault = row ? "text row " + std::to_string(static_cast<int>(*row)) : "format";
    engine::reportFault(fault.append(" \"").append(text).append("\" does not fit its arguments"));
    // The caller still gets something to show: "HP %d/%d" with a single argument comes out as "HP
    // /".
    std::string bare;
    for (const std::string& plain : pattern.plain)
        bare += plain;
    return bare;
}

} // namespace

// A text row stands for its text, so it fits "%s" only.
FormatArgument::FormatArgument(Text row) : FormatArgument(ZvFunc::getDataEnv(row)) {}

namespace ZvFunc {

std::string formatList(Text row, Arguments arguments) {
    return formatText(getDataEnv(row), arguments, row);
}

std::string formatList(std::string_view pattern, Arguments arguments) {
    return formatText(pattern, arguments, std::nullopt);
}

// Gives one character for each placeholder, in order: "%s %05d %x" yields "sd?", and "%%" adds
// nothing. Two patterns with the same result take the same kinds of argument, as long as it holds
// no question mark.
std::string placeholders(std::string_view pattern) {
    const Pattern parsed = parse(pattern);
    std::string kinds;
    for (const Placeholder& placeholder : parsed.placeholders)
        kinds += placeholder.kind;
    return kinds;
}

} // namespace ZvFunc
