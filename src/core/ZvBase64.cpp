#include "core/ZvBase64.h"

#include <array>
#include <cstdint>

namespace ZvBase64 {

namespace {

constexpr std::string_view zv_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr int foreign = -1;

constexpr auto sextetOf = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(foreign);
    for (std::size_t i = 0; i < zv_alphabet.size(); ++i)
        values[static_cast<unsigned char>(zv_alphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}();

/// Appends the whole bytes that so many characters of a group spell.
void appendBytes(std::string& bytes, std::uint32_t group, int characters) {
    for (int bits = 6 * characters; bits >= 8; bits -= 8)
        bytes += static_cast<char>(group >> (bits - 8));
}

} // namespace

std::string ZvBase64EncodeP(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view three = bytes.substr(start, 3);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < three.size(); ++i)
            group |= static_cast<unsigned char>(three[i]) << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= three.size() ? zv_alphabet[(group >> (18 - 6 * i)) & 63] : padding;
    }
    return text;
}

std::string ZvBase64Encode(std::string_view bytes) {
    std::string buffer = ZvBase64EncodeP(bytes);
    buffer.resize(4 * (bytes.size() / 3) + 5, '\0');
    return buffer;
}

std::optional<std::string> ZvBase64DecodeP(std::string_view text) {
    std::string bytes;
    std::uint32_t group = 0;
    int pending = 0;
    for (const char character : text) {
        if (character == padding) {
            if (pending == 1)
                return std::nullopt;
            appendBytes(bytes, group, pending);
            break;
        }
        const int sextet = sextetOf[static_cast<unsigned char>(character)];
        if (sextet == foreign)
            continue;
        group = group << 6 | sextet;
        if (++pending == 4) {
            appendBytes(bytes, group, pending);
            group = 0;
            pending = 0;
        }
    }
    return bytes;
}

std::string ZvBase64Decode(std::string_view text) {
    return ZvBase64DecodeP(text).value_or("");
}

} // namespace ZvBase64
