// The game's tables and its settings. An input takes the place of the role table and of the skill table.
#include "core/Tables.h"
#include "core/Cipher.h"
#include "core/Settings.h"
#include "fuzz/Harness.h"
#include "model/PlayerV2.h"
#include "model/RoleTable.h"
#include "model/ZvSkill.h"

using namespace ZvFunc;

namespace fuzz {

std::vector<std::string> examples() {
    constexpr std::size_t someRows = 1500;
    std::vector<std::string> tables{packFile(Settings::fileName)};
    // Decoded, because run() works on plain text and encodes it itself. The cut keeps examples
    // short and may fall in the middle of a row.
    for (const Table table : {Table::texts, Table::roles, Table::skills, Table::campaignStages})
        tables.push_back(Decode(packFile(getEnvFileName(table)), CipherKind::table).substr(0, someRows));
    return tables;
}

void run(std::string_view input) {
    constexpr int rowsTried = 4;
    Settings::parse(input).problem();

    const CsvTable table = CsvTable::parse(input);
    // Both loops begin at -1 and can run one past the end. The cap of 60 columns bounds the work
    // on a very wide row.
    for (int row = -1; row <= table.rows(); ++row) {
        for (int column = -1; column <= std::min(table.columns(), 60); ++column) {
            table.getInt(row, column);
            table.getFloat(row, column);
        }
    }
    table.findValueInWithLine("1", 0);

    for (const Table replaced : {Table::roles, Table::skills})
        game().files[getEnvFileName(replaced)] = Encode(input, CipherKind::table);
    // Tables loaded for the last input are let go first, so that initCsv() reads the replaced
    // ones.
    ReleaseCsv();
    initCsv();
    for (int row = 0; row < rowsTried; ++row) {
        const auto unit = engine::make<PlayerV2>();
        // Rows 0 to 3 are tried at levels 1, 61, 121 and 181.
        unit->setDataEnemy(row, 1 + 60 * row, false);
        unit->levelUp(true, 2);
        unit->setAb(true);
        ZvSkill::ofEnemy(table.getInt(row, 0), 1 + 60 * row);
    }
}

} // namespace fuzz
