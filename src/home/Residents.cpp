/*
 * Holds the fixed table of residents and finds a row by scene or by the flag of the button list.
 * Both lookups go through one search and give a pointer into the constant table, so a caller
 * neither owns nor frees it.
 */
#include "home/Residents.h"

#include "home/SceneTable.h"

namespace {

using enum Resident::Service;

namespace Topic {
constexpr int gossip = 32;
constexpr int rumours = 33;
constexpr int lore = 34;
} // namespace Topic

// The last two columns are the tip's element and the chat topic. A row without a topic keeps 0,
// and the grotto names no element. Scenes must differ, as the search stops at the first match.
constexpr Resident residents[] = {
    {Place::square, 16, Text::listSignIn, signIn, 300, Text::kindFire},
    {Place::stelePeak, 17, Text::listAsk, chat, 500, Text::kindFirst, Topic::lore},
    {Place::banditDen, 26, Text::listParley, chat, 500, Text::kindMoon, Topic::rumours},
    {Place::shrine, 20, Text::listShop, kamiShop, 500, Text::kindWater},
    {Place::forge, 21, Text::listShop, equipmentShop, 500, Text::kindWind},
    {Place::teahouse, 22, Text::listChat, chat, 500, Text::kindEarth, Topic::gossip},
    {Place::grotto, 29, Text::listChat, chat, 500, std::nullopt, Topic::rumours},
};

// The key may be a field or a member function: std::ranges::find() calls useFlag() on each row, so
// 2039 finds the resident of scene 39.
const Resident* residentWith(auto key, int value) {
    const Resident* found = std::ranges::find(residents, value, key);
    return found == std::end(residents) ? nullptr : found;
}

} // namespace

const Resident* residentOfScene(int scene) {
    return residentWith(&Resident::scene, scene);
}

const Resident* residentOfUseFlag(int useFlag) {
    return residentWith(&Resident::useFlag, useFlag);
}
