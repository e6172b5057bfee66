// A unit: one role on the screen, be it on the map, in a list or in a battle. It is an animated sprite that
// carries a copy of its role's values, works out from them what it fights with, grows, and runs a queue of
// steps with which a battle choreographs a turn. Make one with engine::make<PlayerV2>().
//
// RoleV2.cpp holds the sprite, UnitQueue.cpp the queue and the walking, UnitValues.cpp the fills and the
// battle values, and UnitGrowth.cpp the growth.
#pragma once

#include "engine/Sprite.h"
#include "model/Growth.h"
#include "model/StatFormula.h"
#include "model/ZvRDataPlus.h"
#include "model/ZvRoleData.h"

enum class Facing { front, back, left, right };

/// From a number of a table or a reply; any but 1 to 3 is the front.
constexpr Facing facingOf(int number) {
    return number >= 1 && number <= 3 ? static_cast<Facing>(number) : Facing::front;
}

/// What a step of the queue does; only the number modulo 1000 counts. The steps that end in "At" first turn
/// towards the grid cell (x, y).
enum class CombiKind {
    walk = 1, ///< to the point (x, y)
    attack = 2,
    defence = 3,
    face = 4, ///< x is the Facing
    faceAt = 5,
    attackAt = 6,
    defenceAt = 7,
    halfAttack = 8, ///< the wind-up, which stays on its last frame
    halfAttackAt = 9,
    hit = 10,
    hitAt = 11,
    resist = 12,
    resistAt = 13,
};

struct CombinAction {
    enum class State { fresh, running, done };

    State m_nState = State::fresh;
    CombiKind m_nActionKind{};
    int m_nX = 0;
    int m_nY = 0;
    int m_nExtra = 0; ///< above 0: the caller plays a sound of its own, so the unit keeps quiet
};

class RoleV2 : public engine::Sprite, public RoleValues {
public:
    /// What the owner is told when a queue ends for which no tag was set.
    static constexpr int defaultCombiTag = 20;

    int m_nCurHp = 0; ///< the battles write these two directly
    int m_nCurMp = 0;
    int m_nMaxHp = 0; ///< without equipment, which getBattlePower() adds
    int m_nMaxMp = 0;
    int m_nArmyIndex = -1; ///< of the unit's record in G_aRoleData; -1 if it has none
    bool m_bEnemy = false;
    int m_nCapTier = StatFormula::noCapTier; ///< takes effect at the next fill or setAb()
    int m_nClipCount = 0;                    ///< how often a cap has cut a combat stat; the battles reset it
    int m_nGrowthRate = 100;
    int m_nActionCount = 0; ///< of a player's unit in the running battle

    // What the last chkLevelUp() brought.
    AbilityPoints m_nLvUpGain;
    std::optional<Waza> m_nLastWazaUp;
    int m_nWazaUpCount = 0;

    void init() override;

    // Filling. With `sprite`, each ends with setSprite().

    /// A computer enemy from a row of the role table, raised to `level` or to its cap. Unless a VIP flag was
    /// set before, it gets the one that the level needs.
    void setDataEnemy(int row, int level, bool sprite);
    /// An enemy from another army's record, with the name, looks and kind of our own role table.
    void setDataEnemyFromRoleData(const ZvRoleData& record, bool sprite);
    void setDataPlayerFromRoleData(const ZvRoleData& record, bool sprite);
    /// From G_aRoleData. Only this fill ties the unit to its record; without one, `store` does nothing below.
    void setDataPlayerFromMem(int armyIndex, bool sprite);
    /// Back to a unit that was never filled.
    void initData();

    // Texts.

    const std::string& getName() const { return m_strName; }
    void setName(std::string name) { m_strName = std::move(name); }
    const std::string& getRegDate() const { return m_strRegDate; }
    const std::string& getSkillList() const { return m_strSkillList; }
    void setSkillList(std::string list, bool store);
    /// The level and the name of the kind.
    std::string getLvKindName() const;
    /// What the unit's kind is strong against, and what it resists.
    std::string getKezhiString() const;
    std::string getDiKangString() const;

    // Battle values.

    /// Works out the maxima, the battle values and, but for an enemy, the equipment bonus.
    void setAb(bool refill);
    /// A stat with its buff and its equipment bonus; at least 1.
    int getBattlePower(Stat stat) const;
    /// A stat as setAb() worked it out, without either, and the equipment bonus alone.
    int battleValue(Stat stat) const;
    int getValueOnlyEqu(Stat stat) const;
    void caluEquPlus();
    /// The stat formula, and its cap alone. Both count a cut into m_nClipCount.
    int CalPower(int value, Waza stat);
    int GetValueUnderMax(int value, Stat stat);
    int GetAllowLevel(int level) const;
    /// Scales a buff by `rate` per cent, within 50 to 200. Buffs act on the six combat stats only.
    void setBattleAdjust(Stat stat, int rate);
    void initBattleAdjust();
    void setVipFlag(int flag, bool store);

    /// A turn's regeneration. Returns the HP added.
    int healthHp();
    void recoverHp(int amount, bool store);
    void recoverMp(int amount, bool store);
    /// Write into the unit's record: HP and MP, and with savePlayerData() all that a battle can change.
    void savePlayerHpMp(bool withMax);
    void savePlayerData(bool save);
    /// Adds experience to every item that the unit wears.
    void addEquExp(int amount);

    // Growth. It counts into the gains, and leaves calling setAb() to the caller.

    int GetLevelExp(int level) const;
    bool isFullLevel() const;
    /// False at the cap of `vipFlag`.
    bool levelUp(bool raiseWaza, int vipFlag);
    /// Levels up as far as the experience reaches. Returns the levels gained.
    int chkLevelUp();
    static AbilityPoints getAbPlusFromCsv(int row);
    /// In a battle the special ability adds to the amount; outside one it goes straight into the record.
    /// Returns the experience added.
    int plusExp(int amount, bool inBattle);
    /// Fame, wins, defeats and practice. Each returns the new total.
    int plusMingSheng(int amount);
    int plusWin(int count);
    int plusFail(int count);
    int plusSingleExp(Practice practice, int count);
    /// Counts one action of a player's unit.
    void plusSingleExpTotal(int ignored = 1);
    int getSingleTimesNeed(Practice practice) const;
    /// Below the level cap, turns each practice count that has reached its need into a point of ability.
    void checkSingleExp();
    /// Returns the points really added. For a tool's number of an ability, see singleAbility().
    int plusSingleAbility(Ability ability, int points, bool store);
    /// Skill slots are 0 to 19; any other counts as never used.
    int plusSkillCount(int slot, int count);
    int getSkillCount(int slot) const;
    int getSkillLv(int slot) const;
    int getDamagePlusBySkillLv(int slot) const;

    const ZvRDataPlus& gains() const { return m_gains; }
    /// The gains, as the battle report sends them.
    std::string getPlusString() const { return m_gains.genSaveString(); }

    // The sprite. Asking for the animation that is already set does nothing.

    /// Builds the animations from the picture's sheet, which must be in the frame cache. It starts none.
    void setSprite();
    void idle();
    /// Plays once, as do defence(), hit() and resist(), and then returns to idle().
    void attack();
    void halfAttack();
    void defence();
    void hit();
    void resist();
    /// Kneels, beaten.
    void knee();
    Facing facing() const { return m_nFacing; }
    void setDirection(Facing facing);
    /// Turns towards a grid cell.
    void setDirection(engine::Point cell);

    /// The picture's usual scale, which is smaller in a team battle, times the factor of plusScaleN().
    void setScaleNormal();
    void setScaleBattle();
    /// Returns the new scale.
    float plusScaleN(float factor);

    /// Walks across first and then up or down, four points a frame.
    void walkTo(int x, int y);
    bool isWalking() const { return m_walkTarget.has_value(); }
    engine::Point getLeftBottomPos() const;
    int getLeftBottomPosX() const;
    int getLeftBottomPosY() const;

    // The queue: add steps, set a tag and start. When the last step is done, the handler is told the tag.

    void setCallbackFunc(engine::TagHandler handler) { m_owner = std::move(handler); }
    void addCombiAction(CombiKind kind, int x = 0, int y = 0, int extra = 0);
    /// Holds for one queue.
    void setCombiTag(int tag) { m_nCombiTag = tag; }
    /// Without a step that has yet to begin, nothing runs and nobody is told.
    void startCombiAction();
    /// Drops every step and tells nobody.
    void stopCombiAction();
    void finishCombiAction();
    bool isCombiRunning() const { return m_nCombiIndex.has_value(); }

protected:
    RoleV2() = default;
    void update() override;

private:
    enum class Animation { idle, halfAttack, attack, defence, kneel, hit, resist, count };
    struct Pose {
        Animation animation;
        Facing facing;
        bool operator==(const Pose&) const = default;
    };

    /// False if that animation was set already, or the sprite is not built.
    bool play(Animation animation);
    void animationEnded(Animation animation);
    void initScaleRateByBmpNo();
    void playDelayedSounds();

    CombinAction* currentStep();
    void doCombiAction();
    void beginStep(CombinAction& step);
    void walking();

    ZvRoleData* armyRecord(bool store = true) const;
    void copyRecord(const ZvRoleData& record);
    int countClip(StatFormula::Power power);
    bool levelUpBy(const AbilityPoints& gainsPerLevel, bool raiseWaza, int vipFlag);

    std::string m_strName;
    std::string m_strRegDate;
    std::string m_strSkillList;
    IntsBy<Stat> m_battleValues;
    IntsBy<Stat> m_nBattleAdjust;
    IntsBy<Stat> m_nEquPlus;
    ZvRDataPlus m_gains;

    std::vector<engine::Action> m_animations; ///< by Animation; empty until setSprite()
    std::optional<Pose> m_pose;
    bool m_playingOnce = false; ///< an animation is under way that will end by itself
    Facing m_nFacing = Facing::front;
    std::optional<engine::Point> m_walkTarget;
    std::optional<std::int64_t> m_lnAttackTime; ///< when the animation began whose sound is still to come
    std::optional<std::int64_t> m_lnDefenceTime;
    float m_fScaleNormal = 1;
    float m_fScaleTeam = 1;
    float m_fScaleExtra = 1;

    std::vector<CombinAction> m_aCombiList;
    std::optional<std::size_t> m_nCombiIndex; ///< of the current step, while the queue runs
    int m_nCombiTag = 0;
    engine::TagHandler m_owner;
};
