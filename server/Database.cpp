/*
 * Opens the armies' file and runs SQL on it. The constructor inspects an existing file read-only,
 * then opens it for writing and adds the schema if it is blank. Statements pass through query,
 * which keeps each prepared statement under its SQL text and copies the results out. A transaction
 * that changed rows is reported to the LogFlusher, where the database has a write-ahead log.
 */
#include "server/Database.h"

#include "core/StringUtil.h"
#include "server/LogFlusher.h"
#include "server/Schema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>

namespace server {
namespace {

/// "5Ban", by which a file is known to be ours.
constexpr int applicationId = 0x3542616E;
/// How long to wait for another process that is writing to the same file.
constexpr int busyMilliseconds = 5000;

// The schema table lists every table, index, view and trigger, so a count of 0 means that nothing
// has been created yet.
bool isBlank(SQLite::Database& file) {
    return file.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
}

/// Looks at an existing file through a connection that cannot write to it.
void inspect(const std::string& path) {
    SQLite::Database file(path, SQLite::OPEN_READONLY, busyMilliseconds);
    const int version = file.execAndGet("PRAGMA user_version").getInt();
    // The newer version is tested first, to get its own message. A blank file of version 0 passes,
    // and the constructor then fills it; one of version 0 with tables in it fails the next test.
    if (version > schemaVersion)
        throw std::runtime_error("it was written by a newer version of the game");
    if (version == 0 && isBlank(file))
        return;
    if (version != schemaVersion || file.execAndGet("PRAGMA application_id").getInt() != applicationId)
        throw std::runtime_error("it is not a Five Banners database");
    // The argument 1 ends the check at the first problem found. A sound file gives the single row
    // "ok".
    if (file.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
        throw std::runtime_error("it is damaged");
}

} // namespace

Database::Database(const std::string& file) {
    try {
        // A missing or zero-length file has nothing to inspect, and SQLite treats an empty file as
        // a new database.
        if (std::filesystem::exists(file) && std::filesystem::file_size(file) > 0)
            inspect(file);
        m_file = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    busyMilliseconds);
        // In memory, and on some file systems, there can be no log; SQLite then flushes each commit itself.
        const bool hasLog = m_file->execAndGet("PRAGMA journal_mode = WAL").getString() == "wal";
        m_file->exec(hasLog ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
        // SQLite keeps this setting for each connection and ignores a change inside a transaction,
        // so it must come before the one below.
        m_file->exec("PRAGMA foreign_keys = ON");
        // Blankness is tested under the write lock: if two processes create the same file, the
        // second finds the tables and leaves them alone. The schema and both marks are committed
        // together, so a creation cut short leaves no half-made file.
        transaction([this] {
            if (!isBlank(*m_file))
                return;
            m_file->exec(schema());
            m_file->exec("PRAGMA application_id = " + std::to_string(applicationId));
            m_file->exec("PRAGMA user_version = " + std::to_string(schemaVersion));
        });
        // SQLite is asked for the path that it really opened. The write-ahead log lies beside that
        // file, under the same name with "-wal" added.
        if (hasLog)
            m_log = std::make_unique<LogFlusher>(run("SELECT file FROM pragma_database_list").at(0).text(0) +
                                                 "-wal");
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot use the database " + file + ": " + error.what());
    }
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header just declares those.
Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    const int changesBefore = m_file->getTotalChanges();
    // IMMEDIATE takes the write lock at the start, so the wait for another process happens before
    // any work is done and not halfway through.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // tryExec returns an error code and does not throw, so the exception that goes on to the
        // caller is the one that stopped the work.
        m_file->tryExec("ROLLBACK");
        throw;
    }
    // The change count stays the same when a transaction only read, and then there is nothing to
    // note.
    if (m_log && m_file->getTotalChanges() != changesBefore)
        m_log->noteCommit();
}

void Database::flush() {
    if (m_log)
        m_log->flush();
}

void Database::put(const std::string& table, std::span<const Parameter> values) {
    // The SQL is built on the first put into a table and kept. For a key column a and another
    // column b it is INSERT INTO t VALUES (?,?) ON CONFLICT (a) DO UPDATE SET b = excluded.b.
    // Values must come in the order in which the table declares its columns.
    std::string& sql = m_puts[table];
    if (sql.empty()) {
        // Not REPLACE, which would settle a clash of names by deleting the other row.
        std::vector<std::string> marks, keys, updates;
        for (const Row& column : run("SELECT name, pk FROM pragma_table_info(?)", table)) {
            const std::string& name = column.text(0);
            marks.push_back("?");
            if (column.number(1) > 0)
                keys.push_back(name);
            else
                updates.push_back(name + " = excluded." + name);
        }
        sql = "INSERT INTO " + table + " VALUES (" + StringUtil::join(marks, ',') + ") ON CONFLICT (" +
              StringUtil::join(keys, ',') + ") DO UPDATE SET " + StringUtil::join(updates, ',');
    }
    query(sql, values);
}

std::vector<Database::Row> Database::query(const std::string& sql, std::span<const Parameter> parameters) {
    std::unique_ptr<SQLite::Statement>& statement = m_statements[sql];
    if (!statement)
        statement = std::make_unique<SQLite::Statement>(*m_file, sql);
    // A kept statement may still stand where its last run ended or failed, and SQLite refuses to
    // bind values until it is reset. tryReset does not throw over that earlier failure.
    statement->tryReset();

    // Parameters count from 1, hence the increment before each use; result columns count from 0.
    int index = 0;
    for (const Parameter& value : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&value))
            statement->bind(++index, std::string(*text));
        else
            statement->bind(++index, std::get<std::int64_t>(value));
    }

    std::vector<Row> rows;
    while (statement->executeStep()) {
        auto& cells = rows.emplace_back().m_cells;
        cells.reserve(statement->getColumnCount());
        for (int i = 0; i < statement->getColumnCount(); ++i) {
            const SQLite::Column column = statement->getColumn(i);
            // Whatever is not text is read as an integer, so NULL becomes 0 with an empty text.
            if (column.isText())
                cells.push_back({.text = column.getString()});
            else
                cells.push_back({.number = column.getInt64()});
        }
    }
    return rows;
}

} // namespace server
