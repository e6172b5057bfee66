// The part of ZvEnv.h that makes the session identifier, the password and the address.
#include "core/ZvEnv.h"

#include "core/Format.h"
#include "core/Settings.h"
#include "core/Slots.h"
#include "core/TextUtil.h"
#include "core/Time.h"
#include "engine/Director.h"
#include "engine/Random.h"

namespace ZvFunc {

namespace {

/// Without the letters that are easily misread when a password is copied by hand.
constexpr std::string_view passwordLetters = "ABCDEFGHJKMNPQRSTUVWYZ";
constexpr std::string_view passwordDigits = "0123456789";
constexpr std::string_view codeCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int longestCode = 32;
constexpr int highestSessionNumber = 999999;

// The alphabet must not be empty, as its size is the divisor. A count of zero or less gives an
// empty string.
std::string drawSecret(std::string_view alphabet, int count) {
    std::string secret;
    for (int i = 0; i < count; ++i)
        secret += alphabet[engine::director().platform().host.secureRandom() % alphabet.size()];
    return secret;
}

} // namespace

std::string genZvID() {
    // A remainder of 41 becomes 42 and is written 000042; the highest, 999998, becomes 999999,
    // which still fits the six digits.
    return format("%s%06d", getDateTimeZV(), engine::nextRandom() % highestSessionNumber + 1);
}

// A capital, the digits and a small letter, so the result is two characters longer than the
// argument: four digits may give K0427m.
std::string getRandomPass(int digits) {
    std::string password = drawSecret(passwordLetters, 1);
    password += drawSecret(passwordDigits, digits);
    password += toLowerZV(drawSecret(passwordLetters, 1));
    return password;
}

std::string getRandomCode(int length) {
    std::string code;
    // A length above 32 is cut to 32 without notice, and zero or less gives an empty code.
    for (int i = 0; i < std::min(length, longestCode); ++i)
        code += codeCharacters[engine::nextRandom() % codeCharacters.size()];
    return code;
}

const std::string& getCommonEmail() {
    return getSettings().email;
}

// The session identifier is replaced on each call, whereas a stored password or email is kept and
// only an empty one is filled in.
void chkZvIDPassEmail() {
    setGString(TextSlot::sessionId, genZvID());

    const bool lacksPassword = shZvEvn.getStringForKey(EnvKey::password).empty();
    const bool lacksEmail = shZvEvn.getStringForKey(EnvKey::email).empty();
    if (lacksPassword)
        shZvEvn.setStringForKey(EnvKey::password, getRandomPass());
    if (lacksEmail)
        shZvEvn.setStringForKey(EnvKey::email, getCommonEmail());
    // The flags still hold what was lacking before the filling, so the data is saved only when
    // something was added.
    if (lacksPassword || lacksEmail)
        shZvEvn.saveEnvData();
}

} // namespace ZvFunc
