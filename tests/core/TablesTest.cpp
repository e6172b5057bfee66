/*
 * Covers the CSV parser, the game's cached tables and the formatter that fills table texts. The
 * parser is tested on a plain string, the rest on a launched game with the fixture's small tables.
 * Missing data and unfit arguments give an empty or shortened text and a fault, which tests
 * collect with takeFaults; collecting also empties the list for the next check.
 */
#include "core/CoreFixture.h"
#include "core/Format.h"
#include "core/Slots.h"

using namespace std::string_literals;
using namespace ZvFunc;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(CsvTable, IsAsWideAsItsFirstRow) {
    // The empty line counts as row 1, and the zero byte ends the table before "c,d". The first row
    // sets the width to 2, so "beyond" is dropped.
    const CsvTable table = CsvTable::parse("a,b\n\nshort\n 12x,+1.5,beyond\n\0c,d\n"s);
    EXPECT_EQ(table.rows(), 4);
    EXPECT_EQ(table.columns(), 2);
    EXPECT_EQ(table.getInt(3, 0), 12);
    EXPECT_EQ(table.getFloat(3, 1), 1.5f);
    EXPECT_EQ(table.findValueInWithLine("short", 0), 2);
    EXPECT_EQ(table.findValueInWithLine("Short", 0), -1);
    for (const auto& [row, column] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 0}, {-1, 0}, {0, -1}})
        EXPECT_EQ(table.get(row, column), "") << row << ' ' << column;
}

using Tables = CoreFixture;

TEST_F(Tables, AreParsedOnceHoweverOftenTheyAreReleased) {
    addTable("fzv002.zvk", "id,name\n1,Ayla\n");
    launch();
    // The reference is kept across the release and the load, so neither may free or replace the
    // parsed table. Row 0 holds the headings.
    const std::string& name = getTable(Table::roles).get(1, 1);
    getCsv()->releaseFile(getEnvFileName(Table::roles));
    getCsv()->loadFile(getEnvFileName(Table::roles));

    EXPECT_EQ(name, "Ayla");
    EXPECT_EQ(platform.reads["fzv002.zvk"], 1);
}

TEST_F(Tables, KeepTheLanguageOfTheLaunch) {
    platform.language = Language::chinese;
    launch();
    // Changing the slot in the middle of a run must not mix languages: file names and font stay
    // with the language of the launch.
    setGInt(Slot::languageCode, Language::english);
    EXPECT_EQ(getEnvFileName(Table::skills), "zv004.zvk");
    EXPECT_EQ(getFontName(), "黑体");
}

TEST_F(Tables, WhatIsMissingIsEmptyAndAFault) {
    launch();
    EXPECT_EQ(getDataEnv(blank), "");
    EXPECT_THAT(engine::takeFaults(), IsEmpty());

    // Row 12 is a line without a number, unlike row 11, which exists with an empty text and is no
    // fault. Row 9999 lies past the table, and the server address still comes back alone.
    EXPECT_EQ(getDataEnv(Text{12}), "");
    EXPECT_EQ(getUrlZV(Text{9999}), "http://game/");
    EXPECT_EQ(getCsv()->getFileRowColNum("fzv005.zvk").rows, 0);
    EXPECT_THAT(
        engine::takeFaults(),
        testing::UnorderedElementsAre(HasSubstr("row 12"), HasSubstr("row 9999"), HasSubstr("fzv005.zvk")));
}

TEST_F(Tables, StarsAreCounted) {
    launch();
    EXPECT_EQ(getStarString(3), "★★★");
    EXPECT_EQ(getStarString(-2), "");
    // The count is capped. At three bytes a star, the full number would need 6 GB.
    EXPECT_LT(getStarString(2'000'000'000).size(), 1000u);
}

using Format = CoreFixture;

TEST_F(Format, FillsWhatFits) {
    launch();
    // An argument is inserted as it is, so its own %n stays text, and surplus arguments are
    // ignored. Any integer type fits %d, whatever its length mark. Width and precision count
    // characters, not bytes: "五" gets two blanks for %3s. A percent sign that starts no
    // placeholder remains.
    const std::pair<std::string, const char*> cases[] = {
        {format(greeting, "%s%n"s, 3, "surplus"), "Hello %s%n: 3"},
        {format("%s!", Text::ok), "OK!"},
        {format("%d %ld %lld", INT64_MIN, 2u, true), "-9223372036854775808 2 1"},
        {format("%03d|%03d|%02d|%+d|%.2d", 7, -7, 123, 7, 7), "007|-07|123|+7|07"},
        {format("%3d|%-3d|%3s|%.1s", 7, 7, "五", "五旗"), "  7|7  |  五|五"},
        {format("%f %.1f %05.1f %.0f", 0.5, 2.26f, -1.5, 3), "0.500000 2.3 -01.5 3"},
        {format("%d%%, 5% damage, 9%", 5), "5%, 5% damage, 9%"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_THAT(engine::takeFaults(), IsEmpty());
    // Each placeholder gives one letter for its kind, %% gives none, and an unsupported one gives
    // a question mark.
    EXPECT_EQ(placeholders("%02ld%% %s %.1f %n"), "dsf?");
}

TEST_F(Format, ShowsAMisfitWithoutItsPlaceholders) {
    launch();
    // One missing argument empties both placeholders, even the one "Ayla" would have fitted. The
    // fault names the text's row.
    EXPECT_EQ(format(greeting, "Ayla"), "Hello : ");
    EXPECT_THAT(engine::takeFaults(), ElementsAre(HasSubstr("row 10")));

    EXPECT_EQ(format("a%s", 1), "a");
    EXPECT_EQ(format("b%d%%", "1"), "b%");
    EXPECT_EQ(format("c%d", 1.5), "c");
    // %n is refused even with an integer to go with it.
    EXPECT_EQ(format("d%n", 1), "d");
    EXPECT_THAT(engine::takeFaults(), SizeIs(4));
}
