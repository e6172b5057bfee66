// The SQLite file that holds the armies. Statements take their values as bound parameters and are prepared
// once. One thread at a time may use a Database, except that any may flush it.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace server {

class LogFlusher;

class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    /// One row of a result. NULL reads as 0 or as the empty text.
    class Row {
    public:
        int number(std::size_t column) const { return static_cast<int>(m_cells.at(column).number); }
        std::int64_t number64(std::size_t column) const { return m_cells.at(column).number; }
        const std::string& text(std::size_t column) const { return m_cells.at(column).text; }

    private:
        friend Database;
        struct Cell {
            std::int64_t number = 0;
            std::string text;
        };
        std::vector<Cell> m_cells;
    };

    /// Opens the file, or creates it with the schema. One that is damaged, newer or someone else's is left as
    /// it is, and std::runtime_error says so.
    explicit Database(const std::string& file);
    ~Database();

    /// Commits what `work` did, or undoes it all if `work` throws.
    void transaction(const std::function<void()>& work);
    /// Returns once every transaction so far is on the disk. Until then one survives a kill, but no power
    /// cut.
    void flush();

    /// Adds a whole row, or overwrites the one that has its primary key.
    void put(const std::string& table, std::span<const Parameter> values);
    /// Runs any statement, with an integer or a text for each "?".
    template <class... Values>
    std::vector<Row> run(const std::string& sql, const Values&... values) {
        return query(sql, std::vector<Parameter>{parameter(values)...});
    }
    /// The first column of the first row; 0 when there is none.
    template <class... Values>
    int number(const std::string& sql, const Values&... values) {
        const std::vector<Row> rows = run(sql, values...);
        return rows.empty() ? 0 : rows.front().number(0);
    }

private:
    std::vector<Row> query(const std::string& sql, std::span<const Parameter> parameters);
    static Parameter parameter(std::integral auto value) { return static_cast<std::int64_t>(value); }
    static Parameter parameter(std::string_view value) { return value; }

    std::unique_ptr<SQLite::Database> m_file;
    std::unique_ptr<LogFlusher> m_log; ///< null for a database that has no log to flush
    std::map<std::string, std::unique_ptr<SQLite::Statement>> m_statements;
    std::map<std::string, std::string> m_puts; ///< by table
};

} // namespace server
