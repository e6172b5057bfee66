// Reads one table of the world: tab-separated UTF-8 under a header that names the columns. Blank lines and
// lines that begin with "#" are comments. Whatever is wrong in a cell throws std::runtime_error, which names
// the file, the row and the column.
#pragma once

#include "server/Words.h"

#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

namespace server {

class SheetRow {
public:
    /// A text that is not empty and holds neither "^" nor any of the `forbidden` separators. "\n" in the file
    /// is a line break.
    std::string text(const std::string& column, std::string_view forbidden = "#_") const;
    /// The same of the columns "<stem>_chinese" and "<stem>_english".
    Words words(const std::string& stem, std::string_view forbidden = "#_") const;
    /// An empty cell is 0.
    int number(const std::string& column, int least, int most) const;
    /// Which of the choices the cell holds, counted from 0.
    int choice(const std::string& column, std::initializer_list<std::string_view> choices) const;

    [[noreturn]] void fail(const std::string& column, const std::string& problem) const;

private:
    friend std::vector<SheetRow> readSheet(const std::string& path);
    const std::string& cell(const std::string& column) const;

    std::string m_place;
    std::map<std::string, std::string> m_cells;
};

/// At least one row.
std::vector<SheetRow> readSheet(const std::string& path);

/// The whole of a file. Throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);

} // namespace server
