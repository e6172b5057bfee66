/*
 * Before each request the wire calls meddle, which throws the dice to decide what becomes of the
 * reply. The temper sets how far it may go: holding first, then breaking the exchange, then
 * spoiling the text. Spoilt text is compared with the honest line, and changes that would rename
 * the army are thrown away. What was done goes into the trail, so a failed run can be followed.
 */
#include "journeys/monkey/Gremlin.h"

#include "core/Request.h"
#include "core/StringUtil.h"
#include "core/TextUtil.h"
#include "core/ZvEnv.h"

namespace journey {
namespace {

/// The server has the last word on what an army is called, so the game cannot be blamed for believing a
/// reply that gives it other credentials in good form.
bool renamesArmy(const std::string& path, const std::string& honestLine, const std::string& spoiltLine) {
    constexpr int nameField = 2, tableField = 15;
    const ReplyLine honest(honestLine), spoilt(spoiltLine);
    // A changed name counts only if it is not empty and passes the game's own input check.
    if (path == "create") {
        const std::string& name = spoilt.text(nameField);
        return name != honest.text(nameField) && !name.empty() && ZvFunc::isCanInput2(name);
    }
    ZvEnv before, after;
    // A table that cannot be read cannot rename anything, so such damage is let through.
    if (path != "sync" || after.readSaveDataFromStringEnv(spoilt.text(tableField)) != 0)
        return false;
    before.readSaveDataFromStringEnv(honest.text(tableField));
    return std::ranges::any_of(std::array{EnvKey::armyName, EnvKey::password}, [&](std::string_view key) {
        return !after.getStringForKey(key).empty() &&
               after.getStringForKey(key) != before.getStringForKey(key);
    });
}

} // namespace

Gremlin::Gremlin(Wire& wire, Trail& trail, std::uint32_t seed) : m_wire(wire), m_trail(trail), m_dice(seed) {
    wire.beforeEach([this](const std::string& path) { meddle(path); });
}

void Gremlin::meddle(const std::string& path) {
    m_trail.note(Trail::screen, "/" + path);
    // The tempers are compared by their order in the enum. Holding does not rule out the rest: a
    // held reply may be broken or spoilt as well.
    if (m_temper >= Temper::slow && m_dice.oneIn(3)) {
        m_trail.note(Trail::event, "held " + path);
        m_wire.holdNext(path);
    }
    if (m_temper >= Temper::unreliable && m_dice.oneIn(path == "sync" ? 20 : 6))
        breakExchange(path);
    else if (m_temper >= Temper::hostile && m_dice.oneIn(2))
        m_wire.editNext(path, [this, path](Fields& fields) { spoil(path, fields); });
}

void Gremlin::breakExchange(const std::string& path) {
    const auto note = [&](const char* what) { m_trail.note(Trail::event, what + path); };
    // Of 21 throws, each of the first four kinds gets five and the end of the login gets one.
    const int kind = m_dice.below(21);
    if (kind < 5) {
        note("dropped ");
        m_wire.failNext(path);
    } else if (kind < 10) {
        note("lost the reply to ");
        m_wire.loseNext(path);
    } else if (kind < 15) {
        note("cut short ");
        // At least the result code survives. The last field is shortened only when more than three
        // remain, so the name at index 2 stays whole.
        m_wire.editNext(path, [this](Fields& fields) {
            fields.resize(1 + m_dice.below(fields.size()));
            // A name that is cut short is another name in good form.
            if (fields.size() > 3)
                fields.back().resize(m_dice.below(fields.back().size() + 1));
        });
    } else if (kind < 20) {
        note("refused ");
        const std::string code = m_dice.among(std::array{"1", "-1", "8001", "2147483647"});
        m_wire.replaceNext(path, code + '^' + (m_dice.oneIn(3) ? test::hostileText(m_dice) : "No.") + "^e");
    } else {
        note("ended the login at ");
        m_wire.replaceNext(path, "8055^Log in again.^e");
    }
}

void Gremlin::spoil(const std::string& path, Fields& fields) {
    const std::string honest = StringUtil::join(fields, fieldSeparator);
    // The result code is left alone: other ones come with the refusals.
    const std::string code = fields.front() + fieldSeparator;
    // A reply of one field has no separator after its code, so code is longer than the line.
    // Without the min, substr would throw.
    std::string rest = honest.substr(std::min(honest.size(), code.size()));
    // Each round spoils what the last accepted round left, and a round that would rename the army
    // is dropped.
    for (int times = m_dice.among(std::array{1, 1, 2, 4, 12, 40}); times > 0; --times)
        if (std::string spoilt = test::spoil(rest, "^#_-", m_dice); !renamesArmy(path, honest, code + spoilt))
            rest = std::move(spoilt);
    // The whole line goes back as a single field with the separators inside it.
    fields = {(path == "version" && m_dice.oneIn(4) ? "999^" : code) + rest};

    std::string shown = fields.front();
    std::ranges::replace(shown, '\n', ' ');
    m_trail.note(Trail::event, "spoilt " + path + ": " + shown);
}

} // namespace journey
