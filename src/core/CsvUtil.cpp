/*
 * Turns table files into rows of fields and hands these out by row and column. The bytes of a file
 * are deciphered, cut at the first zero byte, split into lines and then at commas. CsvUtil stores
 * the result by file name, and its reading functions go through loadFile(), which parses only what
 * is not stored.
 */
#include "core/CsvUtil.h"

#include "core/Cipher.h"
#include "core/StringUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <charconv>

namespace {

std::vector<std::string> linesOf(std::string_view text) {
    return StringUtil::split(StringUtil::untilZero(text), '\n');
}

} // namespace

CsvTable::CsvTable(const std::vector<std::string>& lines) {
    m_rows.reserve(lines.size());
    for (const std::string& line : lines)
        m_rows.push_back(StringUtil::split(line, ','));
}

CsvTable CsvTable::parse(std::string_view text) {
    return CsvTable(linesOf(text));
}

const std::string& CsvTable::get(int row, int column) const {
    // Row 0 sets the width, but other rows may be shorter, so both are checked. With three fields
    // in row 0, column 3 reads as empty even in a row of five, and so does column 2 in a row of
    // two.
    if (row < 0 || row >= rows() || column < 0 || column >= columns() || column >= std::ssize(m_rows[row]))
        return StringUtil::empty;
    return m_rows[row][column];
}

int CsvTable::getInt(int row, int column) const {
    return StringUtil::toInt(get(row, column));
}

float CsvTable::getFloat(int row, int column) const {
    // from_chars does not depend on the locale, but takes neither white space nor a plus sign.
    const std::string& field = get(row, column);
    // A field that is empty or all blanks has no start; the minimum turns that into its end, so
    // nothing is parsed and the value stays 0.
    const std::size_t start = std::min(field.find_first_not_of(" \t+"), field.size());
    float value = 0;
    std::from_chars(field.data() + start, field.data() + field.size(), value);
    return value;
}

int CsvTable::findValueInWithLine(std::string_view value, int column) const {
    // Short rows read as empty here, so a search for an empty value also finds a row that lacks
    // the column.
    for (int row = 0; row < rows(); ++row)
        if (get(row, column) == value)
            return row;
    return -1;
}

std::vector<std::string> FileLoadUtil::getDataLines(const std::string& fileName) {
    const auto bytes = engine::director().platform().files.read(fileName);
    if (!bytes) {
        engine::reportFault("missing table " + fileName);
        return {};
    }
    return linesOf(ZvFunc::Decode(*bytes, CipherKind::table));
}

const CsvTable& CsvUtil::loadFile(const std::string& fileName) {
    auto found = m_tables.find(fileName);
    // A missing file is stored too, as an empty table, so its fault is not reported again until
    // the table is released. Adding to a map leaves references to its other tables valid.
    if (found == m_tables.end())
        found = m_tables.emplace(fileName, FileLoadUtil::getDataLines(fileName)).first;
    return found->second;
}

void CsvUtil::releaseFile(const std::string& fileName) {
    if (!m_kept.contains(fileName))
        m_tables.erase(fileName);
}

CsvUtil::Extent CsvUtil::getFileRowColNum(const std::string& fileName) {
    const CsvTable& table = loadFile(fileName);
    return {table.rows(), table.columns()};
}
