// The team battle: up to five against five, all on the field at once, against a boss's band or the defence
// team of another player's army. In each turn the player gives every fighter a skill and a target, and then
// the units of both sides strike in the order of their speed.
//
// ZvPkAll.cpp holds the set-up, TeamOrders.cpp the orders, and TeamTurn.cpp the strikes that follow them.
#pragma once

#include "battle/BattleLayer.h"
#include "battle/InfoButtons.h"

class ZvPkAll : public BattleLayer {
public:
    static constexpr BattleState& m_nBattleState = BattleStates::team;
    static inline int m_nOnline = Opponent::computer;

    explicit ZvPkAll(const std::string& picture);

private:
    // ZvPkAll.cpp
    void initUnits() override;
    void initEnemyOnline();
    Combatant* vacancy(int slot);
    Combatant* placeSavedRole(const std::string& entry);
    Combatant* placeShortEntry(const std::vector<std::string>& items, int slot);
    void takePlace(Combatant& combatant) override;
    void initParts() override;
    void initMsg();
    void beginTalk() override;
    void showProfileBtn(bool show);
    void buttonCallbackInfo(const Combatant& combatant);
    void popButtonCallback2() override;
    ReportKind reportKind() const override;

    // TeamOrders.cpp
    void initOrderInfo();
    void createFuncMenu();
    void createTargetMenu();
    void beginChoice() override;
    void askForSkill(int slot);
    void setOrderMsg(Text prompt, Text windPrompt);
    static void markUnit(Sprite& mark, const Combatant& combatant);
    void selectRoleTrick();
    void setAttackTarget();
    void selectedAttackTarget(int tag);
    void cancelTrick(bool restart);

    // TeamTurn.cpp
    void setEnemyAttackSkill();
    void setOneEnemyAttackSkill(Combatant& enemy);
    int targetByTactics() const;
    void startFight();
    void setFightOrder();
    Combatant& combatantOf(const AttackSpeed& entry);
    void preHalfAttack();
    /// Marks the striker and its target, or nobody.
    void setPointFrameInBattle(bool show);
    DamageScale damageScale() const override;
    void practise(RoleV2& unit, Practice practice) override;
    void damageNumberClosed() override;
    void continueFight();
    void endTurn();
    void clearDeadRole();

    // The server sets these three with the last army that it sent, and they hold against a boss too.
    const int m_nDamageBonus = ZvFunc::getGInt(Slot::damageBonus); ///< per cent, in the player's favour
    const int m_nOwnTier = ZvFunc::getGInt(Slot::battleTierOwn);
    const int m_nEnemyTier = ZvFunc::getGInt(Slot::battleTierEnemy);

    std::vector<AttackSpeed> m_aFightOrder; ///< those who stood when the orders ended
    std::size_t m_nOrderPos = 0;

    Sprite* m_pOrderFrame = nullptr;
    Label* m_pOrderLabel = nullptr;
    Sprite* m_pActorMark = nullptr;
    Sprite* m_pTargetMark = nullptr;
    Menu* m_pTargetMenu = nullptr;
    Menu* m_pFuncMenu = nullptr;
    std::vector<InfoButtons> m_infoMenus; ///< of both sides
};
