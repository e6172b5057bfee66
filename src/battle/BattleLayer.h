// What the duel (ZvPkOne) and the team battle (ZvPkAll) share. A battle covers the home and takes every
// touch. Two things move it on. Its script is a chain of pop-ups: each enters a BattleState that waits, its
// closing gives the next state, and gaming() acts on that in the following frame. A strike is a chain of the
// units' step queues, each of which reports its end with a Cue.
//
// BattleLayer.cpp holds the frame and the script, Lineup.cpp the making of units, Messages.cpp the pop-ups,
// Choreography.cpp how a strike looks, Damage.cpp what it does, and Report.cpp the end.
#pragma once

#include "battle/ActionBarrier.h"
#include "battle/Combatant.h"
#include "battle/CommandBar.h"
#include "battle/StrikeRules.h"
#include "model/Army.h"
#include "model/BattleState.h"
#include "model/ZvBossData.h"
#include "ui/Panel.h"

class ZvEffect;
struct Reward;

/// The values of m_nOnline.
namespace Opponent {
inline constexpr int army = 1;     ///< another player's
inline constexpr int computer = 2; ///< a boss of the map
} // namespace Opponent

class BattleLayer : public Layer {
public:
    // For the owner, before it adds the battle.

    int m_nBossIndex = -1; ///< in G_aBossData
    int m_nHomeScene = -1; ///< the map scene that the battle began on, for the report
    /// The handler is told Tag::done after a victory, and else Tag::closed. Then the battle removes itself.
    void setCallbackFunc(TagHandler handler) { m_onClose = std::move(handler); }

    ~BattleLayer() override;
    void init() override;

    BattleState state() const { return m_state; }
    /// The damage number of a strike has closed. Once the duel or the battle has been decided, a number that
    /// closes late changes nothing.
    void bloodShowEnd();
    /// True while the skill buttons wait for the player.
    bool isChoosing() const { return m_bChoosing; }
    const Team& players() const { return m_aPlayers; }
    const Team& enemies() const { return m_aEnemies; }
    /// A combatant as the strike rule sees it, with its stat and its army's closeness to the element.
    StrikeParty partyOf(const Combatant& combatant, Stat stat, int element) const;
    Sprite* getSpriteBackGround() const { return m_pSpriteBackGround; }

protected:
    /// The plain facts in which the two battles differ.
    struct Style {
        BattleState& state;
        int sceneNumber;
        int turnLimit;
        int lift; ///< of the buttons and pop-ups in depth, to clear the units
        int effectDepth;
        float effectScale;
        Color dialogInk;
    };

    /// The numbers are those of the report.
    enum class Result { undecided = -1, won = 0, lost = 2 };

    /// What a unit has finished. Its queue's tag is this plus 1000 for a fighter, or 2000 for an enemy.
    enum class Cue {
        firstWalk = 1,
        approach = 2,
        attack = 4,
        defence = 5,
        retreat = 6,
        windUp = 10,
        hit = 12,
        exit = 100,
        entrance = 110,
    };

    enum class BoxType { centred, levelUp, longText, loud, notice };

    /// How a report differs from battle to battle.
    struct ReportKind {
        const char* name;
        bool team = false;
        bool againstArmy = false;
    };

    static constexpr int markDepth = 3; ///< of banners and marks, which lie under the units
    static constexpr int unitDepth = 6;
    static constexpr int firstFighterTag = 3000; ///< of the units
    static constexpr int firstEnemyTag = 4000;

    BattleLayer(const std::string& picture, Style style);

    // What each battle does in its own way.

    /// Makes the units, and chooses the first fighter and enemy if there are any.
    virtual void initUnits() = 0;
    /// Makes the buttons, the panels and the first words. There is a unit on either side.
    virtual void initParts() = 0;
    /// The opening box has closed.
    virtual void beginTalk() = 0;
    /// The turn box has closed.
    virtual void beginChoice() = 0;
    /// The HP or MP of m_pPlayer or m_pEnemy has changed.
    virtual void updateProfile() {}
    virtual void practise(RoleV2& unit, Practice practice) = 0;
    virtual DamageScale damageScale() const { return {}; }
    /// Takes the striker back to its place during the impact, and then reports Cue::retreat.
    virtual void moveBackToBattlePos() { roleActionEnd(striker(), Cue::retreat); }
    /// After a damage number, while the duel and the battle go on.
    virtual void damageNumberClosed() = 0;
    virtual bool sharesInVictory(const Combatant& fighter) const { return fighter.isAlive(); }
    virtual ReportKind reportKind() const = 0;

    // BattleLayer.cpp

    /// One step of the script.
    virtual void gaming();
    void createMenu(CommandBar::Description description);
    void showSkillBtn(bool show);
    /// Covers the battle with the unit's values, until popButtonCallback2().
    void showProperty(const Combatant& combatant);
    virtual void popButtonCallback2();
    void exitBattle();
    bool isLastTurn() const { return m_nTurn >= m_style.turnLimit; }

    // Lineup.cpp

    /// From the fight slots. A role without HP gets a unit only `withFallen`.
    void initPlayer(int capTier, bool withFallen);
    /// From the boss record: the companions first, and the boss last.
    void initEnemy();
    /// A unit for the slot, which is still to be filled.
    RoleV2& addUnit(Combatant& combatant, int capTier);
    /// Gives a filled unit its looks and its skills, and has takePlace() put it on the field.
    void lineUp(Combatant& combatant);
    virtual void takePlace(Combatant& combatant) = 0;
    /// Called for each enemy of initEnemy(), before it lines up.
    virtual void readMember(Combatant&, const BossMember&) {}

    // Messages.cpp

    /// These three enter the state, which then waits for their pop-up.
    void talk(BattleState state, const Combatant& speaker, const std::string& words);
    void showResult(BattleState state, const Wording& words, BoxType type = BoxType::centred);
    void showTurnInfo();
    void showInfo(const Wording& words, bool buttonsFirst, BoxType type, int fontSize);
    /// The help button, which only the team battle has.
    void menuCallback6();

    // Choreography.cpp

    /// For a line of white text that fills a banner.
    static Label* addBannerLabel(Sprite& banner);
    static void setBannerText(Label& label, const std::string& text);
    Combatant& facingOff(Side side) const { return side == Side::player ? *m_pPlayer : *m_pEnemy; }
    Combatant& striker() const {
        return facingOff(m_bPlayerFirst != m_bSecondStrike ? Side::player : Side::enemy);
    }
    Combatant& struck() const { return facingOff(opposite(striker().side)); }
    /// Begins the strike of striker(), which runs by itself up to bloodShowEnd().
    void startHalfAttack();
    /// Starts the steps that the unit has queued.
    void startQueue(Combatant& combatant, Cue cue);
    virtual void roleActionEnd(Combatant& combatant, Cue cue);

    // Damage.cpp and Report.cpp

    /// Of a side's army. There is none to anything but the six elements.
    int closenessTo(Side side, int element) const;
    /// Regeneration, of m_pPlayer and m_pEnemy.
    void autoBackHp();
    void endBattle(Result result);

    BattleState& m_state;
    ZvBossData m_boss; ///< a copy, as the map may reload its bosses meanwhile
    Team m_aPlayers{Side::player};
    Team m_aEnemies{Side::enemy};
    Combatant* m_pPlayer = nullptr; ///< the two who face each other, or did last
    Combatant* m_pEnemy = nullptr;
    int m_nPlayerIdx = noSlot; ///< the fighter whom the skill buttons are for
    int m_nTurn = 0;
    int m_nHeadCount = 0; ///< the trophies of a victory
    std::string m_strTitle;
    std::string m_strPlayerTalk; ///< the next words of either side
    std::string m_strEnemyTalk;
    bool m_bPanelOpen = false;

    ActionBarrier m_barrier;
    bool m_bPlayerFirst = true;
    bool m_bSecondStrike = false; ///< a duel's turn has two, one for each side

    // For the report: the role table's rows of the enemies won over, joined by "_", and their promised money.
    std::string m_strSurrendList;
    int m_nSurrendMoney = 0;

private:
    using Closeness = std::array<int, ZvFunc::elementCount>;

    // BattleLayer.cpp
    void onEnter() final;
    void update() final { gaming(); }
    void backKeyPressed() final { exitBattle(); }
    void popButtonCallback(int answer);
    void battleOver();

    // Lineup.cpp
    void loadRoleBmp(int picture);
    void removePng();

    // Messages.cpp
    int popUpDepth() const { return 10 + m_style.lift; }
    void showBattleInfo();
    void askToFlee();
    void showBlood(const Combatant& victim, int damage);
    void showExpPlus(const Combatant& fighter, int experience);
    void showBoji(const Combatant& over, Text word, Color color);

    // Choreography.cpp
    void initEff();
    void initSkillName();
    void showSkillName(const Combatant& striker);
    void unitReported(int tag);
    /// The clash, of a first and a second strike alike.
    void startAttack1();
    /// The attack or the defence of that side's unit has ended.
    void attackEnd1(Side side);
    /// The impact.
    void halfADEnd1();
    /// That side's unit has reeled, or is back in its place.
    void hitEnd1(Side side);
    void setEff(const Combatant& on, int effectNo);
    void showEff(Side side);
    void showEffEnd(int tag);

    // Damage.cpp
    void setFriendShipPlayer();
    void setFriendShipEnemy();
    void calDamage1();
    int calDamage();
    void applyTrick(int skillType);
    void doCure();
    void clearAllAdjust();

    // Report.cpp
    void initCanningValue();
    std::vector<RoleV2*> victors() const;
    /// This and endBattleNpc() serve against another army as well.
    void endingBattleNpc();
    RequestLine reportLine(ReportKind kind) const;
    void getHttpBattleReport();
    void onHttpRequestCompletedBattleReport(const ReplyLine& reply);
    void reportFailed(const ReplyLine& reply);
    void bookForArmy(const Reward& reward);
    /// Shares the reward out, writes the fighters back and shows the result.
    void endBattleNpc(const Reward& reward);
    std::string shareAmongVictors(const Reward& reward);
    void saveAllPlayerData(bool save);
    void saveAllPlayerHpMp(bool withMax);
    static void bookBattleExperience();

    const Style m_style;
    TagHandler m_onClose;
    Result m_nResult = Result::undecided;
    bool m_bChoosing = false;
    bool m_bDialogOpen = false;

    Sprite* m_pSpriteBackGround;
    std::optional<CommandBar> m_commandBar;
    std::array<ZvEffect*, 2> m_pEffect{}; ///< by Side
    Sprite* m_pSkillNameBg = nullptr;
    Label* m_pSkillNameLabel = nullptr;
    std::vector<int> m_aLoadedPics;

    Closeness m_aFriendShipPlayer{};
    Closeness m_aFriendShipEnemy{};
    std::string m_strAblitySum; ///< the army as it was before the battle
    std::string m_strRoleDataTxt;
};
