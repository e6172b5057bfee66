/*
 * Checks typed texts by their characters first and their length second.
 */
#include "server/Names.h"

#include "core/TextUtil.h"
#include "engine/Utf8.h"

namespace server {
namespace {

constexpr std::size_t longestName = 5;
constexpr std::size_t longestMessage = 90;
constexpr std::size_t shortestPassword = 8;
constexpr std::size_t longestPassword = 10;
constexpr std::size_t longestAddress = 30;

bool isPlain(std::string_view text) {
    if (text.empty() || !ZvFunc::isCanInput2(text))
        return false;
    while (!text.empty()) {
        // Each call takes one character off the front, which ends the loop. Broken UTF-8 comes out
        // as the replacement character, so a typed one is refused too.
        const char32_t code = engine::utf8::takeFirst(text).code;
        if (code < U' ' || code == U'\x7F' || code == engine::utf8::replacement)
            return false;
    }
    return true;
}

} // namespace

bool isName(std::string_view text) {
    // Names are measured in characters but messages in bytes: five three-byte characters make a
    // full name, thirty a full message.
    return isPlain(text) && engine::utf8::length(text) <= longestName &&
           text.find_first_not_of(' ') != std::string_view::npos;
}

bool isMessage(std::string_view text) {
    return isPlain(text) && text.size() <= longestMessage;
}

bool isPassword(std::string_view text) {
    return ZvFunc::isCanInput(text) && text.size() >= shortestPassword && text.size() <= longestPassword;
}

bool isAddress(std::string_view text) {
    return ZvFunc::isCanInput(text) && text.size() <= longestAddress;
}

} // namespace server
