/*
 * Enciphers by subtracting a repeating key and deciphers by adding it, both through one template
 * that takes the sign. The overloads with a kind fetch the key from the settings and pass it to
 * the keyed ones. The Http functions add Base64 outside the cipher, so decoding undoes the two in
 * reverse order.
 */
#include "core/Cipher.h"

#include "core/Settings.h"
#include "core/StringUtil.h"
#include "core/ZvBase64.h"

namespace ZvFunc {

namespace {

const std::string& keyOf(CipherKind kind) {
    const Settings& settings = getSettings();
    switch (kind) {
    case CipherKind::picture: return settings.pictureKey;
    case CipherKind::table: return settings.tableKey;
    default: return settings.lineKey;
    }
}

/// Goes a key's length at a time: pictures are large, and this way no byte needs a division.
template <int direction>
std::string shift(std::string_view bytes, std::string_view key) {
    std::string shifted(bytes);
    // With an empty key the loop below would never advance, so the bytes go back unchanged.
    if (key.empty())
        return shifted;
    for (std::size_t start = 0; start < shifted.size(); start += key.size()) {
        char* const run = shifted.data() + start;
        // The last run may be shorter than the key: 10 bytes under a key of 4 go as 4, 4 and 2.
        const std::size_t length = std::min(key.size(), shifted.size() - start);
        // The sum is an int and the cast wraps it to a byte, which makes the shift reversible: 5
        // less 10 is stored as 251, and 251 plus 10 comes back as 5.
        for (std::size_t i = 0; i < length; ++i)
            run[i] = static_cast<char>(run[i] + direction * key[i]);
    }
    return shifted;
}

} // namespace

std::string Encode(std::string_view bytes, std::string_view key) {
    return shift<-1>(bytes, key);
}

std::string Encode(std::string_view bytes, CipherKind kind) {
    return Encode(bytes, keyOf(kind));
}

std::string Decode(std::string_view bytes, std::string_view key) {
    return shift<+1>(bytes, key);
}

std::string Decode(std::string_view bytes, CipherKind kind) {
    return Decode(bytes, keyOf(kind));
}

std::string EncodeForHttp(std::string_view line, std::string_view key) {
    // The line is cut before it is enciphered, because afterwards a zero byte may be an ordinary
    // enciphered one.
    return ZvBase64::ZvBase64Encode(Encode(StringUtil::untilZero(line), key));
}

std::string EncodeForHttp(std::string_view line) {
    return EncodeForHttp(line, keyOf(CipherKind::line));
}

std::string DecodeForHttp(std::string_view body, std::string_view key) {
    std::string line = Decode(ZvBase64::ZvBase64Decode(StringUtil::untilZero(body)), key);
    line.resize(StringUtil::untilZero(line).size());
    return line;
}

std::string DecodeForHttp(std::string_view body) {
    return DecodeForHttp(body, keyOf(CipherKind::line));
}

} // namespace ZvFunc
