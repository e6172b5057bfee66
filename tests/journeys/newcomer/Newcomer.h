// A sensible player who is new to the Vale, and plays by taps alone and at a human pace. It knows what the
// story and the guide say, learns the map by walking it, and decides from the screen and the army, so no
// table of the world is written into it. It keeps a diary, from which a test or a developer can tell how the
// game went.
//
// Newcomer.cpp holds the plan and the map, Fighting.cpp the battles, and Errands.cpp the town and the panels.
#pragma once

#include "battle/Combatant.h"
#include "journeys/fixture/Journey.h"
#include "model/ZvBossData.h"

#include <ranges>

namespace journey {

class Newcomer : public Journey {
public:
    struct Tally {
        int won = 0;
        int lost = 0;
        int teamBattlesWon = 0;
        int raidsWon = 0;
        int rests = 0;
        int toolsUsed = 0;
        int itemsWorn = 0;
        int upgrades = 0;
        int longestRerun = 0; ///< the most battles running that brought no victory over somebody new
    };

    /// Founds an army with the nth leader and the nth keeper, counted from 0, and hears the story.
    void begin(Launch how, int leader, int keeper);
    /// Goes on until the game has been played for so long in all.
    void playUntil(std::chrono::minutes time);
    /// Quits, and comes back to the next stage of the story in that PlayMode.
    void takeABreak(int playMode = PlayMode::campaign);

    /// All of the army that a restart must bring back, by name.
    static std::map<std::string, int> standing();
    const Tally& tally() const { return m_tally; }
    int foesBeaten() const;
    const std::string& diary() const { return m_diary; }

private:
    struct Foe {
        ZvBossData boss;
        int scene = 0;
        int wins = 0;
        std::chrono::seconds timeTaken = std::chrono::hours(1); ///< by the last victory
        int mightAtDefeat = 0;                                  ///< the army's, when it last lost here
    };

    // Newcomer.cpp
    void ponder(int seconds) { tick(seconds * engine::framesPerSecond); }
    std::chrono::seconds played() {
        return std::chrono::floor<std::chrono::seconds>(driver().now() - m_start);
    }
    /// The first time that it comes to a screen of this name, it has a good look.
    void admire(const std::string& name);
    void note(const std::string& what);
    void hearStory();
    void takeNextStep();
    void goTo(int place);
    void goHome();
    void lookAround();
    std::optional<int> unexploredPlace() const;
    Foe* nextFoe(bool beatenBefore);
    bool meet(Foe& foe);
    /// Has the experience for two more levels.
    static bool isOverdue(const RoleValues& role);
    void collectLevels();
    void attack(Foe& foe);
    void raid();
    void rest();

    // Fighting.cpp
    /// Up to the return to the map. True after a victory.
    bool playBattle();
    void playDuelTurn();
    void orderTeam();
    /// The index of the fighter's skill that promises the most harm, and that harm.
    static std::pair<int, int> bestSkill(const Combatant& fighter, const Combatant& foe);
    void useSkill(const Combatant& fighter, int index);
    bool wantsToRecruit(const Combatant& fighter, const Combatant& foe) const;
    bool offer(PersuasionOption option, const Combatant& fighter, const Combatant& foe);
    void swapIn(const Combatant& fighter);

    // Errands.cpp
    void pressAndPonder(int tag, const std::string& within = {});
    bool canPress(int tag, const std::string& within);
    void openFighter(int slot, int tabTag);
    void closeFighter();
    void fetchRecruit();
    void eat();
    void visitTown();
    void buyOffer(int card);
    void shopAtForge();
    void dress(int slot);

    drive::TimePoint m_start;
    std::map<std::string, Foe> m_foes;
    std::set<int> m_visited;
    std::set<std::string> m_admired;
    std::set<int> m_recruited; ///< rows of the role table
    bool m_recruitWaits = false;
    int m_coinsAfterShopping = 0;
    int m_battlesSinceTown = 0;
    int m_battlesSinceRaid = 0;
    int m_rerun = 0;

    // Of the battle that is on.
    const Combatant* m_facing = nullptr; ///< the enemy for whom a fighter has been chosen
    int m_offers = 0;
    bool m_collecting = false; ///< the fighter is there for overdue levels

    Tally m_tally;
    std::string m_diary;
};

} // namespace journey
