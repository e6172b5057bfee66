/*
 * Plays the game at random from one seed. Each turn looks at the screen, acts on what was seen,
 * lets some frames pass and then runs the checks. A look is used for one turn and then taken anew,
 * because it holds pointers into the running game. The dice pick the inputs and their timing, and
 * the count of taps by target name draws the monkey towards what it has tried least.
 */
#include "journeys/monkey/Monkey.h"

#include "core/Tables.h"
#include "engine/Log.h"
#include "server/Roles.h"

namespace journey {
namespace {

using engine::Point;
using Temper = Gremlin::Temper;

// An average, since each turn throws for it anew: a way on may be sought twice in a row.
constexpr int inputsBetweenChecks = 250;

std::string textOf(Point point) {
    return std::to_string(static_cast<int>(point.x)) + ' ' + std::to_string(static_cast<int>(point.y));
}

// Needs the enemy scenes to be numbered without a gap.
bool isAway(int scene) {
    return scene >= Place::enemyCamp && scene <= Place::enemyPortals;
}

/// The bars stay on the map, and menus and scroll views are parts of a screen.
bool isScreen(const NodeInfo& node) {
    static const std::set<std::string> parts{"Scene",     "Menu",   "Layer",  "ScrollView", "ScrollingText",
                                             "ZvProfile", "ZvHead", "ZvFoot", "ZvSideBar"};
    return node.kind == Kind::layer && !parts.contains(node.className);
}

} // namespace

// The Gremlin gets the inverted seed, so its dice do not repeat the monkey's throws. Of four seeds
// in a row, two are hostile, one slow and one unreliable.
Monkey::Monkey(std::uint32_t seed, Trail& trail)
    : m_trail(trail), m_dice(seed), m_gremlin(wire(), trail, ~seed),
      m_temper(std::array{Temper::slow, Temper::hostile, Temper::unreliable, Temper::hostile}[seed % 4]) {
    constexpr engine::Size windows[] = {{720, 480}, {854, 480}, {640, 480}};
    m_launch = {
        .language = m_dice.oneIn(2) ? chinese : english, .window = m_dice.among(windows), .seed = seed};
}

void Monkey::play(int inputs) {
    begin();
    for (int done = 0; done < inputs; ++done) {
        if (hasEnded())
            relaunch();
        act(look());
        // Comes before the checks, so that the input has had a chance to take effect when they
        // run.
        pause();
        checkStoredArmy();
        checkFaults();
        if (m_dice.oneIn(inputsBetweenChecks)) {
            checkWayOn();
            if (m_dice.oneIn(4))
                relaunch();
        }
    }
    checkWayOn();
    // Quitting in the middle of anything must not leak either.
    for (int more = m_dice.below(30); more > 0 && !hasEnded(); --more)
        act(look());
}

// One run in eight starts without an army. The temper is set last, because the preparations need
// an honest wire.
void Monkey::begin() {
    launch(m_launch);
    if (!m_dice.oneIn(8)) {
        foundArmy();
        settle();
        if (!m_dice.oneIn(6))
            enrich();
        restart();
    }
    // Sets the mark that later checks compare with. An army just founded passes because its create
    // request is among the wire's exchanges.
    checkStoredArmy();
    m_gremlin.setTemper(m_temper);
}

void Monkey::enrich() {
    using server::Team;
    openAllWays();
    changeArmy([this](server::Database& db, const server::World& world, server::Army& army) {
        army.coins = m_dice.among(std::array{20'000, 5'000'000, 999'999'999});
        army.gems = 50'000;
        army.level = 1 + m_dice.below(10);
        // Either 0 or 99, the two ends and nothing between.
        army.stage = m_dice.below(2) * 99;
        army.ore.fill(m_dice.below(2000));
        // Replaces a tool the army already owns instead of failing on the duplicate.
        for (const auto& [id, tool] : world.tools)
            db.run("INSERT OR REPLACE INTO tools VALUES (?, ?, ?)", army.id, id, 1 + m_dice.below(30));
        for (const auto& [id, gear] : world.gear)
            if (m_dice.oneIn(2))
                db.run("INSERT INTO equipment (army, gear, exp) VALUES (?, ?, ?)", army.id, id,
                       m_dice.below(9999));

        const int highestLevel = m_dice.among(std::array{5, 30, 99});
        const auto enlist = [&](Team team, int place) {
            // Borrows the row of a random boss's first fighter, so the recruits are of kinds that
            // the world really has.
            const auto& boss = std::next(world.bosses.begin(), m_dice.below(world.bosses.size()))->second;
            server::enlist(db, world, army, {boss.party.front().row, 1 + m_dice.below(highestLevel)}, team,
                           place, "2026-01-01", [this] { return m_dice.below(INT32_MAX); });
        };
        // Counts down to 2, so the places are filled without a gap and the first fighter is left
        // alone. A start of 4 fills 4, 3 and 2.
        for (const Team team : {Team::campaign, Team::defence})
            for (int place = 2 + m_dice.below(4); place >= 2; --place)
                enlist(team, place);
        for (int count = m_dice.below(20); count > 0; --count)
            enlist(Team::reserve, 0);
        // So that the log has something to read and to avenge.
        for (int kind = 0; kind < 3; ++kind) {
            // The new raid's id ties the event and the message below to it.
            const int raid =
                db.number("INSERT INTO raids (raider, target, way, won) VALUES (?, ?, 1, 1) RETURNING id",
                          1 + kind, army.id);
            db.run("INSERT INTO events VALUES (NULL, ?, ?, 1767000000, 1, 20, 1)", raid, kind);
            db.run("INSERT INTO messages VALUES (?, 1767000000, 'Thanks')", raid);
        }
    });
}

void Monkey::relaunch() {
    m_trail.note(Trail::event, "restart");
    // Each launch gets a new seed, yet one that still follows from the first.
    ++m_launch.seed;
    stayAway(std::chrono::hours(m_dice.oneIn(2) ? 24 : 0));
    launch(m_launch);
}

// Relies on the nodes coming in drawing order, so that what the last screen leaves behind
// describes the front.
Monkey::Sight Monkey::look() {
    Sight sight;
    const engine::Rect screen = driver().director().visibleRect();
    const std::string& question = ZvFunc::getDataEnv(Text::askQuit);
    std::vector<Node*> screens;
    bool hasToggle = false, isWaiting = false;
    for (const NodeInfo& node : driver().nodes()) {
        // A new screen covers those before it: their targets lose the front, and a question seen
        // on them no longer counts.
        if (isScreen(node)) {
            sight.front = node.className;
            sight.asksToQuit = false;
            screens.push_back(node.node);
            for (Target& target : sight.targets)
                target.isInFront = false;
            if (node.className == "ZvMyHome") {
                sight.home = static_cast<ZvMyHome*>(node.node);
                // With the scene's number in the name, the same button is counted separately in
                // each scene.
                sight.front += ' ' + std::to_string(sight.home->currentScene());
            }
            if (m_screens.insert(sight.front).second)
                m_trail.note(Trail::screen, sight.front);
        }
        // The question is typed out letter by letter.
        if (sight.front == "PopMsgLayer" && node.text && node.text->size() > 2 &&
            question.starts_with(*node.text))
            sight.asksToQuit = true;
        hasToggle |= node.tag == ZvMyHome::headToggleTag && node.enabled == true;
        isWaiting |= node.picture == "mg107.png";

        // Figures are worth a tap although they need not be enabled. Their picture is left out of
        // the name by cutting it to length 0, so a change of picture does not make a new target.
        const bool isFigure = node.className == "PlayerV2";
        if ((node.enabled == true || isFigure) && screen.contains(node.box.centre()))
            sight.targets.push_back({.name = sight.front + ' ' +
                                             node.picture.value_or("").substr(0, isFigure ? 0 : 30) + ' ' +
                                             std::to_string(node.tag),
                                     .at = node.box.centre(),
                                     .isInput = node.kind == Kind::input,
                                     .isInFront = true});
    }
    if (sight.home)
        checkStack(*sight.home, screens);
    // A front that starts with ZvMyHome means that home was set in the loop, so it can be followed
    // without a null check.
    sight.isAtRest = sight.front.starts_with("ZvMyHome") && sight.home->isIdle() && hasToggle && !isWaiting;
    return sight;
}

void Monkey::act(const Sight& sight) {
    engine::Input& input = driver().director().input();
    // One throw decides, and a band whose condition fails falls through to the next. With no
    // pause, question or rest, 82 in 100 tap a target, 6 tap anywhere, 3 drag, 3 press long, 1
    // types, 4 go back and 1 leaves for the background.
    const int kind = m_dice.below(100);
    if (driver().director().isPaused() && kind < 60) {
        noteInput("foreground");
        driver().foreground();
    } else if (sight.asksToQuit && kind < 90) {
        // Declining gets most of the throws, since going back or tapping at random could soon end
        // the game.
        declineToQuit();
    } else if (sight.isAtRest && kind < (isAway(sight.home->currentScene()) ? 40 : 8)) {
        leap(*sight.home);
    } else if (kind < 82) {
        tapTarget(sight);
    } else if (kind < 88) {
        const Point at = anywhere();
        noteInput("tap " + textOf(at));
        tap(at);
    } else if (kind < 91) {
        const Point from = anywhere(), to = anywhere();
        noteInput("drag " + textOf(from) + ' ' + textOf(to));
        drag(from, to);
    } else if (kind < 94) {
        // A finger that stays down while the screen changes under it.
        const Point at = sight.targets.empty() ? anywhere() : m_dice.among(sight.targets).at;
        noteInput("long press " + textOf(at));
        // The frames between the two calls may replace the screen, so the finger lifts at the
        // point noted before, whatever is there now.
        input.touchBegan(at);
        pause();
        input.touchEnded(at);
    } else if (kind < 95) {
        typeSomething();
    } else if (kind < 99) {
        noteInput("back");
        input.backKey();
    } else {
        noteInput("background");
        driver().background();
    }
}

void Monkey::tapTarget(const Sight& sight) {
    // Now and then a covered target is tapped too, which must not reach through the screen in
    // front.
    const bool anyLayer = m_dice.oneIn(10);
    std::vector<const Target*> targets;
    for (const Target& target : sight.targets)
        if (target.isInFront || anyLayer)
            targets.push_back(&target);
    // Stands in when there is nothing to tap, so the tap still has a name and a count.
    const Target nothing{.name = sight.front, .at = anywhere()};
    const Target* chosen = targets.empty() ? &nothing : m_dice.among(targets);
    // Up to three more draws, each of which wins only with fewer taps. Counts of 5, 7 and 2 end at
    // the 2.
    for (int others = targets.empty() ? 0 : m_dice.below(4); others > 0; --others)
        if (const Target* other = m_dice.among(targets); m_taps[other->name] < m_taps[chosen->name])
            chosen = other;
    ++m_taps[chosen->name];

    engine::Input& input = driver().director().input();
    // The second tap of a pair follows at once or one frame later.
    for (int taps = m_dice.oneIn(8) ? 2 : 1; taps > 0; --taps) {
        noteInput("tap " + textOf(chosen->at) + " (" + chosen->name + ')');
        input.touchBegan(chosen->at);
        input.touchEnded(chosen->at);
        tick(m_dice.below(2));
    }
    if (chosen->isInput)
        typeSomething();
}

void Monkey::typeSomething() {
    // The army's own password is among them, so that a login form can now and then be filled in
    // rightly.
    const std::string sensible[] = {
        "Oak", "Elm", "橡树", "3", "12", "Secret123", "oak@example.org", m_credentials.second};
    // One text in five is hostile, 4 in 25 are extreme numbers and the other 16 in 25 are
    // sensible.
    const std::string text = m_dice.oneIn(5)   ? test::hostileText(m_dice)
                             : m_dice.oneIn(5) ? test::extremeNumber(m_dice)
                                               : m_dice.among(sensible);
    // Without a line break find returns npos, and the min then falls back to 20 bytes. The trail
    // entry stays on one line either way.
    noteInput("type " + text.substr(0, std::min<std::size_t>(20, text.find('\n'))));
    type(text);
    if (m_dice.oneIn(3))
        driver().director().input().returnKey();
}

void Monkey::declineToQuit() {
    constexpr int framesToType = 30;
    noteInput("decline to quit");
    // The question may still be being typed out, so it gets time to finish before the button is
    // looked for.
    tick(framesToType);
    // The pop-up may have gone during those frames, so an empty result is accepted and nothing is
    // tapped.
    if (const auto no = findAll({.kind = Kind::button, .tag = Answer::no, .within = "PopMsgLayer"});
        !no.empty())
        tap(no.back());
}

/// Chance alone would seldom get far from the camp, or past another army's guard. That army's scenes are only
/// ever entered by teleport.
void Monkey::leap(ZvMyHome& home) {
    // The portals stand here twice and so get two chances in seven.
    constexpr int busyPlaces[] = {Place::barracks, Place::hall,   Place::portals, Place::portals,
                                  Place::forge,    Place::square, Place::shrine};
    const int scene = isAway(home.currentScene()) ? Place::enemyCamp + m_dice.below(3)
                      : m_dice.oneIn(2)           ? m_dice.among(busyPlaces)
                                                  : 1 + m_dice.below(Place::last);
    // The draw from 1 to the last place can land in an enemy scene. Such a leap is given up
    // without a second throw.
    if (isAway(scene) != isAway(home.currentScene()))
        return;
    m_trail.note(Trail::event, "leap to " + std::to_string(scene));
    inGame([&] { home.toSceneZv(scene, false); });
}

void Monkey::pause() {
    constexpr int inputsBetweenPictures = 2000;
    const int frames = m_dice.among(std::array{0, 1, 1, 2, 3, 5, 8, 13, 21, 34});
    tick(frames);
    // Only the end of a frame waits for the wire. At any other moment, what it holds is a matter of luck.
    const bool isSettled = frames > 0 && !driver().director().isPaused() && !hasEnded();
    // A held reply waits for a lucky pause, so it may arrive many inputs after its request.
    if (isSettled && m_dice.oneIn(4))
        releaseReply();
    if (m_dice.oneIn(inputsBetweenPictures))
        driver().picture();
    else if (m_dice.oneIn(10))
        driver().director().draw();
    takeEvents();
}

void Monkey::releaseReply() {
    // Keeps the trail free of releases that released nothing.
    if (!wire().isHolding())
        return;
    m_trail.note(Trail::event, "released");
    wire().release();
}

Point Monkey::anywhere() {
    const engine::Rect screen = driver().director().visibleRect();
    // The throw stays below the width, so the point lies inside the visible part. The origin is
    // added because that part need not start at 0.
    const int x = m_dice.below(static_cast<std::size_t>(screen.size.width));
    const int y = m_dice.below(static_cast<std::size_t>(screen.size.height));
    return screen.origin + Point{x, y};
}

} // namespace journey
