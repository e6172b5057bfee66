// Standard Base64 (RFC 4648) with a forgiving decoder. These are pure functions, for any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZvBase64 {

/// The text alone, padded with "=".
std::string ZvBase64EncodeP(std::string_view bytes);
/// The text, filled up with zero bytes to 4 * (n / 3) + 5 bytes, as it travels to the server.
std::string ZvBase64Encode(std::string_view bytes);

/// Skips what is not in the alphabet, stops at the first "=", and drops the incomplete last group of a text
/// without one. None if the text is malformed: a group of a single character before the "=".
std::optional<std::string> ZvBase64DecodeP(std::string_view text);
/// The same, with no bytes for a malformed text.
std::string ZvBase64Decode(std::string_view text);

} // namespace ZvBase64
