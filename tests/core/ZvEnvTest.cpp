/*
 * Checks a table of 68 slots, numbered 0 to 67, that is read from and written to one string with
 * '#' between the values. The first three tests work on a local ZvEnv and launch nothing. The
 * SavedTable tests launch the fixture first, go through the shared shZvEvn and look into
 * platform.store to see what was saved. Relaunching, or reading into a second ZvEnv, separates
 * what was stored from what is merely still in memory.
 */
#include "core/ZvEnv.h"

#include "core/CoreFixture.h"
#include "core/HostBridge.h"
#include "core/Slots.h"
#include "core/Sound.h"
#include "core/StringUtil.h"
#include "engine/Random.h"

#include <climits>
#include <numeric>

using namespace ZvFunc;
using testing::MatchesRegex;

namespace {

/// "0#1#2#...": each value is its slot's number.
std::string numberedFields(int count) {
    // A count of 3 gives "0#1#2": the last number is count - 1, and there is one separator fewer
    // than there are values.
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return StringUtil::join(numbers, '#');
}

} // namespace

TEST(ZvEnv, KeysStandInTheOrderThatTheServerSends) {
    ZvEnv env;
    ASSERT_EQ(env.readSaveDataFromStringEnv(numberedFields(69)), 0);
    // The expected value is the slot's position, because the input holds 0 to 68 in order. Only
    // version differs: its field holds 0, yet it reads as 201.
    const std::pair<std::string_view, int> slots[] = {{EnvKey::version, 201},
                                                      {EnvKey::armyName, 1},
                                                      {EnvKey::password, 2},
                                                      {EnvKey::email, 3},
                                                      {EnvKey::stage, 5},
                                                      {"army_lv", 6},
                                                      {EnvKey::vipLevel, 7},
                                                      {EnvKey::money, 8},
                                                      {EnvKey::diamonds, 13},
                                                      {EnvKey::heads, 17},
                                                      {EnvKey::tactic, 18},
                                                      {EnvKey::closeness(1), 19},
                                                      {EnvKey::closeness(6), 24},
                                                      {EnvKey::enemyBaseOpen, 26},
                                                      {EnvKey::armyValue(20), 27},
                                                      {EnvKey::homeName, 29},
                                                      {"ZV_BRASK_LT", 42},
                                                      {EnvKey::vipDate, 56},
                                                      {EnvKey::roleCount, 57},
                                                      {EnvKey::playerEmail, 58},
                                                      {EnvKey::secondRoleId, 59},
                                                      {EnvKey::firstRoleId, 60},
                                                      {EnvKey::end, 67}};
    for (const auto& [key, value] : slots)
        EXPECT_EQ(env.getIntegerForKey(key), value) << key;
}

TEST(ZvEnv, AFreshTableIgnoresWhatCannotBeWritten) {
    ZvEnv env;
    // None of these four calls may leave a trace: version and end keep their own text, the
    // trailing space makes a key without a slot, and closeness(7) has no slot either.
    env.setStringForKey(EnvKey::version, "x");
    env.setIntegerForKey(EnvKey::end, 5);
    env.plusValueByKey("ARMY_LV ", 5);
    env.plusValueByKey(EnvKey::closeness(7), 5);
    // 67 fields stop at number 66, one short of the end slot at 67, so the text is refused and the
    // table stays as it was.
    EXPECT_EQ(env.readSaveDataFromStringEnv(numberedFields(67)), -1);

    EXPECT_EQ(env.genSaveStringEnv(), "200" + std::string(67, '#') + "END");
    // An empty slot reads as -1, while a key without a slot reads as 0.
    EXPECT_EQ(env.getIntegerForKey("ARMY_LV"), -1);
    EXPECT_EQ(env.getIntegerForKey("ARMY_LV "), 0);
}

TEST(ZvEnv, SumsStartFromZeroAndNeverWrap) {
    ZvEnv env;
    env.plusValueByKey(EnvKey::money, 50);
    // 50 - 80 gives -30. Had the sum started from the -1 that an empty slot reads as, it would be
    // -31.
    env.plusValueByKey(EnvKey::money, -80);
    EXPECT_EQ(env.getStringForKey(EnvKey::money), "-30");
    env.plusValueByKey(EnvKey::money, INT_MAX);
    // The first addition gives 2147483617. The second would overflow an int, so the sum stops at
    // INT_MAX.
    env.plusValueByKey(EnvKey::money, INT_MAX);
    EXPECT_EQ(env.getIntegerForKey(EnvKey::money), INT_MAX);
}

using SavedTable = CoreFixture;

TEST_F(SavedTable, TheServersCopyOutlivesTheRunEvenWithAnEmptyEnd) {
    launch();
    EXPECT_FALSE(isHaveSaveFile());
    bMusic = false;
    // This text has 69 fields, the last two empty, and must still be accepted. The short text
    // after it must not replace the stored copy, as the 8 for money shows after the relaunch.
    recoveryVirData(numberedFields(67) + "##");
    recoveryVirData("too#short");
    EXPECT_THAT(platform.store[HostKey::savedTable], testing::Not(testing::Contains('\0')));

    relaunch();
    EXPECT_TRUE(isHaveSaveFile());
    EXPECT_FALSE(getBoolForKey(HostKey::musicOn));
    EXPECT_TRUE(getBoolForKey(HostKey::effectsOn));
    ASSERT_EQ(shZvEvn.readSaveData(), 0);
    EXPECT_EQ(shZvEvn.getIntegerForKey(EnvKey::money), 8);
}

TEST_F(SavedTable, ADamagedOneIsRefused) {
    launch();
    shZvEvn.setStringForKey(EnvKey::armyName, "Herons");
    createNewSaveFile();
    const std::string whole = platform.store[HostKey::savedTable];
    // Resets the table once a good copy is saved, so that a name found below could only have come
    // from a damaged copy.
    shZvEvn.initData();

    for (const std::string& damaged : {std::string(), std::string("A="), whole.substr(0, whole.size() / 2)}) {
        platform.store[HostKey::savedTable] = damaged;
        EXPECT_EQ(shZvEvn.readSaveData(), -1);
        EXPECT_EQ(shZvEvn.getStringForKey(EnvKey::armyName), "");
    }
}

TEST_F(SavedTable, CredentialsAreFilledInAndSavedOnlyWhereMissing) {
    launch();
    chkZvIDPassEmail();
    EXPECT_THAT(getGString(TextSlot::sessionId), MatchesRegex("2023111[45][0-9]{12}"));
    // Reading into a separate table proves that the credentials reached the store and not just
    // shZvEvn.
    ZvEnv saved;
    ASSERT_EQ(saved.readSaveData(), 0);
    const std::string password = saved.getStringForKey(EnvKey::password);
    EXPECT_THAT(password, MatchesRegex("[A-HJKMNP-WYZ][0-9]{8}[a-hjkmnp-wyz]"));
    EXPECT_EQ(saved.getStringForKey(EnvKey::email), settings.email);

    // With the store emptied, any write by the second call would show. The table still has its
    // credentials, so nothing is replaced and nothing is saved.
    platform.store.clear();
    chkZvIDPassEmail();
    EXPECT_EQ(shZvEvn.getStringForKey(EnvKey::password), password);
    EXPECT_TRUE(platform.store.empty());
}

TEST_F(SavedTable, APasswordFollowsNeitherFromTheClockNorFromTheSeed) {
    launch();
    engine::seedRandom(1);
    const std::string first = getRandomPass();
    // Seeding again restarts the engine's generator at the same point, so a password drawn from it
    // would repeat.
    engine::seedRandom(1);
    EXPECT_NE(getRandomPass(), first);
    // 40 characters are asked for and 32 come back: the length is capped.
    EXPECT_THAT(getRandomCode(40), MatchesRegex("[0-9a-z]{32}"));
}
