// Numbers as a PNG file writes them: four bytes, the highest first.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The number with which the bytes begin.
constexpr std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, sizeof value))
        value = value << 8 | byte;
    return value;
}

} // namespace engine
