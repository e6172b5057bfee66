// A unit on the screen: animations, scale, walking, the queue and the sounds.
#include "core/Format.h"
#include "model/ModelTest.h"

using engine::Point;
using testing::ElementsAre;

// Puts one unit on the scene, showing its idle animation. The scene owns it, so the plain pointer
// is valid only until the unit is removed. The tags that the unit reports are collected in told.
class UnitSprite : public ModelTest {
protected:
    UnitSprite() {
        // The frames have to be known before setSprite. Their names are made of the picture number
        // 130, "01" and the frame number.
        for (int frame = 1; frame <= 18; ++frame)
            engine::director().frames().add(
                platform.texture(ZvFunc::format("13001_%02d.png", frame), 100, 100));
        unit = platform.scene().addChild(unitWith({{RoleKey::picture, 130}, {RoleKey::kind, 4}}));
        unit->setSprite();
        unit->idle();
        unit->setCallbackFunc([this](int tag) { told.push_back(tag); });
    }

    // Takes the number behind the underscore of the texture's name, so "13001_07.png" gives 7.
    int frameShown() const { return StringUtil::splitInts(unit->texture().name, '_').at(1); }

    /// Returns how many frames the queue took.
    int runQueue() {
        unit->startCombiAction();
        int frames = 0;
        // The limit turns a queue that hangs into a wrong count, so the test fails and does not
        // run for ever.
        for (; unit->isCombiRunning() && frames < 1000; ++frames)
            platform.tick();
        return frames;
    }

    PlayerV2* unit;
    std::vector<int> told;
};

TEST_F(UnitSprite, SevenAnimationsSampledEveryQuarterSecond) {
    // Each list is sampled every 15 ticks, starting before the first one. Attack, defence, hit and
    // resist end in the idle frame 1. The half attack holds its last frame, 14, and the knee
    // repeats until something else is played.
    const std::pair<void (RoleV2::*)(), std::vector<int>> cases[] = {
        {&RoleV2::halfAttack, {11, 12, 13, 14, 14, 14}},
        {&RoleV2::idle, {1, 1, 2, 2, 1}},
        {&RoleV2::attack, {15, 16, 17, 18, 1}},
        {&RoleV2::defence, {5, 5, 5, 5, 5, 5, 6, 6, 1}},
        {&RoleV2::hit, {7, 7, 8, 8, 1}},
        {&RoleV2::resist, {9, 9, 10, 10, 1}},
        {&RoleV2::knee, {3, 4, 3, 4}},
    };
    // Facing left mirrors the picture, and each animation must keep that.
    unit->setDirection(Facing::left);
    for (const auto& [play, expected] : cases) {
        std::invoke(play, unit);
        std::vector<int> shown;
        for (; shown.size() < expected.size(); platform.tick(15))
            shown.push_back(frameShown());
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(unit->isFlippedX());
    }
    EXPECT_THAT(engine::takeFaults(), testing::IsEmpty());
}

TEST_F(UnitSprite, ScaleFollowsThePictureAndTheBattle) {
    EXPECT_FLOAT_EQ(unit->scale().x, 0.35f);
    EXPECT_FLOAT_EQ(unit->plusScaleN(2), 0.7f);
    ZvFunc::setGInt(Slot::battleKind, BattleKind::team);
    // The battle's scale is not taken over by the attack itself. It applies 60 ticks later, when
    // the attack is over.
    unit->attack();
    EXPECT_FLOAT_EQ(unit->scale().x, 0.35f);
    platform.tick(60);
    EXPECT_FLOAT_EQ(unit->scale().x, 2 * 0.28f);
}

TEST_F(UnitSprite, WalksAcrossAndThenDownWithoutRestartingItsAnimation) {
    unit->setPosition({-4, 40});
    // The unit moves 4 a tick: 26 ticks lead from -4 to 100. Being within one step of 104, it
    // turns down, and 9 ticks later it is at 4. The last tick puts it exactly on the target in
    // both directions.
    unit->walkTo(104, 0);
    platform.tick(26);
    EXPECT_EQ(unit->position(), Point(100, 40));
    EXPECT_EQ(unit->facing(), Facing::right);
    // The idle animation has reached its second frame, which it could not do if each step
    // restarted it.
    EXPECT_EQ(frameShown(), 2);
    platform.tick(9);
    EXPECT_EQ(unit->position(), Point(100, 4));
    EXPECT_EQ(unit->facing(), Facing::front);
    platform.tick();
    EXPECT_EQ(unit->getLeftBottomPos(), Point(104, 0));
    EXPECT_FALSE(unit->isWalking());

    unit->walkTo(hugeInt, tinyInt);
    // The position is far outside the range of int, so reading it as an int must stop at the
    // limit.
    unit->setPosition({1e30, -1e30});
    platform.tick();
    EXPECT_EQ(unit->getLeftBottomPosX(), hugeInt);
}

TEST_F(UnitSprite, TurnsTowardsACell) {
    unit->setPosition({50, 50});
    // The column decides before the row: cell (1, 9) lies to the left and makes the unit face
    // left, however far away its row is. Only in the unit's own column, 2, does the row choose
    // between back and front.
    for (const auto& [cell, facing] : {std::pair{Point(3, 0), Facing::right},
                                       {{1, 9}, Facing::left},
                                       {{2, 3}, Facing::back},
                                       {{2, 2}, Facing::front}}) {
        unit->addCombiAction(CombiKind::hitAt, static_cast<int>(cell.x), static_cast<int>(cell.y));
        EXPECT_EQ(runQueue(), 61);
        EXPECT_EQ(unit->facing(), facing);
    }
}

TEST_F(UnitSprite, TheQueueTakesAStepAFrameAndReportsItsTagOnce) {
    // An empty queue ends at once and reports no tag.
    EXPECT_EQ(runQueue(), 0);
    unit->setCombiTag(1004);
    unit->addCombiAction(CombiKind{1004}, 3);
    EXPECT_EQ(runQueue(), 2);
    EXPECT_EQ(unit->facing(), Facing::right);

    unit->addCombiAction(CombiKind::walk, 4, -4);
    unit->addCombiAction(CombiKind{99});
    unit->addCombiAction(CombiKind::walk, 24, -4);
    unit->addCombiAction(CombiKind::attack);
    // The short walk takes 2 frames and the unknown kind 99 also 2, so it does not block the
    // queue. The walk of 20 takes 5 steps and one more frame, and the attack 61.
    EXPECT_EQ(runQueue(), 2 + 2 + 6 + 61);
    // The tag 1004 was used up by its own run; a run without a tag of its own reports 20.
    EXPECT_THAT(told, ElementsAre(1004, 20));

    unit->addCombiAction(CombiKind::hit);
    unit->startCombiAction();
    // A queue that is stopped reports nothing, however long one waits.
    unit->stopCombiAction();
    platform.tick(100);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(UnitSprite, AnAnimationThatIsSetAlreadyOrCutShortDoesNotHangTheQueue) {
    unit->addCombiAction(CombiKind::halfAttack);
    unit->addCombiAction(CombiKind::halfAttack);
    // The second half attack is already showing and will not signal an end again, so its step has
    // to finish in 2 frames.
    EXPECT_EQ(runQueue(), 61 + 2);

    unit->attack();
    platform.tick(20);
    unit->addCombiAction(CombiKind::attack);
    // The attack lasts 60 ticks and 20 of them have passed.
    EXPECT_EQ(runQueue(), 40) << "it waits for the attack that is under way";

    unit->addCombiAction(CombiKind::defence);
    unit->startCombiAction();
    platform.tick(5);
    // The defence can no longer reach its end, so the queue must notice the change and report on
    // the next tick.
    unit->knee();
    platform.tick();
    EXPECT_EQ(told.size(), 3u);
}

TEST_F(UnitSprite, TheOwnerMayQueueAgainOrRemoveTheUnitWhenTold) {
    unit->setCallbackFunc([this](int) {
        // Replaces the callback while it is still running, and the lines below still use what it
        // captured. The unit must therefore keep the running function alive until it returns.
        unit->setCallbackFunc([this](int) { unit->removeFromParent(); });
        unit->addCombiAction(CombiKind::face);
        unit->startCombiAction();
    });
    unit->addCombiAction(CombiKind::face);
    unit->startCombiAction();
    // Two frames for each of the two runs. The second report removes the unit from within its own
    // update, and the pointer must not be used after this.
    platform.tick(4);
    EXPECT_TRUE(platform.scene().children().empty());
}

TEST_F(UnitSprite, SoundsComeLateAndNotForAStepWithItsOwn) {
    unit->attack();
    // An attack is still silent after 47 ticks.
    platform.tick(47);
    EXPECT_TRUE(platform.events.empty());
    platform.tick(3);
    unit->defence();
    platform.tick(71);
    EXPECT_THAT(platform.events, ElementsAre("effect ef04.mp3"));
    platform.tick(100);
    // The fourth value gives a step its own sound. Over the wait of 100 ticks and both of these
    // steps only one more effect arrives.
    unit->addCombiAction(CombiKind::attack, 0, 0, 5);
    unit->addCombiAction(CombiKind::defence, 0, 0, 5);
    runQueue();
    EXPECT_THAT(platform.events, ElementsAre("effect ef04.mp3", "effect ef07.mp3"));
}
