// What the server accepts of the texts that players type. Other players get to see them, inside records, so
// none of them may hold a separator, a control character or a broken byte.
#pragma once

#include <string_view>

namespace server {

/// Of an army or a home: one to five characters, not all of them spaces.
bool isName(std::string_view text);
/// Left in another army's camp: 1 to 90 bytes.
bool isMessage(std::string_view text);
/// Eight to ten plain characters.
bool isPassword(std::string_view text);
/// Up to 30 plain characters, or none.
bool isAddress(std::string_view text);

} // namespace server
