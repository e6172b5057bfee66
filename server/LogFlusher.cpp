/*
 * Lets many threads share one fdatasync: each commit raises a counter, and a flush covers all the
 * commits counted when it starts.
 */
#include "server/LogFlusher.h"

#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace server {

// SQLite locks the database and its index, never the log, so closing this descriptor releases no lock.
LogFlusher::LogFlusher(const std::string& logFile) : m_file(open(logFile.c_str(), O_RDWR | O_CLOEXEC)) {
    if (m_file < 0)
        throw std::system_error(errno, std::generic_category(), logFile);
}

LogFlusher::~LogFlusher() {
    close(m_file);
}

void LogFlusher::noteCommit() {
    const std::lock_guard lock(m_mutex);
    ++m_committed;
}

void LogFlusher::flush() {
    std::unique_lock lock(m_mutex);
    const std::uint64_t wanted = m_committed;
    // If commits 2 and 3 arrive while 1 is being flushed, one of their waiters then flushes up to
    // 3 and the other returns at once.
    m_done.wait(lock, [&] { return m_flushed >= wanted || !m_flushing; });
    if (m_flushed >= wanted)
        return;

    // Read again, as commits may have been noted during the wait. Those noted during fdatasync are
    // left to the next flush.
    const std::uint64_t covered = m_committed;
    m_flushing = true;
    lock.unlock();
    const int error = fdatasync(m_file) == 0 ? 0 : errno;
    lock.lock();
    m_flushing = false;
    m_done.notify_all();
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot write the database");
    m_flushed = covered;
}

} // namespace server
