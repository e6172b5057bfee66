#include "core/Tables.h"

#include "core/Format.h"
#include "core/Setup.h"
#include "core/Slots.h"
#include "core/StringUtil.h"
#include "engine/Log.h"

#include <array>

namespace ZvFunc {

namespace {

constexpr int tableCount = 7;
constexpr int textColumn = 1;
/// Far more than any rating, and few enough that a wild number from the server costs nothing.
constexpr int mostStars = 99;

CsvUtil m_csvEnv;
std::array<std::string, tableCount> m_CsvFileName;
std::string serverAddress;

} // namespace

const CsvTable& getTable(Table table) {
    return m_csvEnv.loadFile(getEnvFileName(table));
}

const std::string& getDataEnv(Text row) {
    const CsvTable& texts = getTable(Table::texts);
    const int number = static_cast<int>(row);
    const std::string& text = texts.get(number, textColumn);
    // A row that is meant to be empty still has its number in front.
    if (text.empty() && texts.get(number, 0).empty())
        engine::reportFault(format("missing text row %d", number));
    return text;
}

std::string getUrlZV(Text path) {
    return (serverAddress.empty() ? getDataEnv(Text::serverAddress) : serverAddress) + getDataEnv(path);
}

void setServerAddress(std::string address) {
    serverAddress = std::move(address);
}

const std::string& getFontName() {
    if (getGString(TextSlot::fontNameCache).empty())
        setGString(TextSlot::fontNameCache, getDataEnv(Text::fontName));
    return getGString(TextSlot::fontNameCache);
}

std::string getStarString(int stars) {
    std::string rating;
    for (int i = 0; i < std::min(stars, mostStars); ++i)
        rating += getDataEnv(Text::star);
    return rating;
}

std::string tableFileName(Table table, int language) {
    return format("%s%03d.zvk", language == Language::chinese ? "zv" : "fzv", static_cast<int>(table));
}

const std::string& getEnvFileName(Table table) {
    initStatic();
    const int number = static_cast<int>(table);
    return number >= 1 && number <= tableCount ? m_CsvFileName[number - 1] : StringUtil::empty;
}

CsvUtil* getCsv() {
    return &m_csvEnv;
}

void initCsvFileName() {
    for (int number = 1; number <= tableCount; ++number)
        m_CsvFileName[number - 1] = tableFileName(static_cast<Table>(number), getGInt(Slot::languageCode));
}

void initCsv() {
    initCsvFileName();
    for (const std::string& fileName : m_CsvFileName)
        m_csvEnv.keepOnceLoaded(fileName);
    getTable(Table::texts);
}

void ReleaseCsv() {
    m_csvEnv.releaseAllZV();
    m_CsvFileName = {};
}

} // namespace ZvFunc
