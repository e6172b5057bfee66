// Everything that is the same for every army: bosses and where they stand, the catalogues, the sign-in cycle,
// the computer's armies and the server's texts. It is read once from the pack, and never changes. The columns
// of its tables are described in content/world/README.md.
#pragma once

#include "model/Prices.h"
#include "model/RoleTable.h"
#include "model/ToolEffect.h"
#include "model/ZvEquData.h"
#include "server/Say.h"
#include "server/Words.h"

#include <map>
#include <vector>

namespace server {

inline constexpr int oreKinds = 5;
inline constexpr int teamSize = 5;
inline constexpr int lastScene = 44;
inline constexpr int lastTactic = 8;

/// A row of the role table.
struct RoleType {
    RoleValues values;
    AbilityPoints gainsPerLevel;
    Words name;
    Words openingLine;
};

struct Fighter {
    int row = 0;
    int level = 0;
};

struct Boss {
    std::string key;
    Words name;
    Words talk;
    bool teamBattle = false;
    bool stays = false; ///< on the map after being beaten
    int ground = 0;
    int tactic = 0;
    std::vector<Fighter> party; ///< the first stands on the map, and is the only one who may be persuaded
    int persuasion = 0;         ///< chance in 10000; 0 for never
    bool vipOnly = false;
    int coins = 0;
    int firstGems = 0; ///< for an army's first victory
    int oreKind = 0;   ///< from 1; 0 for none
    int ore = 0;
};

struct Place {
    const Boss* boss = nullptr;
    int x = 0; ///< from the top left corner
    int y = 0;
    bool facesRight = false;
};

/// What a character does for a tip.
struct Tip {
    int cost = 0;
    int element = 0; ///< 0 for any
    int closeness = 0;
};

/// What the stele, the chest or the mushroom yields.
struct Find {
    int kind = 0;
    int oreKind = 0;
    int least = 0;
    int most = 0;
};

struct MapScene {
    std::vector<Place> places;
    std::vector<int> locks; ///< the scenes that its bosses bar the way to
    std::optional<Tip> tip;
    std::optional<Find> find;
};

struct Tool {
    int id = 0;
    Words name;
    Words about;
    Words used; ///< a format of the total amount
    std::string picture;
    ToolEffect effect{};
    int amount = 0;
    int coins = 0; ///< price in the tool shop; 0 if it is not sold there
    int gems = 0;  ///< the same for the shrine
    int gift = 0;  ///< how many a new army gets

    /// Whether a second one would do nothing more.
    bool isSingle() const { return effect >= ToolEffect::roleVip1; }
};

struct Gear {
    int id = 0;
    Words name;
    Words about;
    std::string picture;
    int type = 0; ///< see equipmentKeyOfType()
    int tier = 0;
    int price = 0;
    std::string canList;   ///< see canListAdmits()
    IntsBy<Bonus> bonuses; ///< at level 1
};

struct Ore {
    Words name;
    int price = 0;
};

struct SignInDay {
    int coins = 0;
    int gems = 0;
};

/// An army that the computer runs.
struct Rival {
    std::string key;
    Words name;
    Words home;
    Words talk;
    int level = 0;
    int coins = 0;
    int trophies = 0;
    int closeness = 0; ///< to its keeper's element; less to the others
    int tactic = 0;
    std::vector<Fighter> party; ///< its defence team, keeper first
};

class World {
public:
    /// Throws std::runtime_error, naming the file, and the row and column where there are any.
    explicit World(const std::string& contentDir);
    World(const World&) = delete;

    std::string lineKey;
    std::vector<RoleType> roles;    ///< by row; row 0 is nobody
    std::map<int, int> skillCounts; ///< by skill kind
    std::map<Say, Words> texts;
    std::map<std::string, Boss> bosses;
    std::array<MapScene, lastScene + 1> scenes;
    std::map<int, Tool> tools;
    std::map<int, Gear> gear;
    std::vector<Ore> ores;
    std::vector<SignInDay> signIn;
    std::map<int, std::vector<Words>> talk;  ///< by topic: lines to pick one from
    std::map<int, std::vector<Words>> pages; ///< by topic: "title.body"
    std::map<std::string, Rival> rivals;
};

/// The value under a key, or null.
template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace server
