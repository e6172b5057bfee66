/*
 * Tests the string helpers as plain functions, without a game. The first part covers splitting,
 * number parsing and sums that stop at their limits. The second covers UTF-8 text: counting,
 * cutting and wrapping by whole characters, ASCII case, and the checks on typed input. Many cases
 * sit right at a limit or a broken end, where byte arithmetic would go wrong.
 */
#include "core/StringUtil.h"
#include "core/TextUtil.h"

#include <gtest/gtest.h>

#include <climits>

using namespace ZvFunc;
using Pieces = std::vector<std::string>;

TEST(StringUtil, SplitDropsOnlyAnEmptyLastPiece) {
    // In split2 a separator cuts only after a piece has some other character. In "a##b" the first
    // # cuts and the second opens the next piece, and "##" stays whole.
    const struct {
        const char* text;
        Pieces split, split2;
    } cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a#b#", {"a", "b"}, {"a", "b"}},
        {"a##b", {"a", "", "b"}, {"a", "#b"}},
        {"#a", {"", "a"}, {"#a"}},
        {"##", {"", ""}, {"##"}},
    };
    for (const auto& [text, split, split2] : cases) {
        EXPECT_EQ(StringUtil::split(text, '#'), split) << text;
        EXPECT_EQ(StringUtil::split2(text, '#'), split2) << text;
    }
    EXPECT_EQ(StringUtil::join(Pieces{"", "a", ""}, '#'), "#a#");
    // The empty piece between the underscores reads as 0, and the empty last one is dropped.
    EXPECT_EQ(StringUtil::join(StringUtil::splitInts("3__-4_", '_'), ' '), "3 0 -4");
}

TEST(StringUtil, NumbersStopAtTheirLimits) {
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit. A number too long for an int gives the nearest limit.
    const std::pair<const char*, int> cases[] = {
        {"", 0},  {"x1", 0},  {" \t+12ab", 12},        {"-7.9", -7},
        {"-", 0}, {"- 3", 0}, {"2147483648", INT_MAX}, {"-99999999999999999999999", INT_MIN}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StringUtil::toInt(text), number) << text;
    // A detour through a double would round this value up, so it shows that the digits are kept
    // exactly.
    EXPECT_EQ(StringUtil::toInt64("9223372036854775806"), INT64_MAX - 1);
    EXPECT_EQ(StringUtil::toInt64("9223372036854775808"), INT64_MAX);

    EXPECT_EQ(saturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MIN + 2, -1), INT_MIN + 1);
    // The sum fits into 64 bits but not into an int, so the limit is that of the first argument's
    // type.
    EXPECT_EQ(saturatingAdd(-5, INT64_MAX), INT_MAX);
    EXPECT_EQ(saturatingAdd(5, INT64_MIN), INT_MIN);
    EXPECT_EQ(saturatingAdd<std::int64_t>(INT64_MAX, INT64_MIN), -1);
    // Here the addition itself would overflow 64 bits, so the limit has to be recognised before
    // adding.
    EXPECT_EQ(saturatingAdd<std::int64_t>(-1, INT64_MIN), INT64_MIN);
}

TEST(TextUtil, CharactersOfAnyLengthAreNeverSplit) {
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(GetLenUnicode("aé五😀"), 4);
    EXPECT_EQ(substrUnicode("aé五😀b", 1, 3), "é五😀");
    EXPECT_EQ(addReturnChar("é😀五", 2), "é😀\n五");
    EXPECT_EQ(replaceChar("é^😀^", '^', '\n'), "é\n😀\n");

    // The text ends inside a character whose last byte lies just beyond it.
    const std::string_view broken = std::string_view("a五").substr(0, 3);
    // The first byte of the last character promises three bytes and two are left. Trusting it
    // would read past the view and return the whole character.
    EXPECT_EQ(substrUnicode(broken, 0, 9), broken);
    EXPECT_EQ(addReturnChar(broken, 9), broken);
}

TEST(TextUtil, AWindowGivesThePartThatExists) {
    // The start plus INT_MAX does not fit into an int, so the end must not be computed that way.
    EXPECT_EQ(substrUnicode("五旗a", 1, INT_MAX), "旗a");
    // The window covers places -1 and 0, and only the second exists.
    EXPECT_EQ(substrUnicode("五旗a", -1, 2), "五");
    EXPECT_EQ(substrUnicode("五旗a", 2, -1), "");
    EXPECT_EQ(substrUnicode("五旗a", 7, 1), "");
}

TEST(TextUtil, WrappingCountsFromTheLastBreak) {
    EXPECT_EQ(addReturnChar("abc", 2), "ab\nc");
    // The ^ becomes a line break and restarts the count. Then "bc" fills its line, which adds a
    // break even at the end of the text.
    EXPECT_EQ(addReturnChar("a^bc", 2), "a\nbc\n");
    // The tab restarts the count as well; otherwise b would be the second character and a break
    // would follow it.
    EXPECT_EQ(addReturnChar("a#b", 2), "a\tb");
    // A break after every 100 characters makes 50, the last at the very end.
    EXPECT_EQ(addReturnChar(std::string(5000, 'a'), 100).size(), 5050u);
}

TEST(TextUtil, OnlyAsciiLettersHaveACase) {
    // The backtick and { are the neighbours of a and z in ASCII, as @ and [ are of A and Z, so a
    // range one too wide would change them.
    EXPECT_EQ(toUpperZV("az`{é"), "AZ`{é");
    EXPECT_EQ(toLowerZV("AZ@[É"), "az@[É");
    EXPECT_EQ(stricmpZV("Army_lv", "aRMY_LV"), 0);
    EXPECT_EQ(stricmpZV("army", "army "), 1);
    // These two differ by the same bit as a letter and its capital, so a comparison that merely
    // ignores that bit would call them equal.
    EXPECT_EQ(stricmpZV("[", "{"), 1);
}

TEST(TextUtil, EachCheckLetsItsOwnMarksPass) {
    // Puts each ASCII mark, and the blank, between characters that pass, and collects the accepted
    // ones in the order of the list.
    const auto passing = [](auto check) {
        std::string marks;
        for (const char mark : std::string_view(" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"))
            if (check(std::string("a1") + mark + 'Z'))
                marks += mark;
        return marks;
    };
    EXPECT_EQ(passing(isCanInput), ",-.=@_~");
    EXPECT_EQ(passing(isCanInput2), " ,=~");
    EXPECT_EQ(passing(isCanInput3), " ,.=@~");
    // replaceDeli changes the text instead of judging it, so a mark passes if the text comes back
    // the same.
    EXPECT_EQ(passing([](const std::string& text) { return replaceDeli(text, 'x') == text; }), " .=@[]~");
    EXPECT_FALSE(isCanInput("五"));
    EXPECT_TRUE(isCanInput2("五"));

    EXPECT_TRUE(isEmail("a@b.c"));
    // Something must stand before the @, and a dot with something behind it must come after. In
    // "a.b@c" the dot is on the wrong side.
    for (const char* text : {"", "@b.c", "a.b@c", "a@b.", "a.b"})
        EXPECT_FALSE(isEmail(text)) << text;
}
