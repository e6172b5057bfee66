/*
 * Computes MD5 digests, either of a whole text in one call or of pieces fed in turn. Input
 * collects in a block of 64 bytes, and whenever that is full it is mixed into four state words.
 * Finishing sends its padding down the same path, reads the digest off the state and resets the
 * object for another message.
 */
#include "core/ZvMD5.h"

#include <bit>

namespace {

/// The first 32 bits of the fraction of |sin(step + 1)|.
constexpr std::uint32_t sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// Four bytes as a word, the lowest first.
std::uint32_t MD5Decode(const char* bytes) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

/// A word as its bytes, the lowest first.
template <class Word, class Byte>
void MD5Encode(Word word, Byte* bytes) {
    // The type of the word sets the width: eight bytes for the bit count, four for a word of the
    // state.
    for (std::size_t i = 0; i < sizeof word; ++i)
        bytes[i] = static_cast<Byte>(word >> (8 * i));
}

} // namespace

ZvMD5::Digest ZvMD5::getMD5(std::string_view bytes) {
    ZvMD5 md5;
    md5.MD5Update(bytes);
    return md5.MD5Final();
}

std::string ZvMD5::toHex(const Digest& digest) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) {
        hex += digits[byte / 16];
        hex += digits[byte % 16];
    }
    return hex;
}

void ZvMD5::MD5Update(std::string_view bytes) {
    while (!bytes.empty()) {
        // The length so far doubles as the write position. After 70 bytes, 6 are waiting in the
        // block, so up to 58 more fit before it is mixed.
        const std::size_t filled = m_length % blockSize;
        const std::size_t taken = bytes.copy(m_block.data() + filled, blockSize - filled);
        bytes.remove_prefix(taken);
        m_length += taken;
        if (filled + taken == blockSize)
            MD5Transform();
    }
}

ZvMD5::Digest ZvMD5::MD5Final() {
    // Taken before the padding, which also goes through MD5Update() and so adds to m_length.
    std::array<char, 8> bitCount;
    MD5Encode(m_length * 8, bitCount.data());

    // A one bit, and then zeros until the count just completes a block.
    MD5Update("\x80");
    // A message of 3 bytes gets the one bit's byte and 52 zeros, which makes 56. One of 56 bytes
    // has no room left for the count, and runs on to 120. The explicit length of 1 matters: a bare
    // "\0" would become an empty view, and the loop would not end.
    while (m_length % blockSize != blockSize - bitCount.size())
        MD5Update({"\0", 1});
    MD5Update({bitCount.data(), bitCount.size()});

    Digest digest;
    for (std::size_t i = 0; i < m_state.size(); ++i)
        MD5Encode(m_state[i], &digest[4 * i]);
    MD5Init();
    return digest;
}

void ZvMD5::MD5Transform() {
    std::array<std::uint32_t, 16> words;
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = MD5Decode(&m_block[4 * i]);

    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    // Step 17, for example, is in the second round, takes word 86 % 16 = 6 and rotates by 9. The
    // sum has to be formed before the four variables change places.
    const auto mixIn = [&](int step, std::uint32_t mixed, int word) {
        const std::uint32_t sum = a + mixed + sines[step] + words[word % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, rotations[step / 16][step % 4]);
    };
    for (int step = 0; step < 16; ++step)
        mixIn(step, (b & c) | (~b & d), step);
    for (int step = 16; step < 32; ++step)
        mixIn(step, (d & b) | (~d & c), 5 * step + 1);
    for (int step = 32; step < 48; ++step)
        mixIn(step, b ^ c ^ d, 3 * step + 5);
    for (int step = 48; step < 64; ++step)
        mixIn(step, c ^ (b | ~d), 7 * step);

    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}
