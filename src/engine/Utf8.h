// Walking UTF-8 that may come from anywhere. A byte that does not begin a valid character is a character of
// its own, so nothing is ever split or read past its end.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

struct Character {
    char32_t code;          ///< `replacement` for a broken byte
    std::string_view bytes; ///< as they stand in the text
};

/// Takes the first character off a text that is not empty.
Character takeFirst(std::string_view& text);
constexpr bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}
void append(std::string& text, char32_t code);
std::size_t length(std::string_view text);
/// The first `count` characters, or all of them.
std::string_view prefix(std::string_view text, std::size_t count);

} // namespace engine::utf8
