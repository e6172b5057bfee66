/*
 * Passes the game's requests to the platform's host object, which is looked up through the
 * director for each call and not kept. The channel, phone information, serial and language end up
 * in global slots for other code to read, while the store functions go straight through.
 */
#include "core/HostBridge.h"

#include "core/Slots.h"
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "engine/Director.h"

namespace ZvFunc {

namespace {

constexpr std::size_t longestSerial = 20;
constexpr std::size_t shortestShareText = 5;

engine::Host& host() {
    return engine::director().platform().host;
}

} // namespace

void getChaNoFromMeta() {
    setGInt(Slot::channelNo, host().getChaNo());
}

void getPhoneInfoFromMeta() {
    setGString(TextSlot::phoneInfo, host().getPhoneInfo());
}

void getSerialNoFromMeta() {
    // A serial of more than 20 bytes is cut after its backquotes have become colons. A shorter one
    // stays whole.
    setGString(TextSlot::deviceSerial, replaceChar(host().getSerialNo(), '`', ':').substr(0, longestSerial));
}

int getLanguageCodeFromMeta() {
    return host().getLanguageCode();
}

int getLanguageCodeFromSet() {
    const int chosen = getIntegerForKey(HostKey::language);
    const int wanted = chosen > 0 ? chosen : getLanguageCodeFromMeta();
    // Anything but Chinese ends as English, so a host code that is neither gives English too. A
    // stored 0 or negative number means no choice and lets the host decide.
    const int language = wanted == Language::chinese ? Language::chinese : Language::english;
    setGInt(Slot::languageCode, language);
    return language;
}

void openUrlZV(const std::string& url) {
    host().openUrlZV(url);
}

void shareToSnsC() {
    const std::string& fromServer = getGString(TextSlot::shareText);
    // A server text of 4 bytes or fewer counts as none given.
    const std::string& text =
        fromServer.size() >= shortestShareText ? fromServer : getDataEnv(Text::shareDefault);
    host().shareToSNS(replaceChar(text, '`', '\n'));
}

int setIntegerForKey(const std::string& key, int value) {
    return host().setIntegerForKeyZV(key, value);
}

int setStringForKey(const std::string& key, const std::string& text) {
    return host().setStringForKeyZV(key, text);
}

int setBoolForKey(const std::string& key, bool flag) {
    return host().setBoolForKeyZV(key, flag);
}

int getIntegerForKey(const std::string& key) {
    return host().getIntegerForKeyZV(key, 0);
}

std::string getStringForKey(const std::string& key) {
    return host().getStringForKeyZV(key, "");
}

bool getBoolForKey(const std::string& key) {
    return host().getBoolForKeyZV(key, false);
}

bool isHaveSaveFile() {
    return getBoolForKey(HostKey::saveExists);
}

} // namespace ZvFunc
