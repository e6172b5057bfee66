// The MD5 digest (RFC 1321), by which the game notices a damaged data file. It is not for secrets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class ZvMD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest getMD5(std::string_view bytes);
    /// 32 lowercase hexadecimal digits.
    static std::string toHex(const Digest& digest);

    /// Starts over. A new object needs no such call.
    void MD5Init() { *this = {}; }
    void MD5Update(std::string_view bytes);
    /// The digest of all that was given; the object then starts over.
    Digest MD5Final();

private:
    static constexpr std::size_t blockSize = 64;

    void MD5Transform();

    std::array<std::uint32_t, 4> m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<char, blockSize> m_block{};
    std::uint64_t m_length = 0; ///< in bytes
};
