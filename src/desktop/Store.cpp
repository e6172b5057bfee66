/*
 * Keeps the values in a map and writes the whole map out at each change. An owner opens and locks
 * the folder before it loads, so no second owner can change the file in between; the folder's
 * descriptor holds the lock and later serves to sync the rename. m_problem remembers a failed
 * write, and while it is set, set() and retry() write again.
 */
#include "desktop/Store.h"

#include "desktop/PackFiles.h"
#include "engine/Log.h"

#include <SDL_stdinc.h>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

using Values = std::map<std::string, std::string>;

constexpr std::string_view heading = "Five Banners store 1\n";
constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

/// The heading, a quoted key and value on each line, and a checksum of all that.
std::string toText(const Values& values) {
    std::ostringstream text;
    text << heading;
    // The map is sorted, so equal values always give equal text, which fromText() relies on.
    // Quoting escapes quotes and backslashes.
    for (const auto& [key, value] : values)
        text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    const std::string body = text.str();
    return body + "checksum " + std::to_string(SDL_crc32(0, body.data(), body.size())) + '\n';
}

// Reads loosely and then checks strictly: the values are written out again and must match the
// input byte for byte. A wrong heading or checksum, a repeated key, a cut or an empty file all
// fail there. The loop stops at the checksum line, which does not start with a quote.
std::optional<Values> fromText(const std::string& text) {
    std::istringstream lines(text);
    lines.ignore(heading.size());
    Values values;
    for (std::string key, value; lines.peek() == '"' && lines >> std::quoted(key) >> std::quoted(value);) {
        values[key] = value;
        lines.ignore();
    }
    if (toText(values) != text)
        return std::nullopt;
    return values;
}

using Reason = Store::Refusal::Reason;

// Reads errno, so it must come right after the call that failed.
std::string failure(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

int openFolder(const std::string& folder) {
    std::error_code error;
    // True only if the folder was made just now; one that existed keeps its permissions. An error
    // is left for open() to run into.
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), S_IRWXU);
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        throw Store::Refusal(Reason::unusable, folder, failure("cannot use the home folder " + folder));
    return opened;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part: of 100 bytes it may accept 60, and the loop goes on with the
        // other 40. An interrupted call is repeated.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

// For the folder, closing also gives up the lock.
Store::Descriptor::~Descriptor() {
    if (number >= 0)
        close(number);
}

Store::Store(const std::string& home, Access access)
    : m_file((std::filesystem::path(home) / "store").string()),
      m_folder(access == Access::own ? openFolder(home) : -1), m_access(access) {
    if (access == Access::look) {
        try {
            load();
        } catch (const Refusal&) {
            // What it cannot read, it does without: the folder's owner, or the refusal, says why.
        }
        return;
    }
    // Fails at once rather than waiting for the other game to end. A refusal thrown from here on
    // closes the folder again, and as the constructor has not finished, ~Store() does not run and
    // writes nothing.
    if (flock(m_folder.number, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw Refusal(Reason::inUse, home,
                          "another game is using " + home + "; close it, or name another --home");
        throw Refusal(Reason::unlockable, home, failure("cannot lock " + home));
    }
    // An army made in such a folder would lose its password at the end of the run.
    if (::access(home.c_str(), W_OK) != 0)
        throw Refusal(Reason::unusable, home, failure("cannot write in the home folder " + home));
    load();
}

void Store::load() {
    struct stat status;
    // Only a file that does not exist means a fresh start. lstat() does not follow links, so a
    // link that leads nowhere counts as a file that is there.
    if (lstat(m_file.c_str(), &status) != 0 && errno == ENOENT)
        return;
    const auto text = readFile(m_file);
    if (!text)
        throw Refusal(Reason::damaged, m_file, "cannot read " + m_file);
    auto values = fromText(*text);
    if (!values)
        throw Refusal(Reason::damaged, m_file,
                      m_file + " is damaged; put a copy back, or move it away to start afresh");
    m_values = std::move(*values);
    // A copy that was put back may have been made readable by others.
    if (m_access == Access::own)
        chmod(m_file.c_str(), ownerOnly);
}

std::optional<std::string> Store::get(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

bool Store::set(const std::string& key, const std::string& value) {
    // An unchanged value costs no write, unless an earlier write failed: then even this call tries
    // again. A key that is absent differs from one with an empty value.
    if (m_problem.empty() && get(key) == value)
        return true;
    m_values[key] = value;
    save();
    return m_problem.empty();
}

void Store::retry() {
    if (!m_problem.empty())
        save();
}

void Store::save() {
    if (m_access == Access::look)
        return;
    const std::string draft = m_file + ".new";
    // With a leftover draft gone, O_EXCL guarantees a new file, which has the owner's permissions
    // from its first byte.
    unlink(draft.c_str());
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly));
    // The order matters: the draft's bytes reach the disk before the rename, or a crash could
    // leave the real name on a half-written file. Syncing the folder then makes the rename itself
    // last.
    const bool saved = file.number >= 0 && writeAll(file.number, toText(m_values)) &&
                       fsync(file.number) == 0 && rename(draft.c_str(), m_file.c_str()) == 0 &&
                       fsync(m_folder.number) == 0;
    // Taken while the draft is still open, so that closing it cannot change errno.
    std::string problem = saved ? "" : failure("cannot write " + m_file);
    // The same failure at each write is logged once, until the message changes or a write
    // succeeds.
    if (!saved && problem != m_problem)
        engine::logError(problem);
    m_problem = std::move(problem);
}

} // namespace desktop
