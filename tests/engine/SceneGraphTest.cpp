/*
 * Checks how nodes are placed, drawn, called and destroyed, above all when a handler changes the
 * scene in the middle of a call. Witness layers write what happens to them into a shared diary,
 * and its order is what the tests compare. The fake platform supplies frames, touches and
 * pictures, so time passes only by its ticks, at 60 to the second.
 */
#include "engine/Menu.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

/// A layer that writes down what happens to it, and runs `act` whenever it is called.
class Witness : public Layer {
public:
    Witness(Diary& diary, std::string name) : m_diary(diary), m_name(std::move(name)) {}
    // Tells a layer that was taken from its parent from one that ended along with its scene.
    ~Witness() override { m_diary.push_back(m_name + (wasRemoved() ? " destroyed" : " went down")); }

    std::function<void()> act = [] {};
    bool swallows = false;

private:
    // Writes before it acts, so the entry stands ahead of whatever the action causes.
    void note(const std::string& what) {
        m_diary.push_back(m_name + " " + what);
        act();
    }
    void update() override { note("update"); }
    void backKeyPressed() override { note("key"); }
    bool onTouchBegan(Point) override {
        note("touch");
        return swallows;
    }

    Diary& m_diary;
    std::string m_name;
};

struct SceneGraph : testing::Test {
    Witness* add(const std::string& name) { return platform.scene().addChild(make<Witness>(diary, name)); }

    // Must stay ahead of the platform: members are destroyed in reverse order, and witnesses that
    // go with the platform still write here.
    Diary diary;
    test::FakePlatform platform;
};

TEST_F(SceneGraph, LayersArePlacedByTheirCornerAndScaleAboutTheirMiddle) {
    auto* layer = platform.scene().addChild(make<Layer>());
    auto* sprite = layer->addChild(make<Sprite>(platform.texture("a", 20, 10)));
    sprite->setPosition({100, 40});
    layer->setAnchor(Anchor::topLeft);
    layer->setPosition({5, 5});
    // The sprite's middle moves to (105, 45), and half its size, 10 by 5, leads back to the corner
    // (95, 40). The layer's anchor plays no part.
    EXPECT_EQ(sprite->sceneBox(), (Rect{{95, 40}, {20, 10}}));

    layer->setPosition({});
    layer->setScale(0.5f);
    // The layer shrinks towards its middle at (360, 240): 360 + (100 - 360) / 2 = 230 and 240 +
    // (40 - 240) / 2 = 140.
    EXPECT_EQ(sprite->sceneBox().centre(), (Point{230, 140}));
    layer->setSize({});
    // Without a size the layer's middle is its corner, so the sprite's middle is simply halved to
    // (50, 20).
    EXPECT_EQ(sprite->sceneBox(), (Rect{{45, 17.5f}, {10, 5}}));
    EXPECT_TRUE(sprite->hits({50, 20}));
    EXPECT_FALSE(sprite->hits({100, 40}));
}

TEST_F(SceneGraph, DrawsByDepthThenInTheOrderAdded) {
    auto* parent = platform.scene().addChild(make<Sprite>(platform.texture("parent", 2, 1)));
    // The widths give the expected order: depth -1 goes beneath the parent, which is 2 wide, equal
    // depths keep the order of adding, and the hidden child is left out.
    for (const auto& [width, depth] : {std::pair{5, 3}, {3, 0}, {1, -1}, {4, 0}})
        parent->addChild(make<Sprite>(platform.texture("child", width, 1)), depth);
    parent->addChild(make<Sprite>(platform.texture("hidden", 9, 1)))->setVisible(false);

    std::vector<float> widths;
    for (const DrawItem& item : director().draw())
        widths.push_back(item.box.size.width);
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(SceneGraph, TouchesGoByPriorityThenToTheLatestUntilOneSwallows) {
    add("behind")->enableTouch(20);
    Witness* wall = add("wall");
    wall->swallows = true;
    wall->enableTouch(10);
    add("early")->enableTouch(-128);
    add("late")->enableTouch(-128);
    platform.tap({1, 1});
    // The lowest number comes first, and among equals the layer added last. The wall swallows the
    // touch, so the one behind never hears of it.
    EXPECT_THAT(diary, ElementsAre("late touch", "early touch", "wall touch"));
}

TEST_F(SceneGraph, ARemovedNodeDiesWhenItsHandlerReturnsAndBeforeTheNext) {
    const std::pair<std::string, std::function<void()>> occasions[] = {
        {"update", [&] { platform.tick(); }},
        {"key", [] { director().input().backKey(); }},
        {"touch", [&] {
             platform.tap({1, 1});
         }}};
    for (const auto& [occasion, happen] : occasions) {
        Witness* layers[] = {add("a"), add("b"), add("c")};
        // The rising priorities let the first layer have the touch first, as it has the updates
        // and the keys.
        for (int priority = 0; Witness * layer : layers) {
            layer->scheduleUpdate();
            layer->enableKeys();
            layer->enableTouch(priority++);
        }
        // The first layer removes itself and its neighbour while it is being called. It must live
        // until it returns, and the neighbour must go without a call.
        layers[0]->act = [&] {
            layers[0]->removeFromParent();
            layers[1]->removeFromParent();
            diary.push_back("a returns");
        };
        // Drops what the previous round left, such as the end of its third layer.
        diary.clear();
        happen();
        EXPECT_THAT(diary,
                    ElementsAre("a " + occasion, "a returns", "a destroyed", "b destroyed", "c " + occasion));
        layers[2]->removeFromParent();
    }
}

TEST_F(SceneGraph, AHandlerMayReplaceTheScene) {
    Witness* first = add("first");
    first->scheduleUpdate();
    add("second")->scheduleUpdate();
    first->act = [&] {
        auto next = make<Witness>(diary, "next");
        next->scheduleUpdate();
        director().runScene(Scene::of(next));
    };
    platform.tick(2);
    // The second layer goes down without its update in the first frame, and the new scene gets its
    // first update only in the next.
    EXPECT_THAT(diary, ElementsAre("first update", "first went down", "second went down", "next update"));
}

TEST_F(SceneGraph, GuardedHandlersEndWithTheirOwnerAndHeldOnesKeepIt) {
    Witness* owner = add("owner");
    const TagHandler guarded = owner->guard([&](int tag) { diary.push_back(std::to_string(tag)); });
    // This handler owns the node, so removing it does not destroy it yet; the guarded one merely
    // falls silent once the node is gone.
    TagHandler held = owner->hold(&Node::setTag);
    owner->removeFromParent();
    guarded(1);
    held = {};
    guarded(2);
    EXPECT_THAT(diary, ElementsAre("1", "owner destroyed"));
}

TEST_F(SceneGraph, ActionsTakeWholeFramesAndCallBackWithoutDelay) {
    auto* node = platform.scene().addChild(make<Node>());
    node->runAction(Action::sequence({Action::moveBy(0.2f, {0, -30}), Action::scaleTo(0.3f, {3, 1}),
                                      Action::call([&] { diary.push_back("done"); })}));
    // The move takes 0.2 * 60 = 12 frames, and 9 of the 18 for the scaling bring the width halfway
    // from 1 to 3.
    platform.tick(12 + 9);
    EXPECT_EQ(node->position(), (Point{0, -30}));
    EXPECT_EQ(node->scale(), (Point{2, 1}));
    platform.tick(8);
    EXPECT_TRUE(diary.empty());
    // Frame 30 ends the scaling and makes the call at once, without a frame in between.
    platform.tick();
    EXPECT_THAT(diary, ElementsAre("done"));
    EXPECT_FALSE(node->hasActions());

    node->runAction(Action::blink(1, 1));
    // A blink of one second hides the node for the first half and shows it again at the end of the
    // second.
    platform.tick(30);
    EXPECT_FALSE(node->isVisible());
    platform.tick(30);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(SceneGraph, AnActionMayReplaceItselfOrRemoveItsNode) {
    auto* sprite = platform.scene().addChild(make<Sprite>());
    const Action idle = Action::repeatForever(
        Action::animate({platform.texture("1", 1, 1), platform.texture("2", 1, 1)}, 0.05f));
    sprite->runAction(
        Action::sequence({Action::animate({platform.texture("x", 1, 1)}, 0.05f), Action::call([&] {
                              // Stops the very sequence that is making this call, so its remaining
                              // step must not run.
                              sprite->stopAllActions();
                              sprite->runAction(idle);
                          }),
                          Action::call([] { FAIL() << "ran on after it was stopped"; })}));
    std::string shown;
    for (int frame = 0; frame < 12; ++frame, platform.tick())
        shown += sprite->texture().name;
    // At 0.05 seconds a picture lasts 3 frames. The first picture of the new action follows the
    // last x directly, with no gap.
    EXPECT_EQ(shown, "xxx111222111");

    Witness* doomed = add("doomed");
    // The node goes while its first action runs, so the second must not start.
    doomed->runAction(Action::call([=] { doomed->removeFromParent(); }));
    doomed->runAction(Action::call([] { FAIL() << "ran on a node that is gone"; }));
    platform.tick();
    EXPECT_THAT(diary, ElementsAre("doomed destroyed"));
}

TEST_F(SceneGraph, SheetsAreMeasuredInPointsAndBadFramesAreFaults) {
    // 200 by 100 pixels at 2 pixels to the point.
    const Texture sheet = Texture::fromPng("sheet.png", platform.png(200, 100, 2));
    EXPECT_EQ(sheet.size(), (Size{100, 50}));
    const auto place = [](const char* x) {
        return Property{.entries = {{"x", {x}}, {"y", {"0"}}, {"width", {"60"}}, {"height", {"40"}}}};
    };
    // The good frame ends at 140 + 60 = 200, exactly at the edge of the sheet. The other starts at
    // the largest int, where adding its width would overflow.
    platform.propertyLists["sheet.zvp"].entries = {
        {"frames", {.entries = {{"good.png", place("140")}, {"bad.png", place("2147483647")}}}}};

    FrameCache& frames = director().frames();
    frames.addFrames("sheet.zvp", sheet);
    EXPECT_EQ(frames.get("good.png").size(), (Size{30, 20}));
    frames.removeFrames("sheet.zvp");
    EXPECT_FALSE(frames.get("good.png"));
    EXPECT_THAT(takeFaults(),
                ElementsAre("frame bad.png lies outside sheet.png", "missing picture good.png"));
}

} // namespace
