// The saved table: the army's 68 named values that the client keeps between runs, and that the server sends
// whole at every sync. A ZvEnv is a plain value that any thread may use; only saving and loading need the
// running game, whose own table is shZvEvn. The credentials that live in it are made here too.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace EnvKey {
inline constexpr std::string_view version = "VER";
inline constexpr std::string_view armyName = "ARMY_NAME"; ///< empty while the player has no army
inline constexpr std::string_view password = "ARMY_PASS";
inline constexpr std::string_view email = "ARMY_EMAIL"; ///< the account's identity, in every request
inline constexpr std::string_view stage = "ZvLetPk_PassNum";
inline constexpr std::string_view playerCount = "ZvLetPk_PlayerNum";
inline constexpr std::string_view armyLevel = "ARMY_LV";
inline constexpr std::string_view vipLevel = "ARMY_VIPLV";
inline constexpr std::string_view money = "ARMY_P1";
inline constexpr std::string_view secondCurrency = "ARMY_P2";
inline constexpr std::string_view diamonds = "ARMY_P6";
inline constexpr std::string_view heads = "ARMY_P10";
inline constexpr std::string_view tactic = "ARMY_P11";
inline constexpr std::string_view enemyBaseOpen = "ARMY_P19";  ///< 0 locks its inner scenes behind its bosses
inline constexpr std::string_view reportAllRoles = "ARMY_P20"; ///< not 0: battle reports carry every role
inline constexpr std::string_view homeName = "ARMY_HOMENAME";
inline constexpr std::string_view vipDate = "ARMY_VIPDATE";
inline constexpr std::string_view roleCount = "AM_TOTALROLE";
inline constexpr std::string_view playerEmail = "AM_HPEMAIL"; ///< the address that the player typed
inline constexpr std::string_view secondRoleId = "AM_OLDID2";
inline constexpr std::string_view firstRoleId = "AM_OLDID1";
inline constexpr std::string_view end = "END";

/// "ARMY_P1" to "ARMY_P20"; no key for any other number.
std::string_view armyValue(int number);
/// The closeness to element 1 to 6; no key for any other element.
std::string_view closeness(int element);
} // namespace EnvKey

/// Keys ignore the case of their letters. VER, END and keys that the table lacks cannot be written.
class ZvEnv {
public:
    static constexpr int slotCount = 68;

    ZvEnv() { initData(); }
    /// Gives every slot its fresh value.
    void initData();

    /// -1 for a key that the table lacks.
    static int getIndexByName(std::string_view key);

    const std::string& getStringForKey(std::string_view key) const;
    void setStringForKey(std::string_view key, std::string text);
    /// -1 for an empty value, and 0 for a key that the table lacks.
    int getIntegerForKey(std::string_view key) const;
    void setIntegerForKey(std::string_view key, std::int64_t value);
    /// An empty value counts as 0. The sum stops at the limits of an int.
    void plusValueByKey(std::string_view key, std::int64_t amount);

    /// The values in slot order, joined by "#".
    std::string genSaveStringEnv() const;
    /// Returns 0, or -1 for a text of fewer than 68 fields, which changes nothing.
    int readSaveDataFromStringEnv(std::string_view text);

    /// Writes the table to the host's store, enciphered.
    void saveEnvData() const;
    /// Returns 0, or -1 if the store holds no table that can be read, which changes nothing.
    int readSaveData();

private:
    std::array<std::string, slotCount> m_values;
};

inline ZvEnv shZvEvn;

namespace ZvFunc {

/// Writes the host keys of a fresh or restored save.
void initEnvData();
/// Makes the table, as it stands, the saved one.
void createNewSaveFile();
/// Takes the server's copy of the table, if it is whole, and saves. Credentials that it leaves empty are
/// kept.
void recoveryVirData(std::string_view saveString);

/// A session identifier: the date and time, and six random digits.
std::string genZvID();
/// A capital letter, so many digits and a small letter, from the system's secure random source.
std::string getRandomPass(int digits = 8);
/// Up to 32 random digits and small letters. Not for secrets.
std::string getRandomCode(int length);
/// The identity of an account that has no address of its own.
const std::string& getCommonEmail();
/// Starts a session, and fills in and saves a password and an address where the table has none.
void chkZvIDPassEmail();

} // namespace ZvFunc
