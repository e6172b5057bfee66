/*
 * Plays the game as one repeated choice: playUntil calls takeNextStep, which carries out the first
 * need that applies, from a waiting recruit through care and shopping to exploring and fighting.
 * Walking fills m_visited and m_foes by way of lookAround, and unexploredPlace and nextFoe choose
 * from them. Attacks and the collecting of levels go through meet, while a raid makes its own
 * challenge. Victories, defeats and the counts of battles then steer the following choices. The
 * launch in begin has to come first, as it also sets the time from which played() counts.
 */
#include "journeys/newcomer/Newcomer.h"

#include "account/StartScene.h"
#include "account/ZvCreateArmy.h"
#include "core/Format.h"
#include "home/Residents.h"
#include "model/Lists.h"
#include "ui/Dialogs.h"

namespace journey {
namespace {

using Do = SceneAction::Kind;

constexpr int battlesBetweenRaids = 8;
constexpr int battlesBetweenTownVisits = 5;
constexpr int coinsWorthATrip = 1000;

/// A rough measure of a side: what its best brings, and a share of what the others do.
int mightOf(std::vector<int> levels, bool teamBattle) {
    constexpr int worthOfAHead = 3;
    std::ranges::sort(levels, std::greater{});
    int might = 0;
    // The best counts in full, the others in full only in a team battle. Levels 10, 7 and 7 give
    // 13 + 10 + 10 = 33 there, but 13 + 1 + 1 = 15 in a duel, where the whole-number division
    // leaves nothing of a level below 7.
    for (const int level : levels)
        might += (level + worthOfAHead) / (might == 0 || teamBattle ? 1 : 10);
    return might;
}

int mightOf(const ZvBossData& boss) {
    std::vector<int> levels;
    for (const BossMember& member : boss.members)
        if (member.isPresent())
            levels.push_back(member.m_nMemberLevel);
    return mightOf(levels, boss.m_nFightKind != ZvBossData::duel);
}

// Measures the army by the boss's kind of fight, so that both sides are on the same scale.
int mightAgainst(const ZvBossData& boss) {
    std::vector<int> levels;
    for (const ZvRoleData& role : G_aRoleData)
        levels.push_back(role.level());
    return mightOf(levels, boss.m_nFightKind != ZvBossData::duel);
}

bool isOnWatch() {
    return ZvFunc::G_nFmMode == PlayMode::watch;
}

// The mp may sink twice as low as the hp: at 60 percent, it is true below 60 of 100 hp or below 30
// of 100 mp. A role without a maximum of hp is passed over.
bool anyoneBelow(int percent) {
    return std::ranges::any_of(G_aRoleData, [=](const ZvRoleData& role) {
        return role.m_nMaxHp > 0 && (100 * role.m_nCurHp < percent * role.m_nMaxHp ||
                                     200 * role.m_nCurMp < percent * role.m_nMaxMp);
    });
}

} // namespace

void Newcomer::begin(Launch how, int leader, int keeper) {
    constexpr int forward = 2;
    launch(std::move(how));
    // Taken after the launch, so that starting the program does not count as playing time.
    m_start = driver().now();
    settle();
    pressAndSettle(StartScene::agreeOrWatchTag);
    // The first leader is already shown, so the nth takes n presses of the forward button; the
    // keeper works the same way.
    for (int i = 0; i < leader; ++i)
        press(ZvCreateArmy::mainRoleTag + forward);
    for (int i = 0; i < keeper; ++i)
        press(ZvCreateArmy::defRoleTag + forward);
    const bool inChinese = ZvFunc::getGInt(Slot::languageCode) == chinese;
    nameArmy(inChinese ? "青松" : usualArmyName, inChinese ? "小松果" : "Acorn");
    hearStory();
}

// The map, the foes and the start time are kept, so the newcomer remembers what it learned and the
// played time runs on.
void Newcomer::takeABreak(int playMode) {
    restart();
    settle();
    admire("title");
    enterHome(playMode);
    hearStory();
    note("comes back");
}

void Newcomer::hearStory() {
    answer();
    ponder(3);
    admire("story");
    passBubbles();
    lookAround();
}

void Newcomer::admire(const std::string& name) {
    if (m_admired.insert(name).second)
        checkLayout("newcomer-" + name);
}

void Newcomer::note(const std::string& what) {
    std::string team;
    for (const ZvRoleData& role : G_aRoleData)
        team += ZvFunc::format(" %s:%d", role.getName(), role.level());
    // 125 seconds appear as 2:05.
    const int seconds = static_cast<int>(played().count());
    m_diary +=
        ZvFunc::format("%3d:%02d %6d coins %s | %s\n", seconds / 60, seconds % 60, money(), team, what);
}

int Newcomer::foesBeaten() const {
    return std::ranges::count_if(m_foes, [](const auto& known) { return known.second.wins > 0; });
}

// The time is checked between steps, so a battle under way is finished and the limit may be
// overrun.
void Newcomer::playUntil(std::chrono::minutes time) {
    while (played() < time)
        takeNextStep();
}

// One errand per call, and the order is the priority: a recruit and the army's health precede
// shopping, new places precede foes, and beaten foes are met again only if no unbeaten one will
// do.
void Newcomer::takeNextStep() {
    if (m_recruitWaits)
        fetchRecruit();
    else if (m_tally.toolsUsed == 0 && G_aRoleData[0].m_nCurHp < G_aRoleData[0].m_nMaxHp)
        eat();
    else if (anyoneBelow(60))
        rest();
    else if (std::ranges::any_of(G_aRoleData, isOverdue))
        collectLevels();
    else if (m_battlesSinceTown >= battlesBetweenTownVisits &&
             money() >= m_coinsAfterShopping + coinsWorthATrip)
        visitTown();
    else if (m_battlesSinceRaid >= battlesBetweenRaids && !isOnWatch())
        raid();
    else if (const std::optional<int> place = unexploredPlace())
        goTo(*place);
    else if (Foe* foe = nextFoe(false))
        attack(*foe);
    else if (Foe* oldFoe = nextFoe(true))
        attack(*oldFoe);
    else
        fail("there is nobody left whom the army dares to fight");
}

void Newcomer::goTo(int place) {
    // Going home counts as one step. If the place is 2 steps from the camp and 4 from here, 3 is
    // less than 4 and it goes home first; at equal length it walks.
    if (wayBetween(Place::camp, place).size() + 1 < wayBetween(scene(), place).size())
        goHome();
    // Worked out again from the present scene, since the trip home may have changed it.
    for (const int next : wayBetween(scene(), place)) {
        walkTo(next);
        lookAround();
    }
}

void Newcomer::goHome() {
    pressSideBar(ZvSideBar::home);
    answer(Text::ok);
    press(ZvMyHome::headToggleTag);
    ponder(2);
}

void Newcomer::lookAround() {
    ponder(1);
    admire("place-" + std::to_string(scene()));
    m_visited.insert(scene());
    // A foe already known keeps its wins and its mightAtDefeat, because try_emplace leaves an
    // existing entry alone.
    for (const ZvBossData& boss : G_aBossData)
        m_foes.try_emplace(boss.m_strBossKey, Foe{boss, scene()});
}

/// Behind a signpost of a place where everybody has been beaten.
std::optional<int> Newcomer::unexploredPlace() const {
    // A place without any foes passes as beaten too. Hidden entries and those that do something
    // other than move are no signposts.
    for (const int place : m_visited) {
        if (std::ranges::any_of(m_foes | std::views::values,
                                [&](const Foe& foe) { return foe.scene == place && foe.wins == 0; }))
            continue;
        for (const SceneEntry& entry : mapScene(place).entries)
            if (entry.visible && entry.action.kind == Do::move && !m_visited.contains(entry.action.value))
                return entry.action.value;
    }
    return std::nullopt;
}

/// The weakest of the unbeaten whom the army dares to meet, or the strongest of the beaten. After a defeat it
/// stays away until it has grown.
Newcomer::Foe* Newcomer::nextFoe(bool beatenBefore) {
    constexpr int daringPercent = 115;
    // In percent of the army's might: 46 against 40 is 115 and still dared, 47 against 40 is 117
    // and is not.
    const auto odds = [](const Foe& foe) { return 100 * mightOf(foe.boss) / mightAgainst(foe.boss); };
    Foe* best = nullptr;
    for (Foe& foe : m_foes | std::views::values) {
        // The last condition holds back from a foe until the army is stronger than when it lost
        // there. Without a defeat the mark is 0, which any army exceeds.
        if ((foe.wins > 0) != beatenBefore || odds(foe) > daringPercent ||
            mightAgainst(foe.boss) <= foe.mightAtDefeat)
            continue;
        if (!best || (beatenBefore ? odds(foe) > odds(*best) : odds(foe) < odds(*best)))
            best = &foe;
    }
    return best;
}

bool Newcomer::meet(Foe& foe) {
    if (scene() == foe.scene && foe.wins > 0)
        goHome(); // the beaten come back when nobody is looking
    goTo(foe.scene);
    // Taken after the walk, so timeTaken covers the fight alone and can be compared between foes.
    const std::chrono::seconds before = played();
    challenge(foe.boss.m_strBossKey);
    const bool won = playBattle();
    if (won)
        foe.timeTaken = played() - before;
    return won;
}

bool Newcomer::isOverdue(const RoleValues& role) {
    // A role of level 8 is overdue once it has the experience for level 10.
    return role.exp() >= Growth::levelExp(role.level() + 2, role.kind(), role.vipFlag());
}

/// Any duel turns the experience of team battles into levels, so the easiest will do.
void Newcomer::collectLevels() {
    // The time decides between foes of equal might. One never beaten still has its initial hour,
    // so a foe beaten faster goes before it.
    const auto effort = [](const auto& known) {
        return std::pair{mightOf(known.second.boss), known.second.timeTaken};
    };
    meet(std::ranges::min_element(m_foes, {}, effort)->second);
    note("collects levels");
}

void Newcomer::attack(Foe& foe) {
    // Measured before the fight, which may raise levels: mightAtDefeat has to describe the army
    // that lost.
    const int might = mightAgainst(foe.boss);
    const bool won = meet(foe);
    // Has to precede the increase of wins below, as does the note, because both tell a first
    // victory by wins being 0.
    m_rerun = won && foe.wins == 0 ? 0 : m_rerun + 1;
    m_tally.longestRerun = std::max(m_tally.longestRerun, m_rerun);
    note((!won ? "LOSES to " : foe.wins > 0 ? "again beats " : "beats ") + foe.boss.m_strBossKey);
    if (won) {
        ++foe.wins;
        m_tally.teamBattlesWon += foe.boss.m_nFightKind != ZvBossData::duel;
    } else {
        foe.mightAtDefeat = might;
    }
    // Those who were beaten on an earlier visit only stand aside on the next.
    if (unexploredPlace())
        goHome();
}

void Newcomer::raid() {
    constexpr int middleTent = 2;
    constexpr int smallTent = 3;
    // Reset even before the fare is known, so that after a refusal it also waits for eight battles
    // instead of asking again at once.
    m_battlesSinceRaid = 0;
    goTo(Place::portals);
    // The small tent until a raid has been won, then the middle one.
    use(Do::teleport, m_tally.raidsWon > 0 ? middleTent : smallTent);
    const Query payFare{.kind = Kind::button, .tag = Answer::yes, .within = "PopMsgLayer"};
    // Without a Yes button the fare cannot be paid, so the message is dismissed and the raid is
    // off.
    if (!has(payFare)) {
        answer();
        return note("CANNOT AFFORD a raid");
    }
    pressAndSettle(payFare);
    admire("raid");
    // Copied before the battle, because the list of bosses may be another by the time the note is
    // written.
    const std::string host = G_aBossData.at(0).m_strBossName;
    challenge();
    const bool won = playBattle();
    if (won) {
        ++m_tally.raidsWon;
        walkTo(Place::enemyHall);
        use(Do::robBed);
        answer();
    }
    note((won ? "raids " : "LOSES a raid on ") + host);
    goHome();
}

void Newcomer::rest() {
    goTo(isOnWatch() ? Place::keepersTent : Place::hall);
    use(Do::rest);
    // The button can be pressed again once the rest is over, so this waits until then and no other
    // step begins too early.
    runUntil([this] { return canPress(ZvMyHome::headToggleTag, {}); });
    ++m_tally.rests;
}

} // namespace journey
