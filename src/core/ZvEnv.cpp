#include "core/ZvEnv.h"

#include "core/Cipher.h"
#include "core/HostBridge.h"
#include "core/Setup.h"
#include "core/Sound.h"
#include "core/StringUtil.h"
#include "core/TextUtil.h"

namespace {

/// In slot order, which is the order of the fields in a saved text.
constexpr std::string_view keys[] = {"VER",
                                     "ARMY_NAME",
                                     "ARMY_PASS",
                                     "ARMY_EMAIL",
                                     "ZvLetPk_PlayerNum",
                                     "ZvLetPk_PassNum",
                                     "ARMY_LV",
                                     "ARMY_VIPLV",
                                     "ARMY_P1",
                                     "ARMY_P2",
                                     "ARMY_P3",
                                     "ARMY_P4",
                                     "ARMY_P5",
                                     "ARMY_P6",
                                     "ARMY_P7",
                                     "ARMY_P8",
                                     "ARMY_P9",
                                     "ARMY_P10",
                                     "ARMY_P11",
                                     "ARMY_P12",
                                     "ARMY_P13",
                                     "ARMY_P14",
                                     "ARMY_P15",
                                     "ARMY_P16",
                                     "ARMY_P17",
                                     "ARMY_P18",
                                     "ARMY_P19",
                                     "ARMY_P20",
                                     "ARMY_RESERVED",
                                     "ARMY_HOMENAME",
                                     "ZV_CITY_LIST_1",
                                     "ZV_CITY_LIST_2",
                                     "ZV_CITY_LIST_3",
                                     "ZV_CITY_LIST_4",
                                     "ZV_CITY_LIST_5",
                                     "ZV_CITY_LIST_6",
                                     "ZV_CITY_LIST_7",
                                     "ZV_CITY_LIST_8",
                                     "ZV_CITY_LIST_9",
                                     "ZV_CITY_LIST_10",
                                     "ZV_CITY_LIST_11",
                                     "ZV_CITY_LIST_12",
                                     "ZV_BRASK_LT",
                                     "ZV_CITY_LV_0",
                                     "ZV_CITY_LV_1",
                                     "ZV_CITY_LV_2",
                                     "ZV_CITY_LV_3",
                                     "ZV_CITY_LV_4",
                                     "ZV_CITY_LV_5",
                                     "ZV_CITY_LV_6",
                                     "ZV_CITY_LV_7",
                                     "ZV_CITY_LV_8",
                                     "ZV_CITY_LV_9",
                                     "ZV_CITY_LV_10",
                                     "ZV_CITY_LV_11",
                                     "ZV_CITY_LV_12",
                                     "ARMY_VIPDATE",
                                     "AM_TOTALROLE",
                                     "AM_HPEMAIL",
                                     "AM_OLDID2",
                                     "AM_OLDID1",
                                     "ZV_BEIYONG_5",
                                     "ZV_BEIYONG_6",
                                     "ZV_BEIYONG_7",
                                     "ZV_BEIYONG_8",
                                     "ZV_BEIYONG_9",
                                     "ZV_BEIYONG_10",
                                     "END"};
static_assert(std::size(keys) == ZvEnv::slotCount);

constexpr int versionSlot = 0;
constexpr int firstArmyValueSlot = 8;
constexpr int endSlot = ZvEnv::slotCount - 1;
static_assert(keys[firstArmyValueSlot] == "ARMY_P1");

constexpr int armyValueCount = 20;
constexpr int firstClosenessValue = 12;
constexpr int elementCount = 6;

constexpr char separator = '#';
constexpr std::string_view freshVersion = "200";
constexpr std::string_view endMark = "END";

} // namespace

std::string_view EnvKey::armyValue(int number) {
    return number >= 1 && number <= armyValueCount ? keys[firstArmyValueSlot + number - 1] : "";
}

std::string_view EnvKey::closeness(int element) {
    return element >= 1 && element <= elementCount ? armyValue(firstClosenessValue + element - 1) : "";
}

void ZvEnv::initData() {
    m_values = {};
    m_values[versionSlot] = freshVersion;
    m_values[endSlot] = endMark;
}

int ZvEnv::getIndexByName(std::string_view key) {
    return ZvFunc::findName(keys, key);
}

const std::string& ZvEnv::getStringForKey(std::string_view key) const {
    const int slot = getIndexByName(key);
    return slot < 0 ? StringUtil::empty : m_values[slot];
}

void ZvEnv::setStringForKey(std::string_view key, std::string text) {
    if (const int slot = getIndexByName(key); slot > versionSlot && slot < endSlot)
        m_values[slot] = std::move(text);
}

int ZvEnv::getIntegerForKey(std::string_view key) const {
    const int slot = getIndexByName(key);
    if (slot < 0)
        return 0;
    return m_values[slot].empty() ? -1 : StringUtil::toInt(m_values[slot]);
}

void ZvEnv::setIntegerForKey(std::string_view key, std::int64_t value) {
    setStringForKey(key, std::to_string(value));
}

void ZvEnv::plusValueByKey(std::string_view key, std::int64_t amount) {
    setIntegerForKey(key, saturatingAdd(StringUtil::toInt(getStringForKey(key)), amount));
}

std::string ZvEnv::genSaveStringEnv() const {
    return StringUtil::join(m_values, separator);
}

int ZvEnv::readSaveDataFromStringEnv(std::string_view text) {
    std::vector<std::string> fields = StringUtil::split(text, separator);
    if (fields.size() < m_values.size())
        return -1;
    std::move(fields.begin(), fields.begin() + slotCount, m_values.begin());
    m_values[versionSlot] = std::to_string(ZvFunc::getVerNo());
    // An empty last field would not count, and the table once saved could never be loaded again.
    if (m_values[endSlot].empty())
        m_values[endSlot] = endMark;
    return 0;
}

void ZvEnv::saveEnvData() const {
    const std::string body = ZvFunc::EncodeForHttp(genSaveStringEnv());
    ZvFunc::setStringForKey(HostKey::savedTable, std::string(StringUtil::untilZero(body)));
}

int ZvEnv::readSaveData() {
    return readSaveDataFromStringEnv(ZvFunc::DecodeForHttp(ZvFunc::getStringForKey(HostKey::savedTable)));
}

namespace ZvFunc {

void initEnvData() {
    setBoolForKey(HostKey::saveExists, true);
    setBoolForKey(HostKey::musicOn, bMusic);
    setBoolForKey(HostKey::effectsOn, bEff);
    for (const char* counter : {HostKey::tipsShowed, HostKey::onlineTipsShowed, HostKey::onlineHisShowed})
        setIntegerForKey(counter, 0);
}

void createNewSaveFile() {
    // The table goes first: a run that ends between the two must not claim a save that is not there.
    shZvEvn.saveEnvData();
    initEnvData();
}

void recoveryVirData(std::string_view saveString) {
    const ZvEnv before = shZvEvn;
    shZvEvn.readSaveDataFromStringEnv(saveString);
    // These have just opened the army, and may be written down nowhere else.
    for (const std::string_view key : {EnvKey::armyName, EnvKey::password, EnvKey::email})
        if (shZvEvn.getStringForKey(key).empty())
            shZvEvn.setStringForKey(key, before.getStringForKey(key));
    createNewSaveFile();
}

} // namespace ZvFunc
