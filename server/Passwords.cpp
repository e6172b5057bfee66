/*
 * Hashes passwords with Argon2 and remembers those that proved right, so that later checks of the
 * same password are quick. What is remembered is a keyed digest, stored under the password's hash;
 * m_mutex guards that table, and m_room is held around each slow hash.
 */
#include "server/Passwords.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string digest(std::string_view text, std::string_view key) {
    std::array<unsigned char, crypto_generichash_BYTES> sum{};
    crypto_generichash(sum.data(), sum.size(), bytesOf(text), text.size(), bytesOf(key), key.size());
    // Each byte becomes two digits, and the last place is for the terminating zero.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), sum.data(), sum.size());
}

Passwords::Passwords(HashCost cost) : m_cost(cost), m_key(crypto_generichash_KEYBYTES, '\0') {
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
    // The key is new for each object, so its digests mean nothing to another one or after a
    // restart.
    randombytes_buf(m_key.data(), m_key.size());
}

std::string Passwords::hash(const std::string& password) {
    const bool cheap = m_cost == HashCost::cheap;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // Argon2 fills a large block of memory for each hash, so a thread takes its place in m_room
    // first.
    m_room.acquire();
    const int status =
        crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13);
    m_room.release();
    if (status != 0)
        throw std::runtime_error("not enough memory to hash a password");
    remember(hash.data(), password);
    // The text holds the salt and the cost as well, so matches() can check it whatever m_cost is.
    return hash.data();
}

bool Passwords::matches(const std::string& hash, const std::string& password) {
    const std::string offered = digest(password, m_key);
    {
        // The lock ends with this block, so a slow check does not hold up the quick ones.
        const std::lock_guard lock(m_mutex);
        const auto known = m_verified.find(hash);
        if (known != m_verified.end() &&
            sodium_memcmp(known->second.data(), offered.data(), offered.size()) == 0)
            return true;
    }
    // A wrong password always goes the slow way, or the memory would make guessing cheap.
    m_room.acquire();
    const bool right = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    m_room.release();
    if (right)
        remember(hash, password);
    return right;
}

void Passwords::remember(const std::string& hash, const std::string& password) {
    const std::lock_guard lock(m_mutex);
    m_verified[hash] = digest(password, m_key);
}

} // namespace server
