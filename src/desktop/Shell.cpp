/*
 * Answers the game's questions about its host and passes pages on to the outlets. Settings of
 * every type end up as text in one store: booleans go through the integer calls, and integers
 * through the string calls. The serial number lives there too, under a key of its own.
 */
#include "desktop/Shell.h"

#include "core/Slots.h"
#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <random>
#include <sys/utsname.h>

namespace desktop {
namespace {

constexpr int desktopChannel = 1;
constexpr char serialKey[] = "HOST_SERIAL";
constexpr std::size_t serialLength = 16;

// The first variable that is set and not empty decides alone: LC_ALL=en_US with LANG=zh_CN gives
// English.
int languageOfLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::string_view(locale).starts_with("zh") ? Language::chinese : Language::english;
    return Language::english;
}

} // namespace

Shell::Shell(const std::string& home, std::optional<int> language, Outlets outlets, Store::Access access,
             const PackFiles* pack)
    : m_store(home, access), m_language(language), m_outlets(std::move(outlets)), m_pack(pack) {}

int Shell::getChaNo() {
    return desktopChannel;
}

std::string Shell::getPhoneInfo() {
    // Zeroed, so that the names are empty strings if uname() fills in nothing.
    utsname system{};
    uname(&system);
    return std::string("Desktop ") + system.sysname + ' ' + system.machine;
}

std::string Shell::getSerialNo() {
    std::string serial = getStringForKeyZV(serialKey, "");
    if (serial.empty()) {
        constexpr std::string_view digits = "0123456789abcdef";
        // Sixteen hex digits. 16 divides the range of a 32-bit number evenly, so each digit is
        // equally likely.
        while (serial.size() < serialLength)
            serial += digits[secureRandom() % digits.size()];
        // If the write fails, the store still has the serial in memory, and it stays the same for
        // this run.
        m_store.set(serialKey, serial);
    }
    return serial;
}

int Shell::getLanguageCode() {
    return m_language.value_or(languageOfLocale());
}

// A web address is never looked up in the pack. What is neither is logged, and nothing opens.
void Shell::openUrlZV(const std::string& url) {
    if (isWebAddress(url))
        m_outlets.open(url);
    else if (const auto page = m_pack ? m_pack->pathOf(url) : std::nullopt)
        m_outlets.open(fileUrl(*page));
    else
        engine::logError("neither a web address nor a page of the pack: " + url);
}

int Shell::setIntegerForKeyZV(const std::string& key, int value) {
    return setStringForKeyZV(key, std::to_string(value));
}

// On -1 the new value is still what the getters return; only the disk lacks it.
int Shell::setStringForKeyZV(const std::string& key, const std::string& value) {
    return m_store.set(key, value) ? 0 : -1;
}

int Shell::setBoolForKeyZV(const std::string& key, bool value) {
    return setIntegerForKeyZV(key, value);
}

int Shell::getIntegerForKeyZV(const std::string& key, int absent) {
    const std::string text = getStringForKeyZV(key, "");
    int value = absent;
    // from_chars leaves the value alone when it fails, so a missing key, text without a leading
    // number and a number too large for an int all give `absent`. "12x" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Shell::getStringForKeyZV(const std::string& key, const std::string& absent) {
    return m_store.get(key).value_or(absent);
}

bool Shell::getBoolForKeyZV(const std::string& key, bool absent) {
    return getIntegerForKeyZV(key, absent) != 0;
}

std::uint32_t Shell::secureRandom() {
    return std::random_device("/dev/urandom")();
}

bool isWebAddress(std::string_view url) {
    // Compared as unsigned, since bytes from 0x80 up would be negative in a signed char and count
    // as control characters.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

std::string fileUrl(const std::string& path) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(path).lexically_normal().string()) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos;
        if (plain) {
            url += static_cast<char>(byte);
        } else {
            url += '%';
            url += digits[byte >> 4];
            url += digits[byte & 0xF];
        }
    }
    return url;
}

} // namespace desktop
