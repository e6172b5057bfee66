/*
 * Decodes and encodes UTF-8 one character at a time. Reading rests on first(), which judges the
 * bytes at the front of a text, and on takeFirst(), which removes what it found; length() and
 * prefix() are loops over that step.
 */
#include "engine/Utf8.h"

namespace engine::utf8 {
namespace {

/// The smallest code that needs 1, 2, 3 and 4 bytes.
constexpr char32_t smallestOfLength[] = {0, 0x80, 0x800, 0x10000};

Character first(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, text.substr(0, 1)};

    // Only one byte is given up, so decoding resumes at the very next byte and a valid character
    // there is still found.
    const Character broken{replacement, text.substr(0, 1)};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Bytes from 0x80 to 0xBF can only continue a character, and those from 0xF8 up begin none.
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < length)
        return broken;
    // The mask keeps the lead byte's payload bits. For E4 B8 AD the length is 3 and the mask 0x0F,
    // so code goes from 4 to 0x138 to 0x4E2D.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return broken;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // A code below the smallest of its length is an overlong form: C0 80 would give 0, which needs
    // one byte.
    if (code < smallestOfLength[length - 1] || code > 0x10FFFF || surrogate)
        return broken;
    return {code, text.substr(0, length)};
}

} // namespace

Character takeFirst(std::string_view& text) {
    const Character character = first(text);
    text.remove_prefix(character.bytes.size());
    return character;
}

void append(std::string& text, char32_t code) {
    int following = 3;
    while (code < smallestOfLength[following])
        --following;
    // The cast to char keeps the low byte: 0xFF80 >> 2 is 0x3FE0, which leaves the three-byte mark
    // 0xE0.
    const unsigned leadMark = following == 0 ? 0 : 0xFF80u >> following;
    text += static_cast<char>(leadMark | code >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        takeFirst(text);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        takeFirst(rest);
    // What takeFirst() has removed is the prefix, so the cut falls between characters.
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine::utf8
