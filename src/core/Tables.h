// The game's seven tables in the language of this run, and the texts of the first one. Each table is parsed
// once, when it is first wanted, and it and its fields then stay valid until the teardown.
#pragma once

#include "core/CsvUtil.h"
#include "core/Text.h"

enum class Table : int {
    texts = 1,
    roles = 2,
    campaignStages = 3, ///< the stage script of PlayMode::campaign
    skills = 4,
    battleTalk = 5,
    wazas = 6,       ///< the names and descriptions of the special abilities
    watchStages = 7, ///< the stage script of PlayMode::watch
};

namespace ZvFunc {

/// The usual way to read a table: getTable(Table::roles).getInt(row, column).
const CsvTable& getTable(Table table);

/// A row that does not exist is a fault, and reads as empty.
const std::string& getDataEnv(Text row);
/// The server's base address, followed by the path in that row.
std::string getUrlZV(Text path);
/// Takes the place of the text table's base address, unless it is empty.
void setServerAddress(std::string address);
/// The font of every label.
const std::string& getFontName();
/// A rating of so many stars.
std::string getStarString(int stars);

/// "zv002.zvk" in Chinese and "fzv002.zvk" in English.
std::string tableFileName(Table table, int language);
/// The table's file in the language that the game was set up with.
const std::string& getEnvFileName(Table table);
/// The cache behind getTable(). Never null.
CsvUtil* getCsv();

// For the set-up and the teardown.

void initCsvFileName();
void initCsv();
void ReleaseCsv();

} // namespace ZvFunc
