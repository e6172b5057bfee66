// A game that is set up with three small tables, and ways to make roles and units for it.
#pragma once

#include "core/Cipher.h"
#include "core/Setup.h"
#include "core/Slots.h"
#include "core/Tables.h"
#include "engine/Random.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

inline constexpr int hugeInt = std::numeric_limits<int>::max();
inline constexpr int tinyInt = std::numeric_limits<int>::min();

using SomeValues = std::initializer_list<std::pair<RoleKey, int>>;

// Starts from a fresh record, so keys that are not given keep its defaults. If a key is given
// twice, the last value wins.
inline ZvRoleData roleWith(SomeValues values) {
    ZvRoleData role;
    for (const auto& [key, value] : values)
        role[key] = value;
    return role;
}

// The unit has no parent yet. The caller must keep the pointer or add the unit to a scene.
inline std::shared_ptr<PlayerV2> unitWith(SomeValues values) {
    auto unit = engine::make<PlayerV2>();
    unit->setDataPlayerFromRoleData(roleWith(values), false);
    return unit;
}

/// "first", "first + 1" and so on, joined.
inline std::string counting(int first, int count, char separator = '_') {
    // The first number is written before the loop, so even a count of 0 gives one number.
    std::string text = std::to_string(first);
    for (int i = 1; i < count; ++i)
        text += separator + std::to_string(first + i);
    return text;
}

// The game's state is global, so each test builds it anew and the destructor empties the lists for
// the next one. The platform is a member and therefore exists before the constructor's body runs
// and until the destructor's body is done.
class ModelTest : public testing::Test {
protected:
    /// Rows of the role table.
    enum { countingRow = 1, lowestRow, spearmanRow, highestRow, roleRows };

    ModelTest() {
        // The settings and all three tables have to be in place before initStatic is called.
        platform.files["settings.env"] = "FIVEBANNERS_PICTURE_KEY=p\nFIVEBANNERS_TABLE_KEY=t\n"
                                         "FIVEBANNERS_LINE_KEY=l\nFIVEBANNERS_EMAIL=a@example.org\n";
        addTable(Table::texts, textTable());
        // The first line is row 0, which the enum leaves out. The enum then follows the order of
        // these lines, and roleRows, 5, is the first row past the end. Cells of the counting row
        // hold 100 plus their column, so a value tells where it was read.
        addTable(Table::roles,
                 {counting(0, 54, ','), counting(100, 54, ','), repeated(tinyInt),
                  "3,103,Spearman,103,1,5,10,10,10,10,10,10,10,10,10,0,0,0,0,0,1,0,0,3,0,0,0,0,0,0,0,"
                  "0,0,0,0,0,0,0,0,0,0,0,0,Halt!,0,1,2,3,4,5,6,7,8,9",
                  repeated(hugeInt)});
        // The first row is a header that has kind 4 and a wide level range on purpose: it would
        // turn up in the lists if it were not skipped.
        addTable(Table::skills,
                 {"4,1,99,Header,0,0,0,0,0,0,-,1,0,0", "4,1,29,Poke,0,0,0,0,0,0,-,1,0,0",
                  "5,1,99,Other,0,0,0,0,0,0,-,1,0,0", "4,30,99,Cure,0,0,0,0,0,0,-,103,0,0",
                  "4,2,30,Thrust,40,5,90,7,8,9,Hard,1,12,3", "4,31,99,Storm,0,0,0,0,0,0,-,1,0,0"});
        ZvFunc::initStatic();
        // A fixed seed makes the random draws the same in every run.
        engine::seedRandom(1);
        // Drops the faults reported during the set-up, so that a test that asks for them sees its
        // own.
        engine::takeFaults();
    }
    ~ModelTest() override { ZvFunc::removeGArray(); }

    test::FakePlatform platform;

private:
    void addTable(Table table, const std::vector<std::string>& lines) {
        platform.files[ZvFunc::tableFileName(table, Language::english)] =
            ZvFunc::Encode(StringUtil::join(lines, '\n'), CipherKind::table);
    }

    // The round brackets matter: they make 54 copies, where braces would make a vector of the two
    // numbers.
    static std::string repeated(int number) { return StringUtil::join(std::vector(54, number), ','); }

    /// Each text is its row's number, and the formats have their placeholders behind it.
    static std::vector<std::string> textTable() {
        std::vector<std::string> lines;
        for (int row = 0; row < 1300; ++row) {
            // Row 1033 reads "1033+%d" and row 1196 reads "1196 %d %s". Code that formats these
            // rows needs the placeholders to show its values.
            const bool bonus = row >= 1033 && row <= 1042;
            const bool levelAndKind = row == 1196 || row == 1273 || row == 1274;
            lines.push_back("-," + std::to_string(row) + (bonus ? "+%d" : levelAndKind ? " %d %s" : ""));
        }
        return lines;
    }
};
