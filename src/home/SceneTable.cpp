/*
 * Describes the map as data: the picture, scale and buttons of the scenes, and what a press on
 * each button does. Small helpers build single entries, others build or adjust whole layouts, and
 * makeScenes() joins each layout with a point and a facing. One layout may serve several scene
 * numbers, so that a place can be entered from different sides. The list is built on the first
 * lookup and stays unchanged afterwards; menus, backgrounds and figure scales are all read from it
 * through mapScene().
 */
#include "home/SceneTable.h"

#include "core/Format.h"

namespace {

using Caption = SceneEntry::Caption;
using Kind = SceneAction::Kind;
using Anchor::bottom, Anchor::bottomLeft, Anchor::centre;

// The value is the scene number that menuCallback() hands to toSceneZv().
constexpr SceneAction to(int scene) {
    return {Kind::move, scene};
}

SceneEntry signpost(int tag, Point anchor, Point offset, Caption caption, SceneAction action,
                    float scale = 1) {
    return {tag, buttonPictures("lubiao"), anchor, offset, caption, scale, action};
}

/// The far places have signposts in smaller letters.
SceneEntry farSignpost(int tag, Point offset, Text text, int scene) {
    // The 6 is taken off the scene's font size when addEntryCaption() draws the caption.
    return signpost(tag, bottom, offset, {text, 6}, to(scene));
}

// Uses its own picture at 0.7 of the size, with the caption 2 smaller than the scene's font.
SceneEntry smallSignpost(int tag, Point offset, Text text, int scene) {
    return {tag, buttonPictures("lubiao2"), bottom, offset, Caption{text, 2, {}}, 0.7f, to(scene)};
}

// The caption is a pattern, not the final text: addEntryCaption() puts in the name of the army
// that the name argument picks. No action is given, as the board is there to be read.
SceneEntry nameBoard(Caption::Name name, Color color) {
    return {9007, {"lubiao3.png"}, bottom, {572, -420}, Caption{Text::nameBoard, 10, {}, color, name}, 1.5f};
}

ButtonPictures object(const std::string& stem) {
    return buttonPictures(stem, "_");
}

/// An object that looks the same while the menus are off.
ButtonPictures undimmed(const std::string& stem) {
    return {stem + ".png", stem + "_p.png"};
}

// The entry stays in the list, so createMenu() still builds its button under the same tag, just
// invisible. The argument is a copy, so the caller's entry is not touched.
SceneEntry hidden(SceneEntry entry) {
    entry.visible = false;
    return entry;
}

/// Nothing raises a building yet.
constexpr int getBuildingLv(int /*building*/) {
    return 1;
}

/// Of a building in the town, which is scene 2.
std::string getBuildingPicName02(const char* stem, int level) {
    // The level is padded to two digits, so "ca01" at level 1 gives "ca01_01".
    return ZvFunc::format("%s_%02d", stem, level);
}

// The index sets both the tag and the caption: building 3 has tag 5003 and the third text after
// buildingFirst. The texts must therefore keep the order of the buildings in the town's list. The
// picture is chosen apart from it, so buildings 0 and 6 can share one.
SceneEntry building(int index, const char* stem, Point offset, Point titleAt, Color ink, SceneAction action) {
    constexpr int firstTag = 5000;
    return {firstTag + index,
            buttonPictures(getBuildingPicName02(stem, getBuildingLv(index))),
            bottomLeft,
            offset,
            Caption{Text::buildingFirst + index, 0, titleAt, ink},
            1,
            action};
}

/// One of the places where the armies live, which have no bosses.
SceneLayout quiet(SceneLayout layout, float figureScale = 0.75f) {
    // Replaces whatever figure scale the layout had, so a scale of its own must be passed here and
    // not set in the layout.
    layout.figureScale = figureScale;
    layout.asksServer = false;
    return layout;
}

/// A place in town, whose one signpost leads back there.
SceneLayout inTown(int picture, Point signpostAt) {
    return {picture, {signpost(9001, bottom, signpostAt, {Text::signTown}, to(Place::town))}};
}

// The other army's base mirrors our own, so these take what differs.

SceneLayout hill(int down, int up) {
    // The two arguments are the scenes behind the lower and the upper signpost. Our own hill uses
    // the result as it is, while the enemy's is passed through quiet() in the table below.
    return {.picture = 5,
            .entries = {signpost(9001, centre, {355, -297}, {Text::signCamp}, to(down), 0.7f),
                        signpost(9002, centre, {378, -136}, {Text::signPortals}, to(up), 0.7f)},
            .figureScale = 0.75f};
}

// The first signpost leads down to the given hill, and the optional entry is added behind the
// tents; the enemy's side uses it for the way home.
SceneLayout portals(int down, std::optional<SceneEntry> more = {}) {
    // The type from 1 to 3 is both part of the tag and the value of the action. Tent 2 has tag
    // 9003 and ends up as teleport type 2, which teleportCost() prices at three times the base.
    // The three tents take tags 9002 to 9004, so a further entry needs 9005 or higher.
    const auto tent = [](int type, Point offset, float scale) -> SceneEntry {
        return {9001 + type, object("tet01"),       centre, offset, Caption{Text::signTeleportTent},
                scale,       {Kind::teleport, type}};
    };
    SceneLayout layout{12,
                       {signpost(9001, bottom, {278, -400}, {Text::signHill}, to(down)),
                        tent(1, {349, -219}, 0.85f), tent(2, {258, -229}, 0.7f), tent(3, {439, -229}, 0.6f)}};
    if (more)
        layout.entries.push_back(*more);
    return quiet(layout);
}

// clang-format off
std::vector<MapScene> makeScenes() {
    // Shared by both camps. The caption is built with the tent but starts invisible.
    constexpr Caption tentCaption{.text = Text::signKeepersTent, .smaller = 3, .offset = {0, -10}, .visible = false};

    // Figures keep their full size here, so 1 is passed to quiet() in place of its usual 0.75.
    const SceneLayout camp = quiet({1, {
        signpost(9001, bottom, {583, -147}, {Text::signBarracks}, to(Place::barracks)),
        signpost(9002, bottom, {106, -374}, {Text::signRoad}, to(Place::road)),
        signpost(9003, bottom, {645, -305}, {Text::signMeadow}, to(Place::meadow)),
        smallSignpost(9004, {260, -220}, Text::signHall, Place::hall),
        smallSignpost(9005, {408, -120}, Text::signHill, Place::hill),
        {9006, undimmed("tet02"), centre, {180, -125}, tentCaption, 0.75f, to(Place::keepersTent)},
        nameBoard(Caption::Name::ownArmy, {255, 204, 0})}}, 1);
    // The list index and the first argument of building() run in step. Buildings 5 and 7 open a
    // shop over the town; the others lead to another scene. Buildings 0 and 6 are the ways out, to
    // the pass and to the road.
    const SceneLayout town = quiet({.picture = 2, .entries = {
        building(0, "ca01", {240, -136}, {0, 10}, Ink::red, to(Place::pass)),
        building(1, "ca02", {72, -216}, {-5, 40}, {102, 255, 204}, to(Place::forge)),
        building(2, "ca03", {312, -216}, {-5, 25}, {255, 102, 153}, to(Place::square)),
        building(3, "ca04", {480, -240}, {-25, 40}, Ink::white, to(Place::teahouse)),
        building(4, "ca05", {72, -408}, {0, 30}, Ink::white, to(Place::shrine)),
        building(5, "ca06", {312, -384}, {-15, 20}, Ink::green, {Kind::oreShop}),
        building(6, "ca01", {482, -444}, {0, 10}, Ink::red, to(Place::roadBack)),
        building(7, "ca07", {408, -384}, {-5, 20}, Ink::green, {Kind::toolShop})}, .fontSize = 20});
    // The closing argument makes the centre the origin, so negative offsets lie left of it or
    // below it.
    const SceneLayout barracks{3, {
        signpost(9001, centre, {-200, -110}, {Text::signCamp}, to(Place::camp)),
        {9002, object("tet03"), centre, {170, 45}, Caption{Text::signReserve, 3}, 1, {Kind::reserveList}}}, centre};
    // The scale applies to the background and to the menu alike, so the bed and the other objects
    // stay on their places in the picture. The rankings have no fixed place but stand beside the
    // entry before them, and must stay right behind it.
    const SceneLayout hall = quiet({.picture = 4, .entries = {
        signpost(9041, bottomLeft, {250, -390}, {Text::signCamp}, to(Place::camp)),
        {9042, object("bed01"), bottomLeft, {405, -265}, {}, 1, {Kind::rest}},
        {9043, object("gui03"), bottomLeft, {145, -236}, {}, 1, {Kind::ownInformation}},
        {.tag = 9044, .pictures = object("gui01"), .anchor = bottomLeft, .offset = {20, 0},
         .action = {Kind::rankings}, .besidePrevious = true}}, .scale = 1.2f});
    // This bed starts the same rest as the one in the hall; toSleepZV() tells them apart by the
    // scene and refuses one of them depending on the play mode.
    const SceneLayout keepersTent = quiet({.picture = 18, .entries = {
        signpost(9001, bottom, {278, -350}, {Text::signCamp}, to(Place::camp), 0.7f),
        {9002, object("bed02"), bottomLeft, {384, -312}, {}, 1, {Kind::rest}}}, .scale = 1.5f});

    // Mirrors our own camp with the same tags and offsets. The hidden entries are built too, but
    // cannot be seen; the road and the meadow carry an empty action, so they lead nowhere. The
    // name board shows the target army.
    const SceneLayout enemyCamp = quiet({13, {
        hidden(signpost(9001, bottom, {583, -147}, {Text::signBarracks}, to(Place::enemyBarracks))),
        hidden(signpost(9002, bottom, {106, -374}, {Text::signRoad}, {})),
        hidden(signpost(9003, bottom, {645, -305}, {Text::signMeadow}, {})),
        smallSignpost(9004, {260, -220}, Text::signHall, Place::enemyHall),
        smallSignpost(9005, {408, -120}, Text::signHill, Place::enemyHill),
        hidden({9006, object("tet02"), bottom, {180, -125}, tentCaption, 0.75f}),
        nameBoard(Caption::Name::targetArmy, {102, 255, 255})}}, 1);
    const SceneLayout enemyBarracks = quiet({3, {
        signpost(9001, centre, {-200, -110}, {Text::signCamp}, to(Place::enemyCamp))}, centre}, 0.8f);
    // The bed and the object beside it stand at the offsets of our own hall, but here they rob the
    // bed and write a message. The layout leaves out the hall's scale of 1.2.
    const SceneLayout enemyHall = quiet({4, {
        signpost(9041, bottomLeft, {250, -390}, {Text::signCamp}, to(Place::enemyCamp)),
        {9042, undimmed("bed01"), bottomLeft, {405, -265}, {}, 1, {Kind::robBed}},
        {9043, undimmed("gui03"), bottomLeft, {145, -236}, {}, 1, {Kind::writeMessage}}}});
    // Tag 9005 follows the last tent. Its action is goHome and not a move, so the way home skips
    // the checks that could block an ordinary signpost.
    const SceneLayout enemyPortals =
        portals(Place::enemyHill, signpost(9005, bottom, {478, -400}, {Text::signGoHome}, {Kind::goHome}));

    const SceneLayout square{7, {
        signpost(9001, centre, {-80, -160}, {Text::signTown}, to(Place::town)),
        {9002, object("sign"), centre, {-10, 40}, Caption{Text::signSignIn, 4, {0, -30}}, 1, {Kind::signIn}}}, centre};
    // Used twice in the table: the camp leads to one scene number and the town to the other, each
    // with its own point and facing.
    const SceneLayout road{8, {
        signpost(9001, centre, {-80, -160}, {Text::signTown}, to(Place::town)),
        signpost(9002, centre, {280, 146}, {Text::signCamp}, to(Place::camp))}, centre};
    // Used for three scene numbers, for arrivals from the camp, the bamboo and the river. The last
    // two are also among the scenes where doSpecialToScene() clears the picks.
    const SceneLayout meadow{6, {
        signpost(9001, centre, {-254, -140}, {Text::signCamp}, to(Place::camp)),
        signpost(9002, centre, {280, -20}, {Text::signRiver}, to(Place::river)),
        signpost(9003, centre, {-140, 130}, {Text::signBamboo}, to(Place::bamboo))}, centre};

    // First of a chain that runs on through the maples and the gorge to the bandit den. Signposts
    // leading back go to separate scene numbers, such as bambooBack, which share the layout but
    // place the figures at the other end.
    const SceneLayout bamboo{.picture = 10, .entries = {
        signpost(9001, bottom, {176, -408}, {Text::signMeadow}, to(Place::meadowFromBamboo)),
        signpost(9002, bottom, {296, -124}, {Text::signMaples}, to(Place::maples))}, .fontSize = 18};
    const SceneLayout maples{31, {
        farSignpost(9001, {500, -130}, Text::signGorge, Place::gorge),
        farSignpost(9002, {108, -385}, Text::signBamboo, Place::bambooBack)}};
    const SceneLayout gorge{19, {
        farSignpost(9001, {448, -436}, Text::signMaples, Place::maplesBack),
        farSignpost(9002, {204, -166}, Text::signBanditDen, Place::banditDen)}};
    // The end of the chain, with one way back and the chest. The chest can be taken once the
    // scene's reply has come and its bosses are down.
    const SceneLayout banditDen{.picture = 21, .entries = {
        signpost(9001, bottom, {365, -418}, {Text::signGorge}, to(Place::gorgeBack)),
        {9002, {"sign_p.png", "sign.png", "sign_d.png"}, centre, {460, -240}, {}, 0.8f, {Kind::pick, Pick::chest}}},
        .fontSize = 18};

    // The second chain, over the dunes and the snows to the stele peak, built in the same way with
    // return numbers for the places in between.
    const SceneLayout river{.picture = 11, .entries = {
        signpost(9001, bottom, {143, -444}, {Text::signMeadow}, to(Place::meadowFromRiver)),
        signpost(9002, bottom, {600, -240}, {Text::signDunes}, to(Place::dunes))}, .fontSize = 18};
    const SceneLayout dunes{32, {
        farSignpost(9001, {596, -216}, Text::signSnows, Place::snows),
        farSignpost(9002, {140, -440}, Text::signRiver, Place::riverBack)}};
    const SceneLayout snows{33, {
        farSignpost(9001, {272, -124}, Text::signStelePeak, Place::stelePeak),
        farSignpost(9002, {216, -442}, Text::signDunes, Place::dunesBack)}};
    // The stele is taken through the same handler as the chest and the mushroom, and differs from
    // them just in the value of its action.
    const SceneLayout stelePeak{20, {
        farSignpost(9001, {380, -418}, Text::signSnows, Place::snowsBack),
        {9002, object("bei01"), bottom, {318, -226}, {}, 1, {Kind::pick, Pick::stele}}}};

    // The third chain starts from the town and runs through the marsh and the ruins to the grotto.
    const SceneLayout pass{40, {
        signpost(9001, bottom, {406, -124}, {Text::signMarsh}, to(Place::marsh)),
        signpost(9002, bottom, {402, -440}, {Text::signTown}, to(Place::town))}};
    const SceneLayout marsh{37, {
        farSignpost(9001, {245, -204}, Text::signRuins, Place::ruins),
        farSignpost(9002, {666, -140}, Text::signPass, Place::passBack)}};
    const SceneLayout ruins{38, {
        farSignpost(9001, {210, -260}, Text::signGrotto, Place::grotto),
        farSignpost(9002, {520, -300}, Text::signMarsh, Place::marshBack)}};
    // The scale of 1.5 enlarges the picture and the menu together, so the offsets are given in
    // unscaled units.
    const SceneLayout grotto{.picture = 39, .entries = {
        farSignpost(9001, {248, -360}, Text::signRuins, Place::ruinsBack),
        {9002, object("mush01"), bottom, {385, -270}, {}, 1, {Kind::pick, Pick::mushroom}}}, .scale = 1.5f};

    using enum Facing;
    // The row's position is the scene number, counted from 1; the numbers in the margin are
    // comments and bind nothing. A row put in the middle would shift the later scenes away from
    // their Place values, so new ones belong at the end. Rows 5 and 44 both show our own hill and
    // differ just in the point and the facing.
    return {
        /*  1 */ {camp, {200, -386}, right},
        /*  2 */ {town, {536, -380}, left},
        /*  3 */ {barracks, {200, -386}, right},
        /*  4 */ {hall, {242, -286}, right},
        /*  5 */ {hill(Place::camp, Place::portals), {220, -266}, right},
        /*  6 */ {meadow, {146, -386}, right},
        /*  7 */ {square, {240, -296}, right},
        /*  8 */ {road, {510, -176}, left},
        /*  9 */ {road, {330, -250}, right},
        /* 10 */ {bamboo, {166, -315}, right},
        /* 11 */ {river, {184, -388}, right},
        /* 12 */ {portals(Place::hillBack), {383, -375}, left},
        /* 13 */ {enemyCamp, {257, -373}, right},
        /* 14 */ {enemyBarracks, {200, -386}, right},
        /* 15 */ {enemyHall, {202, -286}, right},
        /* 16 */ {quiet(hill(Place::enemyCamp, Place::enemyPortals)), {220, -266}, right},
        /* 17 */ {enemyPortals, {383, -375}, left},
        /* 18 */ {keepersTent, {235, -315}, right},
        /* 19 */ {gorge, {204, -400}, right},
        /* 20 */ {stelePeak, {275, -376}, right},
        /* 21 */ {banditDen, {240, -355}, right},
        /* 22 */ {inTown(22, {568, -400}), {370, -228}, right},
        /* 23 */ {quiet(inTown(23, {140, -390}), 0.8f), {190, -336}, right},
        /* 24 */ {inTown(24, {200, -386}), {200, -288}, right},
        /* 25 */ {inTown(25, {120, -428}), {335, -206}, left},
        /* 26 */ {meadow, {60, -130}, right},
        /* 27 */ {meadow, {498, -326}, left},
        /* 28 */ {bamboo, {175, -136}, right},
        /* 29 */ {river, {635, -280}, left},
        /* 30 */ {gorge, {200, -230}, right},
        /* 31 */ {maples, {60, -290}, right},
        /* 32 */ {dunes, {160, -370}, right},
        /* 33 */ {snows, {108, -408}, right},
        /* 34 */ {maples, {410, -126}, left},
        /* 35 */ {dunes, {586, -298}, left},
        /* 36 */ {snows, {354, -140}, left},
        /* 37 */ {marsh, {550, -156}, left},
        /* 38 */ {ruins, {420, -290}, left},
        /* 39 */ {grotto, {250, -350}, right},
        /* 40 */ {pass, {430, -334}, left},
        /* 41 */ {pass, {280, -150}, right},
        /* 42 */ {marsh, {90, -170}, right},
        /* 43 */ {ruins, {254, -280}, right},
        /* 44 */ {hill(Place::camp, Place::portals), {305, -225}, left},
    };
}
// clang-format on

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. Scene 1
// is row 0. A number outside 1 to 44 throws std::out_of_range; 0 does so too, because -1 turns
// into a huge index.
const MapScene& mapScene(int scene) {
    static const std::vector<MapScene> scenes = makeScenes();
    return scenes.at(static_cast<std::size_t>(scene - 1));
}

// The picture number is not the scene number: scene 15 shows picture 4, so it gives "sg004.png",
// the same file as scene 4.
std::string getSceneBgPic(int scene) {
    return ZvFunc::format("sg%03d.png", mapScene(scene).picture);
}

// createMenu() sets the same scale on the menu, which keeps the buttons in line with the
// background.
float getBGScale(int scene) {
    return mapScene(scene).scale;
}

// Unlike the lookups above, this accepts a number outside the map and gives 1 instead of throwing.
float getRoleScale(int scene) {
    return scene >= 1 && scene <= Place::last ? mapScene(scene).figureScale : 1;
}
