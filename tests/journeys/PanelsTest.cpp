// Every panel that the home opens, against the head, side and foot bars and their toggles, at the shapes of
// screen that players have.
#include "army/EquipmentTab.h"
#include "journeys/ArmyJourney.h"
#include "journeys/fixture/Layout.h"

namespace journey {
namespace {

using Do = SceneAction::Kind;
using testing::IsEmpty;

struct Opening {
    const char* panel;
    std::function<void(ArmyJourney&)> open;
    bool fromSideBar = false;   ///< so it is opened with the bars up only
    bool showsBalances = false; ///< the head and foot bars stay up, whatever the player chose
};

void useAt(ArmyJourney& player, int place, Do object) {
    player.walkTo(place);
    player.use(object);
}

void askResident(ArmyJourney& player, int place) {
    player.walkTo(place);
    player.tapResident();
    player.pressAndSettle(ZvBtnList::service, "ZvBtnList");
}

void openFighter(ArmyJourney& player) {
    player.walkTo(Place::camp);
    player.tapRole();
    player.pressAndSettle(RoleList::firstCardTag);
}

const Opening openings[] = {
    {"ZvRoleList",
     [](ArmyJourney& player) {
         player.walkTo(Place::camp);
         player.tapRole();
     }},
    {"ZvDeRoleList",
     [](ArmyJourney& player) {
         player.walkTo(Place::keepersTent);
         player.tapRole(1);
         player.passBubbles();
     }},
    {"ZvYobiRoleList", [](ArmyJourney& player) { useAt(player, Place::barracks, Do::reserveList); }},
    {"ZvPropertyV2", openFighter},
    {"ZvMyEquList",
     [](ArmyJourney& player) {
         openFighter(player);
         player.pressAndSettle(ZvPropertyV2::tagOf(ZvPropertyV2::Tab::equipment), "ZvPropertyV2");
         player.pressAndSettle(EquipmentTab::tagOf(EquipmentTab::Place::weapon), "EquipmentTab");
     }},
    {"ZvToolShopV2", [](ArmyJourney& player) { useAt(player, Place::town, Do::toolShop); }, false, true},
    {"ZvOreShopV2", [](ArmyJourney& player) { useAt(player, Place::town, Do::oreShop); }, false, true},
    {"ZvShopV2", [](ArmyJourney& player) { askResident(player, Place::shrine); }, false, true},
    {"ZvEquShopV2", [](ArmyJourney& player) { askResident(player, Place::forge); }, false, true},
    {"ZvMyInfoSceneV2", [](ArmyJourney& player) { useAt(player, Place::hall, Do::ownInformation); }},
    {"ZvInfoRank", [](ArmyJourney& player) { useAt(player, Place::hall, Do::rankings); }},
    {"ZvSign",
     [](ArmyJourney& player) {
         player.changeArmy([](server::Army& army) { army.signInDate.clear(); });
         useAt(player, Place::square, Do::signIn);
     }},
    {"ZvInfoSceneV2", [](ArmyJourney& player) { player.pressSideBar(ZvSideBar::infoCentre); }, true},
    {"ZvSetSceneV2", [](ArmyJourney& player) { player.pressSideBar(ZvSideBar::settings); }, true},
};

class PanelsBesideBars : public ArmyJourney, public testing::WithParamInterface<engine::Size> {
protected:
    const Query headToggle{.tag = ZvMyHome::headToggleTag, .picture = "btn_head.png"};
    const Query footToggle{.tag = ZvMyHome::footToggleTag, .picture = "btn_foot.png"};

    /// With the head and side bars and the foot bar all up, or all down.
    void putBars(bool up) {
        if (has({.className = "ZvSideBar"}) != up)
            press(ZvMyHome::headToggleTag);
        if (has({.className = "ZvFoot"}) != up)
            press(ZvMyHome::footToggleTag);
    }

    bool barsAre(bool up) {
        return has({.className = "ZvHead"}) == up && has({.className = "ZvSideBar"}) == up &&
               has({.className = "ZvFoot"}) == up && has(headToggle) && has(footToggle);
    }

    void closeAll() {
        for (int i = 0; i < 4 && !home().isIdle(); ++i) {
            if (has({.className = "ZvSign"}))
                press(Tag::closed, "ZvSign");
            else
                back();
            settle();
        }
    }

    /// Each word, picture or button of a bar or a toggle that stands in part or whole under a panel, and each
    /// picture or button that touches its rim: an overlap alone missed a toggle whose corner meets the rim,
    /// which looks as if it lay on the panel. A word's box has air around its letters, so it may touch.
    std::vector<std::string> barsUnderPanels() {
        constexpr float touching = 2;
        std::vector<Rect> frames;
        for (const NodeInfo& info : findAll({.kind = Kind::layer}))
            if (const auto* panel = dynamic_cast<const Panel*>(info.node))
                frames.push_back(panel->getSpriteBackGround()->sceneBox());

        const std::vector<NodeInfo> pieces = barPieces(findAll(), false);
        std::vector<std::string> cut;
        for (const NodeInfo& piece : pieces)
            if (const Rect box = piece.box.grown(piece.kind == Kind::label ? 0 : touching);
                std::ranges::any_of(frames, [&](Rect frame) { return frame.overlaps(box); }))
                cut.push_back(piece.text.value_or(piece.picture.value_or(piece.className)));
        return cut;
    }
};

INSTANTIATE_TEST_SUITE_P(Windows, PanelsBesideBars,
                         testing::Values(engine::Size{960, 720}, engine::Size{1080, 720},
                                         engine::Size{1280, 720}, engine::Size{1560, 720},
                                         engine::Size{800, 600}),
                         [](const testing::TestParamInfo<engine::Size>& window) {
                             return ZvFunc::format("%dx%d", static_cast<int>(window.param.width),
                                                   static_cast<int>(window.param.height));
                         });

TEST_P(PanelsBesideBars, NoPanelCoversABarAndEveryBarComesBack) {
    const engine::Size window = GetParam();
    arrive({.window = window});
    const std::string size =
        ZvFunc::format("%dx%d", static_cast<int>(window.width), static_cast<int>(window.height));
    for (const bool barsUp : {true, false}) {
        for (const auto& [panel, open, fromSideBar, showsBalances] : openings) {
            if (fromSideBar && !barsUp)
                continue;
            const std::string where = std::string(panel) + (barsUp ? "-bars-up-" : "-bars-down-") + size;
            putBars(barsUp);
            open(*this);
            ASSERT_TRUE(has({.className = panel})) << where << '\n' << describeScreen();
            EXPECT_THAT(barsUnderPanels(), IsEmpty()) << where;
            if (showsBalances) {
                EXPECT_TRUE(has({.className = "ZvHead"}) && has({.className = "ZvFoot"})) << where;
            }
            checkLayout("panel-" + where);
            closeAll();
            EXPECT_TRUE(barsAre(barsUp)) << "after " << where << '\n' << describeScreen();
        }
    }
}

} // namespace
} // namespace journey
