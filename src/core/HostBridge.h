// What the game asks of the shell that runs it: facts about the device, the browser, sharing, and the
// key-value store, which is all that outlives a run.
#pragma once

#include <string>

/// Every key of the host's store.
namespace HostKey {
inline constexpr const char* saveExists = "ZvFileXmlSaved_QELO";               ///< flag
inline constexpr const char* musicOn = "ZvPlayMusic_QELO";                     ///< flag
inline constexpr const char* effectsOn = "ZvPlayEff_QELO";                     ///< flag
inline constexpr const char* tipsShowed = "ZvTipsShowed_QELO";                 ///< int
inline constexpr const char* onlineTipsShowed = "ZvOnlineTipsShowed_QELO";     ///< int
inline constexpr const char* onlineHisShowed = "ZvOnlineLittleHisShowed_QELO"; ///< int
inline constexpr const char* savedTable = "ZV_LINE_FIX";                       ///< text
inline constexpr const char* maxVersion = "ZV_MAX_VERSION_NO";                 ///< int
inline constexpr const char* policyAgreed = "ZV_AGREE_POLICY";                 ///< int
inline constexpr const char* language = "ZV_LANGUAGE_CODE_SET";                ///< int; 0 if none was chosen
inline constexpr const char* lastReportDate = "ZV_LASD";                       ///< text, yyyymmdd
inline constexpr const char* displaySpeed = "ZV_DISPLAY_SPEED";                ///< int
} // namespace HostKey

namespace ZvFunc {

// The set-up copies these three into their slots.

void getChaNoFromMeta();
void getPhoneInfoFromMeta();
void getSerialNoFromMeta();

int getLanguageCodeFromMeta();
/// The player's choice, else the host's language, else English. It also goes into Slot::languageCode.
int getLanguageCodeFromSet();

void openUrlZV(const std::string& url);
/// Shares the text that the server gave, or the game's own if it gave none.
void shareToSnsC();

// The store. A setter returns the host's result. An absent key reads as 0, "" or false.

int setIntegerForKey(const std::string& key, int value);
int setStringForKey(const std::string& key, const std::string& text);
int setBoolForKey(const std::string& key, bool flag);
int getIntegerForKey(const std::string& key);
std::string getStringForKey(const std::string& key);
bool getBoolForKey(const std::string& key);
bool isHaveSaveFile();
/// The host has written a value by the time its setter returns, so there is nothing left to do.
inline void flush() {}

// The points at which a build with advertising would show and hide its banner. This one has none.

inline void canShowAdChk() {}
inline void initAdBanner() {}
inline void showAdBanner() {}
inline void hideAdBanner() {}

} // namespace ZvFunc
