// The byte cipher that pictures, tables, requests, replies and the saved table pass through, and the two
// wrappers that carry an enciphered line as Base64. It keeps casual eyes out and is no protection beyond
// that.
//
// Each function comes twice: with a key, as a pure function for any thread, and with the key that the running
// game's settings give.
#pragma once

#include <string>
#include <string_view>

enum class CipherKind { picture = 1, table = 2, line = 3 };

namespace ZvFunc {

/// Subtracts the repeating key from the bytes.
std::string Encode(std::string_view bytes, std::string_view key);
std::string Encode(std::string_view bytes, CipherKind kind);
/// Adds it again.
std::string Decode(std::string_view bytes, std::string_view key);
std::string Decode(std::string_view bytes, CipherKind kind);

/// The body that carries a line: Base64 of its enciphered bytes, and then one zero byte, or five when the
/// line's length is a multiple of three. The zeros are part of the body.
std::string EncodeForHttp(std::string_view line, std::string_view key);
std::string EncodeForHttp(std::string_view line);
/// The line that a body carries; empty if the body is malformed. Both end at their first zero byte.
std::string DecodeForHttp(std::string_view body, std::string_view key);
std::string DecodeForHttp(std::string_view body);

} // namespace ZvFunc
