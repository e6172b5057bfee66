// The 44 scenes of the map as one table: for each its picture, its signposts and objects with what they do,
// and where the player's figure stands. A place that can be entered from two sides is two scenes, so that the
// figure and the bosses can stand differently on the way back.
#pragma once

#include "model/RoleV2.h"
#include "ui/Widgets.h"

/// The scenes' numbers, which the server knows too.
namespace Place {
enum : int {
    none,
    camp,
    town,
    barracks,
    hall,
    hill,
    meadow,
    square,
    road,
    roadBack,
    bamboo,
    river,
    portals,
    enemyCamp,
    enemyBarracks,
    enemyHall,
    enemyHill,
    enemyPortals,
    keepersTent,
    gorge,
    stelePeak,
    banditDen,
    shrine,
    oldGarden,
    forge,
    teahouse,
    meadowFromBamboo,
    meadowFromRiver,
    bambooBack,
    riverBack,
    gorgeBack,
    maples,
    dunes,
    snows,
    maplesBack,
    dunesBack,
    snowsBack,
    marsh,
    ruins,
    grotto,
    pass,
    passBack,
    marshBack,
    ruinsBack,
    hillBack,
};
inline constexpr int last = hillBack;
} // namespace Place

/// What the pick request asks for.
namespace Pick {
enum : int { money = 0, stele = 3, chest = 4, mushroom = 5 };
} // namespace Pick

/// What pressing an entry does.
struct SceneAction {
    enum class Kind {
        nothing,
        move, ///< to the scene `value`
        goHome,
        rest,
        signIn,
        teleport, ///< of the type `value`
        pick,     ///< the Pick `value`
        robBed,
        reserveList,
        ownInformation,
        rankings,
        writeMessage,
        oreShop,
        toolShop,
    };

    Kind kind = Kind::nothing;
    int value = 0;
};

/// A signpost or an object.
struct SceneEntry {
    struct Caption {
        /// The name that a name board fills into its text.
        enum class Name { none, ownArmy, targetArmy };

        Text text;
        int smaller = 0; ///< than the scene's font size
        Point offset{0, 10};
        Color color = Ink::white;
        Name name = Name::none;
        bool visible = true;
    };

    int tag;
    ButtonPictures pictures;
    Point anchor;
    Point offset; ///< from the scene's origin
    std::optional<Caption> caption;
    float scale = 1;
    SceneAction action;
    bool visible = true;
    /// The offset counts from the lower right corner of the entry before.
    bool besidePrevious = false;
};

struct SceneLayout {
    int picture;
    std::vector<SceneEntry> entries;
    Point origin = Anchor::topLeft; ///< the point of the design box that the entries are placed from
    int fontSize = 24;
    float scale = 1; ///< of the picture and the entries together
    float figureScale = 0.8f;
    bool asksServer = true; ///< for its bosses
};

struct MapScene : SceneLayout {
    Point figureAt; ///< from the top left corner of the design box
    Facing facing;
};

/// Scene 1 to Place::last.
const MapScene& mapScene(int scene);
std::string getSceneBgPic(int scene);
float getBGScale(int scene);
/// 1 for a number that is no scene.
float getRoleScale(int scene);
