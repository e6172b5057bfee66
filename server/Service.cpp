/*
 * Turns one request body into one reply body. answer deciphers and splits the fields, and handle
 * checks the password, waits for its turn and runs the route's handler inside a transaction. A
 * Refusal thrown on the way becomes an ordinary reply. The slow password work happens before the
 * lock is taken, so the army is loaded twice, and the second copy is the one that the handler
 * sees.
 */
#include "server/Service.h"

#include "core/Cipher.h"
#include "server/Names.h"
#include "server/Rivals.h"

#include <ctime>

namespace server {
namespace {

[[noreturn]] void askForLogin(const Call& call, Say why) {
    throw Refusal{ResultCode::relogin, call.say(why)};
}

std::int64_t systemClock() {
    return std::time(nullptr);
}

} // namespace

// The generator yields 32 bits and m_random drops one, so 4294967295 becomes 2147483647 and a draw
// is never negative as an int.
Service::Service(const Options& options)
    : m_world(options.contentDir), m_clock(options.clock ? options.clock : systemClock),
      m_passwords(options.hashCost), m_db(options.database),
      m_luck(options.seed ? *options.seed : std::random_device()()),
      m_random([this] { return static_cast<int>(m_luck() >> 1); }) {
    m_db.transaction([this] { settleRivals(m_db, m_world, dateText(m_clock()), m_random); });
}

std::string Service::answer(const Route& route, const std::string& body) {
    Call call{.world = m_world,
              .db = m_db,
              .fields = StringUtil::split(ZvFunc::DecodeForHttp(body, m_world.lineKey), fieldSeparator),
              .now = m_clock(),
              .random = m_random};
    Reply reply;
    try {
        reply = handle(route, call);
    } catch (const Refusal& refusal) {
        reply = joinFields(refusal.code, refusal.text);
    }
    // Also after a read, which may tell of what another request has only just committed.
    m_db.flush();
    return ZvFunc::EncodeForHttp(reply, m_world.lineKey);
}

Reply Service::handle(const Route& route, Call& call) {
    call.require(call.fields.size() >= route.fieldCount);
    // Settled before checkPassword, so that a refusal can already be worded in the player's
    // language.
    if (call.number(route.languageField) == static_cast<int>(Tongue::chinese))
        call.tongue = Tongue::chinese;
    call.session = call.text(route.sessionField);

    const bool needsArmy = route.proof != Proof::nothing;
    const std::string hash = needsArmy ? checkPassword(call) : "";
    // Hashed before the lock, so that others need not wait for it. Field 0 means that the route
    // sets no password; a text that isPassword rejects leaves newPasswordHash untouched.
    if (route.newPasswordField != 0 && isPassword(call.text(route.newPasswordField)))
        call.newPasswordHash = m_passwords.hash(call.text(route.newPasswordField));

    Reply reply;
    const std::lock_guard turn(m_turn);
    m_db.transaction([&] {
        if (needsArmy) {
            // Read again: another request may have had its turn since the check.
            call.army = loadArmy(m_db, call.army.id);
            // A different hash means that the password was changed between the check and this
            // turn.
            if (call.army.passwordHash != hash)
                askForLogin(call, Say::wrongPassword);
        }
        if (route.proof == Proof::passwordAndSession && call.session != call.army.session)
            askForLogin(call, Say::sessionReplaced);
        // Handlers edit call.army in memory and need not save it: the comparison with this copy
        // decides whether it is written.
        const Army before = call.army;
        reply = route.handler(call);
        if (call.army != before)
            saveArmy(m_db, call.army);
    });
    return reply;
}

std::string Service::checkPassword(Call& call) {
    {
        // Held for the look-up alone; the slow comparison below runs without it.
        const std::lock_guard turn(m_turn);
        // An unknown name gives an army with an empty hash, so it gets the same answer as a wrong
        // password.
        call.army = findArmy(m_db, call.text(Head::armyName)).value_or(Army{});
    }
    const std::string& hash = call.army.passwordHash;
    if (hash.empty() || !m_passwords.matches(hash, call.text(Head::password)))
        askForLogin(call, Say::wrongPassword);
    // Returned as a copy, because handle replaces call.army, and the string that `hash` refers to,
    // before it compares the two.
    return hash;
}

} // namespace server
