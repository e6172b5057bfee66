/*
 * Loads a tab-separated file and converts its cells on demand. readSheet takes the first line that
 * is no comment as the header and keeps each later one as a map from column name to raw text. The
 * typed readers fetch their text through cell and report through fail, which relies on the place
 * that readSheet has noted in the row.
 */
#include "server/Sheet.h"

#include "core/StringUtil.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace server {

std::string readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<SheetRow> readSheet(const std::string& path) {
    std::vector<std::string> header;
    std::vector<SheetRow> rows;
    int lineNumber = 0;
    for (const std::string& line : StringUtil::split(readFile(path), '\n')) {
        ++lineNumber;
        if (line.empty() || line.starts_with('#'))
            continue;
        std::vector<std::string> cells = StringUtil::split(line, '\t');
        if (header.empty()) {
            header = std::move(cells);
            continue;
        }
        SheetRow& row = rows.emplace_back();
        row.m_place = path + ", row " + std::to_string(lineNumber);
        // Checked before the resize, which would silently drop the surplus cells.
        if (cells.size() > header.size())
            row.fail(header.back(), "more cells follow than the header names");
        // A short row is filled up with empty cells, so trailing tabs may be left out; number then
        // reads 0, and text refuses the cell.
        cells.resize(header.size());
        for (std::size_t i = 0; i < header.size(); ++i)
            row.m_cells[header[i]] = std::move(cells[i]);
    }
    if (rows.empty())
        throw std::runtime_error(path + " has no rows");
    return rows;
}

void SheetRow::fail(const std::string& column, const std::string& problem) const {
    throw std::runtime_error(m_place + ", column " + column + ": " + problem);
}

const std::string& SheetRow::cell(const std::string& column) const {
    const auto found = m_cells.find(column);
    if (found == m_cells.end())
        fail(column, "the header has no such column");
    return found->second;
}

std::string SheetRow::text(const std::string& column, std::string_view forbidden) const {
    std::string text = cell(column);
    if (text.empty())
        fail(column, "it is empty");
    if (const std::size_t at = text.find_first_of("^" + std::string(forbidden)); at != std::string::npos)
        fail(column, std::string("it holds the separator ") + text[at]);
    // Each pass turns the two characters of an escape into one line break, so the loop ends.
    for (std::size_t at; (at = text.find("\\n")) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

Words SheetRow::words(const std::string& stem, std::string_view forbidden) const {
    return {text(stem + "_chinese", forbidden), text(stem + "_english", forbidden)};
}

int SheetRow::number(const std::string& column, int least, int most) const {
    const std::string& text = cell(column);
    const int value = StringUtil::toInt(text);
    // Printing the value again catches what a lenient conversion lets through: "007" comes back as
    // "7" and is refused. An empty cell skips that test but not the range, so it fails where the
    // least is 1.
    if ((!text.empty() && std::to_string(value) != text) || value < least || value > most)
        fail(column, "\"" + text + "\" is not a number from " + std::to_string(least) + " to " +
                         std::to_string(most));
    return value;
}

// The result is a position in the caller's list, so reordering that list changes what a cell
// means.
int SheetRow::choice(const std::string& column, std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, cell(column));
    if (found == choices.end())
        fail(column, "\"" + cell(column) + "\" is none of " + StringUtil::join(choices, '/'));
    return static_cast<int>(found - choices.begin());
}

} // namespace server
