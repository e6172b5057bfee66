/*
 * Checks which items are offered for one slot of a role and how the needs of a level-up are judged
 * and worded. Both rest on global tables and counters, so the fixture sets them up before each
 * test and clears them afterwards. The tests then add just the items and ore that they need.
 */
#include "army/EquipmentRules.h"

#include "core/Setup.h"
#include "core/Slots.h"
#include "model/Lists.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace {

using State = ZvEquIndex::UseState;
using testing::ElementsAre;
using testing::Pair;

struct EquipmentRules : testing::Test {
    EquipmentRules() {
        platform.folder = FIVEBANNERS_PACK_DIR;
        ZvFunc::initStatic();
    }
    ~EquipmentRules() override { ZvFunc::removeGArray(); }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so it exists during both initStatic and removeGArray.
    test::FakePlatform platform;
};

TEST_F(EquipmentRules, ListsTheItemsOfASlotWithWhatKeepsEachFromTheRole) {
    // The first three match the ids of the master rows below; the other two are ids of roles.
    enum { forAll = 1, forKind12, shoes, thisRole = 5, otherRole };
    ZvFunc::readEquM("1_1_1_Sword_s.png_0#2_1_1_Bow_b.png_3-12#3_1_2_Shoes_h.png_0");
    for (const auto& [master, wearer] : {std::pair<int, int>{forAll, 0},
                                         {forAll, thisRole},
                                         {forAll, otherRole},
                                         {forKind12, 0},
                                         {shoes, 0}}) {
        ZvEquData& item = G_aEquData.emplace_back();
        // Ids follow the order of adding, from 1 to 5. Item 5, the shoes, must appear in no list,
        // since the lists ask for weapons.
        item[EquKey::id] = static_cast<int>(G_aEquData.size());
        item.setEqIndex(ZvFunc::getEquMIndex(master));
        item.setRoleID(wearer);
    }
    const auto list = [](int skillKind, int chosen, bool usableOnly) {
        std::vector<std::pair<int, State>> states;
        for (const ZvEquIndex& row : listItemsFor(
                 {.m_nRoleID = thisRole, .m_nRoleSkillKind = skillKind, .m_nEquType = EquType::weapon},
                 chosen, usableOnly))
            states.emplace_back(row.m_nEaid, row.m_nUseState);
        return states;
    };

    // The chosen item counts as the one worn, whatever is stored: item 1 takes that state, and
    // item 2, stored as worn by role 5, becomes free.
    EXPECT_THAT(list(2, 1, false), ElementsAre(Pair(1, State::wornByThisRole), Pair(2, State::free),
                                               Pair(3, State::wornByAnother), Pair(4, State::notAllowed)));
    EXPECT_THAT(list(12, 0, true),
                ElementsAre(Pair(1, State::free), Pair(2, State::free), Pair(4, State::free)));
    // The chosen item stays in the list of usable ones, although skill kind 2 may not wear it.
    EXPECT_THAT(list(2, 4, true), testing::Contains(Pair(4, State::wornByThisRole)));
}

TEST_F(EquipmentRules, TheLevelUpMessageListsFourToALineAndSaysWhatIsMissing) {
    LevelUpNeeds needs{.m_nLvupNeedExp = 50};
    needs.setLvupNeedOre("1_2_3_4_5_6_7_8");
    needs.setLvupAbPlus("0_9_-1");
    ZvEquData item;
    EXPECT_THAT(needs.message(item), testing::StartsWith("Too little exp"));
    item.plusExp(50);
    EXPECT_THAT(needs.message(item), testing::StartsWith("Too little ore")) << "the counters are unset";
    EXPECT_FALSE(needs.areMetBy(item));

    // Gives exactly what is needed, so this also shows that an equal amount is enough.
    for (int kind = 0; kind < oreKindCount; ++kind)
        ZvFunc::G_setOreNum(kind, kind + 1);
    EXPECT_TRUE(needs.areMetBy(item));
    // The ore needs beyond the fifth are ignored, and of the bonuses 0, 9 and -1 only the positive
    // one is named.
    EXPECT_EQ(needs.message(item), "Upgrade this gear?^Exp needed: 50^"
                                   "Ore: Copper x1, Iron x2, Silver x3, Jade x4^ Meteor x5^After: Def +9");
}

} // namespace
