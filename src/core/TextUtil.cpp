#include "core/TextUtil.h"

#include "core/StringUtil.h"
#include "engine/Menu.h"
#include "engine/Utf8.h"

namespace ZvFunc {

namespace {

constexpr std::string_view delimiters = "^,#;%/\\)(<>+*?'&!$_}{|-:\"`";
constexpr std::string_view marksInPasswords = ",-.=_~@";
constexpr std::string_view marksNeverTyped = "!#$%&'()*+-/:;<>?[\\]^_{|}\"`";
constexpr std::string_view marksOfAddresses = ".@";
constexpr int independentTagCount = 4;

bool isOneOf(char character, std::string_view characters) {
    return characters.find(character) != characters.npos;
}

bool hasNoneOf(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) == text.npos;
}

char upper(char character) {
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

char lower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

/// No byte of a longer UTF-8 character is an ASCII one, so ASCII can be replaced byte by byte.
std::string mapBytes(std::string_view text, auto map) {
    std::string mapped(text);
    std::ranges::transform(mapped, mapped.begin(), map);
    return mapped;
}

} // namespace

int GetLenUnicode(std::string_view text) {
    return static_cast<int>(engine::utf8::length(text));
}

std::string substrUnicode(std::string_view text, int start, int count) {
    const auto bytesBefore = [text](int index) {
        return engine::utf8::prefix(text, std::max(index, 0)).size();
    };
    const std::size_t first = bytesBefore(start);
    const std::size_t end = bytesBefore(saturatingAdd(start, std::max(count, 0)));
    return std::string(text.substr(first, end - first));
}

std::string addReturnChar(std::string_view text, int width) {
    std::string wrapped;
    int count = 0;
    while (!text.empty()) {
        const auto [code, bytes] = engine::utf8::takeFirst(text);
        if (code == '^' || code == '#') {
            wrapped += code == '^' ? '\n' : '\t';
            count = 0;
        } else {
            wrapped += bytes;
            ++count;
        }
        if (count >= width) {
            wrapped += '\n';
            count = 0;
        }
    }
    return wrapped;
}

std::string replaceChar(std::string_view text, char from, char to) {
    return mapBytes(text, [=](char byte) { return byte == from ? to : byte; });
}

std::string replaceDeli(std::string_view text, char replacement) {
    return mapBytes(text, [=](char byte) { return isOneOf(byte, delimiters) ? replacement : byte; });
}

std::string toUpperZV(std::string_view text) {
    return mapBytes(text, upper);
}

std::string toLowerZV(std::string_view text) {
    return mapBytes(text, lower);
}

int stricmpZV(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return upper(x) == upper(y); }) ? 0 : 1;
}

int findName(std::span<const std::string_view> names, std::string_view name) {
    const auto found =
        std::ranges::find_if(names, [&](std::string_view each) { return stricmpZV(each, name) == 0; });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool isCanInput(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) {
        return StringUtil::isLetter(byte) || StringUtil::isDigit(byte) || isOneOf(byte, marksInPasswords);
    });
}

bool isCanInput2(std::string_view text) {
    return isCanInput3(text) && hasNoneOf(text, marksOfAddresses);
}

bool isCanInput3(std::string_view text) {
    return hasNoneOf(text, marksNeverTyped);
}

bool isEmail(std::string_view text) {
    const std::size_t stop = text.find('.', text.find('@', 1));
    return stop != text.npos && stop + 1 < text.size();
}

void setMenuChildrenEnable(engine::Menu* menu, bool enabled) {
    if (!menu)
        return;
    for (engine::MenuItem* item : menu->items())
        if (item->tag() < firstIndependentTag || item->tag() >= firstIndependentTag + independentTagCount)
            item->setEnabled(enabled);
    menu->setEnabled(enabled);
}

} // namespace ZvFunc
