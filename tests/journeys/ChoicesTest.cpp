// Rows of tabs, filters and sort keys: the chosen one reads as chosen, lit and not grey, and the others do
// not, on every screen that has such a row, whichever is chosen.
#include "account/ZvInfoRank.h"
#include "account/ZvInfoSceneV2.h"
#include "army/EquipmentTab.h"
#include "army/ZvMyEquList.h"
#include "army/ZvYobiRoleList.h"
#include "journeys/ArmyJourney.h"
#include "journeys/fixture/Layout.h"

namespace journey {
namespace {

// A table describes each row of choices, and one test walks through all of it for each pairing of
// language and window. For a row it opens the panel, presses the choices in turn, and after each
// press compares the look of every button with what the table implies. Both lists follow the order
// of the choices, so they compare entry by entry. Each row starts from the idle home screen, so
// the test has to back out of a panel before it opens the next.
struct Row {
    const char* name;
    // The class name of the panel. It also limits the search for buttons, so that an equal tag
    // elsewhere on the screen is not taken for one of the row.
    const char* panel;
    std::function<void(ArmyJourney&)> open;
    /// The first is chosen when the panel opens; the others are pressed in turn, and then the first again.
    std::vector<int> choices;
    /// Pressing the chosen one again does something (it reloads, or turns the order round).
    bool chosenCanBePressed;
};

// ArmyJourney has such a helper, but as a protected member, which the functions in the table
// cannot call. This one uses only what is public.
void openFighter(ArmyJourney& player) {
    player.tapRole(0);
    player.pressAndSettle(RoleList::firstCardTag);
}

/// The stand-in offers all kinds of rankings, and merit first.
constexpr int firstKind = ZvInfoRank::firstOrderTag;
constexpr int firstSortKey = ZvYobiRoleList::firstSortTag;

int tabTag(ZvPropertyV2::Tab tab) {
    return ZvPropertyV2::tagOf(tab);
}

const Row rows[] = {
    {"property-tabs",
     "ZvPropertyV2",
     openFighter,
     {tabTag(ZvPropertyV2::Tab::skills), tabTag(ZvPropertyV2::Tab::equipment),
      tabTag(ZvPropertyV2::Tab::tools), tabTag(ZvPropertyV2::Tab::talents)},
     false},
    {"rankings-kinds",
     "ZvInfoRank",
     [](ArmyJourney& player) {
         player.walkTo(Place::hall);
         player.use(SceneAction::Kind::rankings);
     },
     {firstKind, firstKind + 3, firstKind + 7, firstKind + 1},
     false},
    {"gear-filters",
     "ZvMyEquList",
     [](ArmyJourney& player) {
         // The list lies two levels deep: the equipment tab of the role's panel, and then the
         // place for the weapon.
         openFighter(player);
         player.pressAndSettle(tabTag(ZvPropertyV2::Tab::equipment), "ZvPropertyV2");
         player.pressAndSettle(EquipmentTab::tagOf(EquipmentTab::Place::weapon), "EquipmentTab");
     },
     {ZvMyEquList::showAllTag, ZvMyEquList::usableTag},
     false},
    {"letter-tabs",
     "ZvInfoSceneV2",
     [](ArmyJourney& player) { player.pressSideBar(ZvSideBar::infoCentre); },
     {ZvInfoSceneV2::newsTab, ZvInfoSceneV2::guideTab},
     true},
    {"reserve-sort-keys",
     "ZvYobiRoleList",
     [](ArmyJourney& player) {
         player.walkTo(Place::barracks);
         player.use(SceneAction::Kind::reserveList);
     },
     {firstSortKey, firstSortKey + 8, firstSortKey + 11, firstSortKey + 1},
     true},
};

struct Case {
    int language;
    engine::Size window;
};

class Choices : public ArmyJourney, public testing::WithParamInterface<Case> {
protected:
    /// Each choice of the row with its look, for a message that shows them all.
    std::vector<std::string> looks(const Row& row) {
        std::vector<std::string> all;
        for (const int tag : row.choices)
            all.push_back(choiceLook(find({.kind = Kind::button, .tag = tag, .within = row.panel})));
        return all;
    }
    std::vector<std::string> expected(const Row& row, int chosen) {
        // For the two letter tabs with the second chosen, this gives "offered" and "chosen,
        // pressable". For the gear filters it gives "offered" and "chosen".
        std::vector<std::string> all;
        for (const int tag : row.choices)
            all.push_back(tag != chosen            ? "offered"
                          : row.chosenCanBePressed ? "chosen, pressable"
                                                   : "chosen");
        return all;
    }
};

// The windows are all 720 high and differ in width: 4:3, 16:9 and the still wider 13:6.
INSTANTIATE_TEST_SUITE_P(Windows, Choices,
                         testing::Values(Case{chinese, {960, 720}}, Case{english, {960, 720}},
                                         Case{chinese, {1280, 720}}, Case{english, {1280, 720}},
                                         Case{chinese, {1560, 720}}, Case{english, {1560, 720}}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Gives names such as "chinese960x720", since GoogleTest takes only
                             // letters, digits and underscores here. The sizes are cast because %d
                             // needs an int.
                             return ZvFunc::format("%s%dx%d",
                                                   info.param.language == chinese ? "chinese" : "english",
                                                   static_cast<int>(info.param.window.width),
                                                   static_cast<int>(info.param.window.height));
                         });

TEST_P(Choices, TheChosenOneIsLitAndTheOthersAreNot) {
    arrive({.language = GetParam().language, .window = GetParam().window});
    const std::string size = ZvFunc::format("-%dx%d", static_cast<int>(GetParam().window.width),
                                            static_cast<int>(GetParam().window.height));
    for (const Row& row : rows) {
        row.open(*this);
        // Stops the whole test, since the searches below would fail for want of the panel.
        ASSERT_TRUE(has({.className = row.panel})) << row.name << '\n' << describeScreen();
        EXPECT_EQ(looks(row), expected(row, row.choices.front())) << row.name << " as it opens";
        // Choices A, B, C and D are pressed as B, C, D, A, so the first is also seen being chosen
        // again. Where the chosen one can be pressed, A comes once more and must stay chosen.
        std::vector<int> presses(row.choices.begin() + 1, row.choices.end());
        presses.push_back(row.choices.front());
        if (row.chosenCanBePressed)
            presses.push_back(row.choices.front());
        for (const int tag : presses) {
            pressAndSettle(tag, row.panel);
            EXPECT_EQ(looks(row), expected(row, tag)) << row.name << " after pressing " << tag;
        }
        // The layout is checked with the second choice lit, not the one that the panel opens with.
        // Every row therefore needs at least two choices.
        pressAndSettle(row.choices[1], row.panel);
        checkLayout(row.name + size);
        // Panels can lie on one another, so it goes back until the home screen is idle, but at
        // most four times, lest a screen that will not close keep it here for ever.
        for (int i = 0; i < 4 && !home().isIdle(); ++i) {
            back();
            settle();
        }
        ASSERT_TRUE(home().isIdle()) << row.name << '\n' << describeScreen();
    }
}

} // namespace
} // namespace journey
