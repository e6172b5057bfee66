// Argon2id hashes of passwords. Checking one is slow on purpose and every request carries its password, so
// the password that last matched each hash is remembered, as a digest under a key that dies with the process.
// Any thread may call these functions.
#pragma once

#include "server/Server.h"

#include <mutex>
#include <semaphore>
#include <string>
#include <unordered_map>

namespace server {

class Passwords {
public:
    explicit Passwords(HashCost cost);

    std::string hash(const std::string& password);
    bool matches(const std::string& hash, const std::string& password);

private:
    /// Each hash in progress takes 64 MB.
    static constexpr int hashesAtOnce = 4;

    void remember(const std::string& hash, const std::string& password);

    HashCost m_cost;
    std::string m_key;
    std::counting_semaphore<hashesAtOnce> m_room{hashesAtOnce};
    std::mutex m_mutex;
    std::unordered_map<std::string, std::string> m_verified;
};

/// A BLAKE2b digest in hexadecimal. It is quick, so a digest of a secret needs a secret key.
std::string digest(std::string_view text, std::string_view key = {});

} // namespace server
