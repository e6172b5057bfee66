// The one-against-one battle. The army's fighters and a boss's band come in one at a time, and each duel
// lasts until one of the two is beaten or the enemy is won over. In a turn the player picks a skill, and both
// strike, the faster one first.
//
// ZvPkOne.cpp holds the set-up, the script and the turn, DuelEnd.cpp what follows a duel, Persuasion.cpp the
// winning over, and FighterChange.cpp the comings and goings.
#pragma once

#include "battle/BattleLayer.h"
#include "battle/ChoicePanel.h"

class ZvProfile;

class ZvPkOne : public BattleLayer {
public:
    static constexpr BattleState& m_nBattleState = BattleStates::duel;
    static inline int m_nOnline = Opponent::computer;

    explicit ZvPkOne(const std::string& picture);
    ~ZvPkOne() override;

private:
    enum class DuelEnd { none = -1, enemyBeaten = 0, fighterBeaten = 2, persuaded = 4 };
    /// Where a unit enters, where it fights, and where it strikes a close blow.
    enum class Spot { start, battle, hand };

    // ZvPkOne.cpp
    void initUnits() override;
    void readMember(Combatant& enemy, const BossMember& member) override;
    void takePlace(Combatant& combatant) override { roleGetOut(combatant); }
    void initParts() override;
    void initMsg();
    void gaming() override;
    void beginTalk() override;
    void beginChoice() override;
    ZvProfile* initProfile(Placement placement);
    void updateProfile() override;
    /// Writes all the lines of that side's card, once there is one.
    void updateProfileAll(Side side);
    void setProfileVisible(bool visible);
    static Point pointOf(Side side, Spot spot);
    void walkTo(Combatant& combatant, Spot spot, Cue cue);
    void buttonCallback();
    void moveToBattlePosFirstTimeEnd(Side side);
    void preAttack1();
    void preAttack2();
    void moveToHandPos();
    void moveToHandPosEnd();
    void moveBackToBattlePos() override;
    void roleActionEnd(Combatant& combatant, Cue cue) override;
    void practise(RoleV2& unit, Practice practice) override { unit.plusSingleExp(practice, 1); }
    void damageNumberClosed() override;
    bool sharesInVictory(const Combatant& fighter) const override;
    ReportKind reportKind() const override { return {.name = "zv_sh_btrenpc"}; }

    // DuelEnd.cpp
    void endOnePk(DuelEnd how);
    std::string settleDuel();
    std::string applyLevelUp(int levels);
    void setNewPk();
    bool isEnemyGone() const {
        return m_nDuelEnd == DuelEnd::enemyBeaten || m_nDuelEnd == DuelEnd::persuaded;
    }

    // Persuasion.cpp
    void initSurrend();
    void toSurrend();
    void setSurrendInfo();
    void btnSurrendMenuCallback(int choice);
    std::optional<Text> whyUnaffordable(PersuasionCost cost) const;
    void doSurrend(PersuasionOption option, int money);
    void addToSurrendList(int roleRow);
    PersuasionResult chkSurrender(PersuasionOption option);
    void setSurrenderMsg(PersuasionOption option, int money);
    void readTalk(int row);

    // FighterChange.cpp
    void openPanel(ChoicePanel& panel);
    void closePanel(ChoicePanel& panel);
    /// The cancel button, of the persuasion panel too.
    void btnChangeRoleCancelCallback(ChoicePanel& panel);
    void initChangeRole();
    void toChangePlayer();
    void setChangeRoleList();
    void btnChangeRoleListCallback(int slot);
    void changePlayer();
    void setGoodByeMsg();
    void sayGoodBye();
    void bringIn(Combatant& newcomer);
    static void roleGetOut(Combatant& combatant);
    static void roleGetIn(Combatant& combatant);
    void sayHello(const Combatant& newcomer);
    void moveToBattlePos();
    void changeRoleEnding(Side side);
    /// True until the first strike of the battle has brought the two to their battle points.
    bool isStillAtStart() const { return m_nTurn == 1 && !m_bInPlace; }

    const int m_nVipLevel = ZvFunc::getVipLevel();
    DuelEnd m_nDuelEnd = DuelEnd::none;
    int m_nNextPlayerIdx = noSlot;
    bool m_bInPlace = false;
    ZvProfile* m_pPlayerCard = nullptr;
    ZvProfile* m_pEnemyCard = nullptr;

    std::optional<ChoicePanel> m_pChangePanel;
    std::optional<ChoicePanel> m_pSurrendPanel;
    int m_nSurrendTries = 0; ///< on the present enemy
    PersuasionResult m_nSurrendResult = PersuasionResult::noChance;
};
