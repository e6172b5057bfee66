#include "desktop/Shell.h"

#include "core/Slots.h"
#include "engine/Log.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <sys/utsname.h>

namespace desktop {
namespace {

constexpr int desktopChannel = 1;
constexpr char serialKey[] = "HOST_SERIAL";
constexpr std::size_t serialLength = 16;

int languageOfLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::string_view(locale).starts_with("zh") ? Language::chinese : Language::english;
    return Language::english;
}

} // namespace

Shell::Shell(const std::string& home, std::optional<int> language, Outlets outlets, Store::Access access)
    : m_store(home, access), m_language(language), m_outlets(std::move(outlets)) {}

int Shell::getChaNo() {
    return desktopChannel;
}

std::string Shell::getPhoneInfo() {
    utsname system{};
    uname(&system);
    return std::string("Desktop ") + system.sysname + ' ' + system.machine;
}

std::string Shell::getSerialNo() {
    std::string serial = getStringForKeyZV(serialKey, "");
    if (serial.empty()) {
        constexpr std::string_view digits = "0123456789abcdef";
        while (serial.size() < serialLength)
            serial += digits[secureRandom() % digits.size()];
        m_store.set(serialKey, serial);
    }
    return serial;
}

int Shell::getLanguageCode() {
    return m_language.value_or(languageOfLocale());
}

void Shell::openUrlZV(const std::string& url) {
    if (isWebAddress(url))
        m_outlets.open(url);
    else
        engine::logError("not a web address: " + url);
}

int Shell::setIntegerForKeyZV(const std::string& key, int value) {
    return setStringForKeyZV(key, std::to_string(value));
}

int Shell::setStringForKeyZV(const std::string& key, const std::string& value) {
    return m_store.set(key, value) ? 0 : -1;
}

int Shell::setBoolForKeyZV(const std::string& key, bool value) {
    return setIntegerForKeyZV(key, value);
}

int Shell::getIntegerForKeyZV(const std::string& key, int absent) {
    const std::string text = getStringForKeyZV(key, "");
    int value = absent;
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
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

} // namespace desktop
