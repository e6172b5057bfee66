// The stand-in server. It holds every army in one SQLite file and answers the game's requests over HTTP, on
// threads of its own, from construction until destruction. It shares no state with the game, so the two can
// live in one process, and it starts and stops in milliseconds, so every test can have its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

/// How much work a password hash takes. Only tests have a reason to choose `cheap`.
enum class HashCost { normal, cheap };

struct Options {
    std::string database;   ///< the SQLite file, created if missing; ":memory:" keeps nothing
    std::string contentDir; ///< the pack
    std::string host = "127.0.0.1";
    int port = 0; ///< 0 for any free one
    HashCost hashCost = HashCost::normal;
    /// Seconds since 1970, asked for on the server's threads. The system's clock when empty.
    std::function<std::int64_t()> clock;
    /// Fixes the server's luck: talents, chat lines, where a teleport lands.
    std::optional<std::uint32_t> seed;
};

class Server {
public:
    /// Throws std::runtime_error with one line that names the file or the port it cannot use.
    explicit Server(Options options);
    ~Server();

    int port() const;
    /// The base address, "http://HOST:PORT/".
    std::string url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace server
