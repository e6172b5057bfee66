// Measuring, cutting, wrapping and checking texts, and the small display helpers that every screen uses. A
// character is a UTF-8 character of any length, and a broken byte is a character of its own.
#pragma once

#include "engine/Geometry.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Menu;
}

namespace ZvFunc {

int GetLenUnicode(std::string_view text);
/// Those of the characters `start` to `start + count - 1` that exist.
std::string substrUnicode(std::string_view text, int start, int count);
/// Breaks the line after every `width` characters. A "^" becomes a line break, and a "#" a tab.
std::string addReturnChar(std::string_view text, int width);
/// Both characters are ASCII.
std::string replaceChar(std::string_view text, char from, char to);
/// Replaces every mark that separates fields somewhere, and their like.
std::string replaceDeli(std::string_view text, char replacement);

// Case, of the letters a to z only.

std::string toUpperZV(std::string_view text);
std::string toLowerZV(std::string_view text);
/// 0 if the texts are equal apart from case, else 1.
int stricmpZV(std::string_view a, std::string_view b);
/// The position of a name, whatever its letter case; -1 if it is not there.
int findName(std::span<const std::string_view> names, std::string_view name);

// What a player may type. The empty text passes the first three.

/// Passwords and addresses: ASCII letters, digits and , - . = _ ~ @
bool isCanInput(std::string_view text);
/// Names and messages: anything but ASCII punctuation, of which , = ~ pass.
bool isCanInput2(std::string_view text);
/// As isCanInput2(), and . @ pass too.
bool isCanInput3(std::string_view text);
bool isEmail(std::string_view text);

/// A font size for this language. The reduction is for a wider script, which neither of the two is.
constexpr int getFontSizeZV(int size, [[maybe_unused]] int reduction = 1) {
    return size;
}

constexpr engine::Color getMainColor() {
    return engine::white;
}

/// The first of the four tags whose items keep their own state when their menu is switched.
inline constexpr int firstIndependentTag = 7777;

/// Switches every item of the menu, and then the menu itself. A null menu is left alone.
void setMenuChildrenEnable(engine::Menu* menu, bool enabled);

} // namespace ZvFunc
