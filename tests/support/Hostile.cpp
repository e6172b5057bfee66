#include "support/Hostile.h"

#include <vector>

namespace test {
namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

std::string extremeNumber(Dice& dice) {
    constexpr std::int64_t edges[] = {0,
                                      0,
                                      0,
                                      5,
                                      20,
                                      100,
                                      200,
                                      1000,
                                      46341,
                                      65536,
                                      99'999'999,
                                      1LL << 30,
                                      -1000,
                                      -99'999'999,
                                      INT32_MAX - 1,
                                      INT32_MIN + 1,
                                      1LL << 32,
                                      INT64_MAX - 1};
    const std::int64_t edge = dice.among(edges);
    return std::to_string(edge + (dice.below(3) - 1));
}

std::string hostileText(Dice& dice) {
    static const std::string texts[] = {"",
                                        " ",
                                        "\n\n\n",
                                        "%s%n%999999999d%",
                                        "\xFF\xC0\xE4\xB8",
                                        "\xF0\x9F\x98\x80\t\r\x1B",
                                        "../../settings.env",
                                        "';--",
                                        "1e39",
                                        "-99'999'99999999999999999",
                                        "#",
                                        "_",
                                        "-",
                                        ".",
                                        "^",
                                        "#_#_##__",
                                        repeated("W", 600),
                                        repeated("军", 300),
                                        repeated("a\n", 100),
                                        repeated("9-", 40),
                                        repeated("7_", 120)};
    return dice.among(texts);
}

std::string spoil(std::string_view text, std::string_view separators, Dice& dice) {
    const std::size_t level = std::min(separators.size(), separators.find_first_of(text));
    if (level == separators.size() || dice.oneIn(20))
        return dice.oneIn(4) ? hostileText(dice) : extremeNumber(dice);

    const char separator = separators[level];
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < text.size(); ++at)
        if (text[at] == separator)
            starts.push_back(at + 1);
    // The longer of two, because the long pieces are the lists.
    const auto pieceAt = [&](std::size_t start) {
        return text.substr(start, text.find(separator, start) - start);
    };
    std::size_t start = dice.among(starts);
    if (const std::size_t other = dice.among(starts); pieceAt(other).size() > pieceAt(start).size() + 20)
        start = other;

    const std::string piece(pieceAt(start));
    std::string spoilt(text);
    if (dice.oneIn(30))
        return spoilt.erase(start, piece.size() + 1);
    if (dice.oneIn(30))
        return spoilt.insert(start, repeated(piece + separator, 1 + dice.below(12)));
    return spoilt.replace(start, piece.size(), spoil(piece, separators.substr(level + 1), dice));
}

} // namespace test
