// Brings SQLite's write-ahead log to the disk. SQLite would do that inside each commit, while every other
// request waits for the database; done here, after the commit, one flush serves all that committed in the
// meantime. Any thread may call these functions.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace server {

class LogFlusher {
public:
    /// The log must exist. Throws std::system_error if it cannot be opened.
    explicit LogFlusher(const std::string& logFile);
    ~LogFlusher();

    void noteCommit();
    /// Returns once every commit noted so far is on the disk. Throws std::system_error if the disk fails.
    void flush();

private:
    int m_file;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::uint64_t m_committed = 0;
    std::uint64_t m_flushed = 0;
    bool m_flushing = false;
};

} // namespace server
