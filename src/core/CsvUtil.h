// Data tables: lines of fields separated by ",", stored enciphered. A CsvTable is one parsed table, a plain
// value that any thread may make and read. CsvUtil is the running game's cache of them, by file name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CsvTable {
public:
    CsvTable() = default;
    explicit CsvTable(const std::vector<std::string>& lines);
    /// From deciphered text, which ends at its first zero byte.
    static CsvTable parse(std::string_view text);

    int rows() const { return static_cast<int>(m_rows.size()); }
    /// The width of row 0, which is the width of the table: fields beyond it cannot be read.
    int columns() const { return m_rows.empty() ? 0 : static_cast<int>(m_rows.front().size()); }

    /// Empty outside the table.
    const std::string& get(int row, int column) const;
    /// 0 outside the table.
    int getInt(int row, int column) const;
    float getFloat(int row, int column) const;
    /// The first row that has exactly this value in the column, or -1.
    int findValueInWithLine(std::string_view value, int column) const;

private:
    std::vector<std::vector<std::string>> m_rows;
};

namespace FileLoadUtil {

/// The deciphered lines of a table file of the pack; none if it is missing.
std::vector<std::string> getDataLines(const std::string& fileName);

} // namespace FileLoadUtil

/// Every reading function loads a table that is not loaded. A missing file is an empty table.
class CsvUtil {
public:
    struct Extent {
        int rows = 0;
        int columns = 0;
    };

    /// The pack does not change under a running game, so a table that is loaded is not read again. The
    /// table and its fields stay valid until it is released.
    const CsvTable& loadFile(const std::string& fileName);
    void releaseFile(const std::string& fileName);
    /// Has releaseFile() leave this table alone, because it will be wanted again.
    void keepOnceLoaded(const std::string& fileName) { m_kept.insert(fileName); }
    void releaseAllZV() { *this = {}; }

    Extent getFileRowColNum(const std::string& fileName);
    const std::string& get(int row, int column, const std::string& fileName) {
        return loadFile(fileName).get(row, column);
    }
    int getInt(int row, int column, const std::string& fileName) {
        return loadFile(fileName).getInt(row, column);
    }
    float getFloat(int row, int column, const std::string& fileName) {
        return loadFile(fileName).getFloat(row, column);
    }
    int findValueInWithLine(std::string_view value, int column, const std::string& fileName) {
        return loadFile(fileName).findValueInWithLine(value, column);
    }

private:
    std::map<std::string, CsvTable> m_tables;
    std::set<std::string> m_kept;
};
