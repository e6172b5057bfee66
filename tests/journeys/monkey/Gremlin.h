// Sits on the wire, and by the throw of its dice delays, loses, cuts short, refuses or spoils the replies.
#pragma once

#include "journeys/fixture/Wire.h"
#include "journeys/monkey/Trail.h"
#include "support/Hostile.h"

#include <atomic>

namespace journey {

class Gremlin {
public:
    /// What it may do. Each temper includes those before it.
    enum class Temper { honest, slow, unreliable, hostile };

    Gremlin(Wire& wire, Trail& trail, std::uint32_t seed);
    void setTemper(Temper temper) { m_temper = temper; }

private:
    void meddle(const std::string& path);
    void breakExchange(const std::string& path);
    void spoil(const std::string& path, Fields& fields);

    Wire& m_wire;
    Trail& m_trail;
    test::Dice m_dice; ///< thrown only on the HTTP client's thread
    std::atomic<Temper> m_temper = Temper::honest;
};

} // namespace journey
