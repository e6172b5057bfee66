// The server without its door. It deciphers a request, checks who sent it, runs its handler in one
// transaction and enciphers the reply. Requests take turns at the database; hashing and ciphering happen side
// by side.
#pragma once

#include "server/Passwords.h"
#include "server/Routes.h"

#include <random>

namespace server {

class Service {
public:
    explicit Service(const Options& options);

    /// Any thread may call it.
    std::string answer(const Route& route, const std::string& body);

private:
    Reply handle(const Route& route, Call& call);
    /// Returns the stored hash that the request's password matches.
    std::string checkPassword(Call& call);

    const World m_world;
    const std::function<std::int64_t()> m_clock;
    Passwords m_passwords;

    std::mutex m_turn; ///< guards what follows
    Database m_db;
    std::mt19937 m_luck;
    const Growth::Random m_random;
};

} // namespace server
