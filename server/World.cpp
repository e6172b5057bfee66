/*
 * Loads the game's fixed data from the content pack and refuses to start on the first thing that
 * does not hold. The constructor reads the settings first, since they carry the key to the
 * enciphered role and skill tables, then passes each row of the plain sheets to that sheet's
 * reader. The readers share the World being built: a later one checks its row against what earlier
 * ones stored, so the order of loading matters. A bad value ends the load with an exception, so no
 * half-filled World reaches a caller.
 */
#include "server/World.h"

#include "core/Cipher.h"
#include "core/Format.h"
#include "core/Settings.h"
#include "core/StringUtil.h"
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "model/Army.h"
#include "model/BattleRules.h"
#include "server/Names.h"
#include "server/Sheet.h"

#include <stdexcept>

namespace server {
namespace {

// The upper bound for amounts, prices and ids alike. Some two hundred values of this size can be
// added up before a 32-bit int overflows.
constexpr int mostOfAnything = 9'999'999;
// Chances are counted in ten-thousandths, so this is a chance of one. It also serves as the upper
// bound of a gear bonus.
constexpr int certain = 10000;
constexpr int groundCount = 8;
constexpr int mapWidth = 720;
constexpr int mapHeight = 480;

/// One of the game's own enciphered tables.
CsvTable readTable(const std::string& pack, const Settings& settings, Table table, Tongue tongue) {
    const std::string path = pack + ZvFunc::tableFileName(table, static_cast<int>(tongue));
    CsvTable parsed = CsvTable::parse(ZvFunc::Decode(readFile(path), settings.tableKey));
    // Deciphering with the wrong key can give nonsense instead of an error, so the result is
    // tested for sense: a heading, at least one row under it, and a positive number in that row's
    // second column. The row count is tested first, so that row 1 exists when it is read.
    if (parsed.rows() < 2 || parsed.getInt(1, 1) < 1)
        throw std::runtime_error("cannot decipher " + path);
    return parsed;
}

RoleRow roleRow(const CsvTable& table, int row) {
    RoleRow role = RoleRow::read(table, row);
    // The line will travel inside a boss's record, where the table's "^" cannot stand for a line break.
    std::ranges::replace(role.openingLine, '^', '\n');
    return role;
}

// Row 0 is the heading and column 0 the kind. A kind that fills three rows ends up with a count of
// 3, and one without rows has no entry, which is how readWearers recognises an unknown kind.
std::map<int, int> countSkills(const CsvTable& skills) {
    std::map<int, int> counts;
    for (int row = 1; row < skills.rows(); ++row)
        ++counts[skills.getInt(row, 0)];
    return counts;
}

// Pairs the two tables by row number, so both must list the same roles in the same order. The
// numbers are taken from the Chinese table; the English one adds just its name and opening line.
std::vector<RoleType> readRoles(const std::string& pack, const Settings& settings) {
    const CsvTable chinese = readTable(pack, settings, Table::roles, Tongue::chinese);
    const CsvTable english = readTable(pack, settings, Table::roles, Tongue::english);
    // Starts with one empty role in place of the heading, so that an index into the list equals
    // the row number in the table. Parties store such row numbers.
    std::vector<RoleType> roles(1);
    for (int row = 1; row < chinese.rows(); ++row) {
        const RoleRow first = roleRow(chinese, row);
        const RoleRow second = roleRow(english, row);
        roles.push_back({.values = first.values,
                         .gainsPerLevel = first.gainsPerLevel,
                         .name = {first.name, second.name},
                         .openingLine = {first.openingLine, second.openingLine}});
    }
    return roles;
}

// Makes an empty entry under the key and returns it for the caller to fill; a key that is already
// there fails the row instead of overwriting the earlier one. The maps used here are std::map, so
// the reference stays good while more entries are added.
template <class Map, class Key>
auto& addOnce(Map& map, const Key& key, const SheetRow& row, const std::string& column) {
    const auto [entry, added] = map.try_emplace(key);
    if (!added)
        row.fail(column, "an earlier row has the same");
    return entry->second;
}

/// A format that asks for no other arguments than these, though it may leave the last ones out.
Words readFormat(const SheetRow& row, const std::string& stem, std::string_view arguments) {
    // The placeholders of each language must be a beginning of the arguments that the code will
    // pass, or formatting would reach for an argument that is missing or of another type. With "d"
    // as the arguments, a text with no placeholder or with "d" passes, while "dd" or "s" fails.
    // The languages are tested apart, so that the failure names the right column.
    const Words words = row.words(stem);
    for (const auto& [language, text] : {std::pair{"_chinese", words.chinese}, {"_english", words.english}})
        if (!arguments.starts_with(ZvFunc::placeholders(text)))
            row.fail(stem + language, "its placeholders must be \"" + std::string(arguments) + "\"");
    return words;
}

/// "row:level row:level"
std::vector<Fighter> readParty(const World& world, const SheetRow& row) {
    std::vector<Fighter> party;
    // "12:30 7:5" gives row 12 at level 30, then row 7 at level 5. The order is kept, because the
    // first member has a special part: he stands on the map for a boss and is the keeper for a
    // rival.
    for (const std::string& member : StringUtil::split(row.text("party"), ' ')) {
        const std::vector<int> numbers = StringUtil::splitInts(member, ':');
        // The count is tested first, so that both numbers exist when they are compared. The roles
        // must be loaded by now: with 100 entries in the list, rows 1 to 99 are accepted, and row
        // 0 is refused because it is nobody.
        if (numbers.size() != 2 || numbers[0] < 1 || numbers[0] >= std::ssize(world.roles) ||
            numbers[1] < 1 || numbers[1] > ZvFunc::Fu_getMaxLv(0))
            row.fail("party", "\"" + member + "\" is not a row of the role table, \":\" and a level");
        party.push_back({numbers[0], numbers[1]});
    }
    if (party.size() > teamSize)
        row.fail("party", "it has more than five members");
    return party;
}

// Ties a text's enum value to the name it has in the sheet and to the placeholders that it may
// use.
struct TextName {
    Say say;
    std::string_view name;
    std::string_view arguments;
};
// Expands the server's one list of texts, so that a text added there is at once known to readText
// and demanded by the constructor. The name in the sheet is the spelling of the enum value.
constexpr TextName textNames[] = {
#define FIVEBANNERS_ENTRY(name, arguments) {Say::name, #name, arguments},
    FIVEBANNERS_SERVER_TEXTS(FIVEBANNERS_ENTRY)
#undef FIVEBANNERS_ENTRY
};

// Refuses a name that the server does not know and a name given twice. The opposite case, a text
// without a row, can only be seen once the whole sheet is read, so the constructor looks for it.
void readText(World& world, const SheetRow& row) {
    const auto known = std::ranges::find(textNames, row.text("name"), &TextName::name);
    if (known == std::end(textNames))
        row.fail("name", "the server has no such text");
    addOnce(world.texts, known->say, row, "name") = readFormat(row, "text", known->arguments);
}

void readBoss(World& world, const SheetRow& row) {
    Boss& boss = addOnce(world.bosses, row.text("key"), row, "key");
    // A choice yields the position of the word in its list, so comparing with 1 asks for the
    // second word: "team" makes a team battle, and "stays" keeps the boss on the map.
    boss = {.key = row.text("key"),
            .name = row.words("name"),
            .talk = row.words("talk"),
            .teamBattle = row.choice("battle", {"duel", "team"}) == 1,
            .stays = row.choice("beaten", {"leaves", "stays"}) == 1,
            .ground = row.number("ground", 1, groundCount),
            .tactic = row.number("tactic", 0, lastTactic),
            .party = readParty(world, row),
            .persuasion = row.number("persuasion", 0, certain),
            .vipOnly = row.number("vip", 0, 1) == 1,
            .coins = row.number("coins", 0, mostOfAnything),
            .firstGems = row.number("gems", 0, mostOfAnything),
            .oreKind = row.number("ore_kind", 0, oreKinds),
            .ore = row.number("ore", 0, mostOfAnything)};
    if (boss.teamBattle && boss.persuasion > 0)
        row.fail("persuasion", "nobody can be persuaded in a team battle");
    // Kind 0 with amount 0 is no ore, and kind 3 with amount 20 is a reward; both pass. Kind 3
    // with amount 0, or kind 0 with amount 20, fails, because one half would mean nothing without
    // the other.
    if ((boss.oreKind == 0) != (boss.ore == 0))
        row.fail("ore", "an amount and a kind go together");
}

// The array has one entry more than there are scenes, so the numbers 1 to 44 index it directly. A
// scene may be named by many rows, and each adds to the same entry.
MapScene& sceneOf(World& world, const SheetRow& row) {
    return world.scenes[row.number("scene", 1, lastScene)];
}

/// For a scene that gives something up only when no boss is left standing.
MapScene& clearableSceneOf(World& world, const SheetRow& row) {
    MapScene& scene = sceneOf(world, row);
    // Looks at the bosses placed so far, so the sheet of places must be read in full before those
    // of locks and finds. A scene without bosses passes. The pointer can be followed because
    // readPlace refuses an unknown boss.
    if (std::ranges::any_of(scene.places, [](const Place& place) { return place.boss->stays; }))
        row.fail("scene", "a boss there stays when beaten, so it can never be cleared");
    return scene;
}

// The place keeps a pointer to the boss inside world.bosses, so that one boss can stand in several
// places. Map entries do not move as others are added, but bosses must not be erased, and a copied
// World would point into the first one, which is why copying is deleted.
void readPlace(World& world, const SheetRow& row) {
    const Boss* boss = lookUp(world.bosses, row.text("boss"));
    if (!boss)
        row.fail("boss", "there is no such boss");
    sceneOf(world, row)
        .places.push_back({.boss = boss,
                           .x = row.number("x", 0, mapWidth),
                           .y = row.number("y", 0, mapHeight),
                           .facesRight = row.choice("faces", {"left", "right"}) == 1});
}

void readLock(World& world, const SheetRow& row) {
    clearableSceneOf(world, row).locks.push_back(row.number("bars", 1, lastScene));
}

void readFind(World& world, const SheetRow& row) {
    // Read ahead of the rest because it is the lower bound of "most": with a least of 5, a most of
    // 4 is refused and 5 is accepted, so the range is never empty.
    const int least = row.number("least", 1, mostOfAnything);
    clearableSceneOf(world, row).find = {.kind = row.number("kind", 1, mostOfAnything),
                                         .oreKind = row.number("ore_kind", 1, oreKinds),
                                         .least = least,
                                         .most = row.number("most", least, mostOfAnything)};
}

void readTip(World& world, const SheetRow& row) {
    // Uses sceneOf and not clearableSceneOf, so a scene may offer a tip even if one of its bosses
    // stays when beaten.
    sceneOf(world, row).tip = {.cost = row.number("cost", 1, mostOfAnything),
                               .element = row.number("element", 0, ZvFunc::elementCount),
                               .closeness = row.number("closeness", 1, mostOfAnything)};
}

ToolEffect readEffect(const SheetRow& row) {
    using enum ToolEffect;
    // The bounds alone are not enough, because the numbers between exp and becomeHero have gaps.
    const auto effect = static_cast<ToolEffect>(row.number("effect", 1, static_cast<int>(becomeHero)));
    constexpr std::array beyondExp{money,    secondCurrency, hp,         mp,        roleVip1,
                                   roleVip2, armyVip,        becomeSage, becomeHero};
    // Up to exp, being in range is enough; above it, the effect must be in the list. A new effect
    // there has to be added to beyondExp, and to the upper bound as well if its number is higher
    // than becomeHero.
    if (effect > exp && std::ranges::count(beyondExp, effect) == 0)
        row.fail("effect", "there is no such effect");
    return effect;
}

void readTool(World& world, const SheetRow& row) {
    const int id = row.number("id", 1, mostOfAnything);
    // The text for using the tool may show one number, the total amount, or none at all.
    addOnce(world.tools, id, row, "id") = {.id = id,
                                           .name = row.words("name"),
                                           .about = row.words("about"),
                                           .used = readFormat(row, "used", "d"),
                                           .picture = row.text("picture"),
                                           .effect = readEffect(row),
                                           .amount = row.number("amount", 1, mostOfAnything),
                                           .coins = row.number("coins", 0, mostOfAnything),
                                           .gems = row.number("gems", 0, mostOfAnything),
                                           .gift = row.number("gift", 0, mostOfAnything)};
}

/// "anyone", or "kind kind"
std::string readWearers(const World& world, const SheetRow& row) {
    // Gives the form in which Gear keeps its wearers: "1 3" becomes "1-3" if both kinds have
    // skills, and "anyone" becomes the special value. The skills must have been counted before
    // this runs.
    if (row.text("wearers") == "anyone")
        return anyoneMayWear;
    const std::vector<int> kinds = StringUtil::splitInts(row.text("wearers"), ' ');
    if (!std::ranges::all_of(kinds, [&](int kind) { return world.skillCounts.contains(kind); }))
        row.fail("wearers", "it must be \"anyone\", or kinds of the skill table");
    return StringUtil::join(kinds, '-');
}

void readGear(World& world, const SheetRow& row) {
    // Five ores make three tiers: if tier 1 takes ores 1 to 3, tier 3 takes 3 to 5, and a fourth
    // tier would need a sixth ore.
    constexpr int highestTier = oreKinds - 2; // each tier is improved with three neighbouring ores
    const int id = row.number("id", 1, mostOfAnything);
    Gear& gear = addOnce(world.gear, id, row, "id");
    gear = {.id = id,
            .name = row.words("name"),
            .about = row.words("about"),
            .picture = row.text("picture"),
            .type = row.number("type", 1, mostOfAnything),
            .tier = row.number("tier", 1, highestTier),
            .price = row.number("price", 1, mostOfAnything),
            .canList = readWearers(world, row)};
    // A type without a slot could be owned but never put on, so it is refused here.
    if (!equipmentKeyOfType(gear.type))
        row.fail("type", "no slot takes this type");
    for (const Bonus bonus : allOf<Bonus>) {
        // The column is named by the bonus's own equipment key, so the sheet needs a column for
        // each Bonus, spelled as keyNames spells it.
        const std::string column(keyNames(EquKey{})[static_cast<int>(keyOf(bonus))]);
        gear.bonuses[bonus] = row.number(column, 0, certain);
    }
}

void readOre(World& world, const SheetRow& row) {
    // An ore has no id in its row, so the order of the rows is what tells the kinds apart; moving
    // a row changes what the numbers in other sheets mean.
    world.ores.push_back({.name = row.words("name"), .price = row.number("price", 1, mostOfAnything)});
}

void readSignInDay(World& world, const SheetRow& row) {
    // The days have no number either: their order is that of the rows.
    world.signIn.push_back({row.number("coins", 1, mostOfAnything), row.number("gems", 0, mostOfAnything)});
}

void readTalk(World& world, const SheetRow& row) {
    // Rows may share a topic, and each adds one more line to choose from. The first row of a topic
    // creates its list.
    world.talk[row.number("topic", 1, mostOfAnything)].push_back(row.words("text", ""));
}

void readPage(World& world, const SheetRow& row) {
    const Words title = row.words("title", ".");
    const Words body = row.words("body", "");
    // Title and body travel as one text, "title.body", in each language. Only the full stop parts
    // them, so a title with one of its own could not be told from the start of the body.
    world.pages[row.number("topic", 1, mostOfAnything)].push_back(
        {title.chinese + "." + body.chinese, title.english + "." + body.english});
}

void readRival(World& world, const SheetRow& row) {
    Rival& rival = addOnce(world.rivals, row.text("key"), row, "key");
    rival = {.key = row.text("key"),
             .name = row.words("name"),
             .home = row.words("home"),
             .talk = row.words("talk"),
             .level = row.number("level", 1, highestArmyLevel),
             .coins = row.number("coins", 0, mostOfAnything),
             .trophies = row.number("trophies", 0, mostOfAnything),
             .closeness = row.number("closeness", 0, mostOfAnything),
             .tactic = row.number("tactic", 0, lastTactic),
             .party = readParty(world, row)};
    // A rival's name and home must meet the rule for names that players type, in both languages,
    // since either may be shown.
    for (const char* column : {"name_chinese", "name_english", "home_chinese", "home_english"})
        if (!isName(row.text(column)))
            row.fail(column, "a player could not have typed this name");
}

} // namespace

World::World(const std::string& contentDir) {
    const std::string pack = contentDir + "/";
    const Settings settings = Settings::parse(readFile(pack + Settings::fileName));
    // Tested before either key is used, so that a bad setting is reported as such and not as a
    // table that cannot be deciphered.
    if (const std::string problem = settings.problem(); !problem.empty())
        throw std::runtime_error(problem);
    lineKey = settings.lineKey;
    // Roles and skills come before the sheets, because parties are checked against the one and the
    // wearers of gear against the other.
    roles = readRoles(pack, settings);
    skillCounts = countSkills(readTable(pack, settings, Table::skills, Tongue::chinese));

    // "bosses" becomes "world-bosses.tsv" in the pack.
    const auto fileOf = [&](const std::string& table) { return pack + "world-" + table + ".tsv"; };
    // A table may refer to those before it.
    for (const auto& [table, read] : {std::pair{"texts", &readText},
                                      {"bosses", &readBoss},
                                      {"places", &readPlace},
                                      {"locks", &readLock},
                                      {"finds", &readFind},
                                      {"tips", &readTip},
                                      {"tools", &readTool},
                                      {"equipment", &readGear},
                                      {"ores", &readOre},
                                      {"sign-in", &readSignInDay},
                                      {"talk", &readTalk},
                                      {"pages", &readPage},
                                      {"rivals", &readRival}})
        for (const SheetRow& row : readSheet(fileOf(table)))
            read(*this, row);

    // Together with the checks in readText, this leaves exactly one row for each text, so code
    // that looks one up by its Say value will find it.
    for (const TextName& text : textNames)
        if (!texts.contains(text.say))
            throw std::runtime_error(fileOf("texts") + " has no row named " + std::string(text.name));
    // Other sheets accept ore kinds from 1 to oreKinds, so each of those numbers needs its row
    // here.
    if (ores.size() != oreKinds)
        throw std::runtime_error(fileOf("ores") + " must have five rows");
}

} // namespace server
