// A player without sense. It taps, mostly on buttons and figures and most of all on those it knows least,
// double-taps, drags, types, presses back and leaves for the background at any frame, while a Gremlin works
// on the wire. Everything follows from the seed.
//
// It throws when the stored army is lost, when screens get in each other's way, when the game has no way on,
// and when it meets a fault that no spoilt reply explains. Crashes and leaks are for the sanitizers.
#pragma once

#include "journeys/fixture/Captain.h"
#include "journeys/monkey/Gremlin.h"

namespace journey {

class Monkey : private Captain {
public:
    Monkey(std::uint32_t seed, Trail& trail);
    ~Monkey() { quit(); }

    /// The inputs that it takes to look for a way on come on top.
    void play(int inputs);

private:
    struct Target {
        std::string name; ///< the same whenever it is seen
        engine::Point at;
        bool isInput;
        bool isInFront; ///< in the layer that is drawn last
    };
    /// What one look at the screen shows.
    struct Sight {
        std::vector<Target> targets;
        std::string front;        ///< the class of the layer that is drawn last
        ZvMyHome* home = nullptr; ///< good only until the game runs on
        bool isAtRest = false;    ///< the bare map, which takes touches
        bool asksToQuit = false;
    };
    using Credentials = std::pair<std::string, std::string>;

    // Monkey.cpp: playing.

    void begin();
    void enrich();
    void relaunch();
    Sight look();
    void act(const Sight& sight);
    void tapTarget(const Sight& sight);
    void typeSomething();
    void declineToQuit();
    void leap(ZvMyHome& home);
    void pause();
    void releaseReply();
    engine::Point anywhere();
    void noteInput(const std::string& what) { m_trail.note(Trail::input, what); }

    // Checks.cpp

    void checkStoredArmy();
    void checkFaults();
    /// The screens are in drawing order.
    void checkStack(const ZvMyHome& home, const std::vector<Node*>& screens);
    void checkWayOn();

    Trail& m_trail;
    test::Dice m_dice;
    Gremlin m_gremlin;
    Gremlin::Temper m_temper;
    Launch m_launch;
    std::map<std::string, int> m_taps; ///< by the target's name
    std::set<std::string> m_screens;
    std::string m_storedTable;
    Credentials m_credentials;
};

} // namespace journey
