/*
 * Drives the quantity dialog, the pager and the effect as a player would meet them. Each test puts
 * a widget into the scene that Stage provides and gives it the shared handler, which appends every
 * reported tag to the answers. It then presses buttons or ticks frames, and compares the answers
 * with the texts, pictures and sounds that came out. Time moves by counted ticks, so a test can
 * name the frame at which something must happen.
 */
#include "core/Format.h"
#include "core/ZvEnv.h"
#include "ui/Pager.h"
#include "ui/Stage.h"
#include "ui/ZvEffect.h"
#include "ui/ZvInputNum.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Pieces : Stage {
    // The scene is emptied first, because button() takes the first match and a dialog left over
    // would get the presses. The ticks at the end let the new dialog open before a test touches
    // it.
    void askQuantity(const std::function<void(ZvInputNum&)>& configure) {
        auto dialog = make<ZvInputNum>();
        dialog->setMaxNum(3);
        dialog->setCallbackFunc(answer);
        configure(*dialog);
        answers.clear();
        platform.scene().removeAllChildren();
        platform.scene().addChild(std::move(dialog));
        platform.tick(openingFrames);
    }
};

TEST_F(Pieces, TheQuantityStaysInRangeAndWithinTheBalance) {
    struct Case {
        GoodsKind kind;
        GoodsUse use;
        int price;
        std::optional<Text> objection;
    };
    shZvEvn.setIntegerForKey(EnvKey::money, 120);
    shZvEvn.setIntegerForKey(EnvKey::diamonds, 2);
    // Each case ends up asking for three pieces. 3 x 40 is exactly the 120 in money, while 3 x 41
    // is 123 and too much. 3 x 1,431,655,766 is 2^32 + 2, which would look like a price of 2 if it
    // were cut to 32 bits. The kami costs 3 against 2 diamonds. Using at 999 raises no objection,
    // whatever the balance.
    for (const Case& tried : {Case{GoodsKind::tool, GoodsUse::buy, 40, {}},
                              Case{GoodsKind::ore, GoodsUse::buy, 41, Text::notEnoughMoney},
                              Case{GoodsKind::ore, GoodsUse::buy, 1'431'655'766, Text::notEnoughMoney},
                              Case{GoodsKind::kami, GoodsUse::buy, 1, Text::notEnoughDiamonds},
                              Case{GoodsKind::tool, GoodsUse::use, 999, {}}}) {
        // Otherwise the 3 from an earlier purchase would still be there when a refused one is
        // expected to leave 0.
        ZvFunc::setGInt(Slot::buyQuantity, 0);
        askQuantity([&](ZvInputNum& dialog) {
            dialog.setKindFlag(tried.kind);
            dialog.setUseFlag(tried.use);
            dialog.setPrice(tried.price);
        });
        press(ZvInputNum::minusTag);
        // Five presses go past the maximum of 3 that askQuantity() sets.
        for (int i = 0; i < 5; ++i)
            press(ZvInputNum::plusTag);
        press(Tag::ok);
        // An objection neither closes the dialog nor reports anything, so the back key has to end
        // it and gives the only answer.
        if (tried.objection) {
            EXPECT_TRUE(shows(*tried.objection));
            engine::director().input().backKey();
        }
        EXPECT_THAT(answers, ElementsAre(tried.objection ? Tag::closed : Tag::done));
        EXPECT_EQ(ZvFunc::getGInt(Slot::buyQuantity), tried.objection ? 0 : 3);
    }
}

TEST_F(Pieces, EquipmentShowsOnlyWearersThatTheArmyCanHave) {
    shZvEvn.setIntegerForKey(EnvKey::firstRoleId, 35);
    for (const char* face : {"hd10101_01.png", "hd13501_01.png", "hd10501_01.png"})
        platform.addPicture(face, 100, 100);
    const auto wearersOf = [&](const char* canList) {
        askQuantity([&](ZvInputNum& dialog) {
            dialog.setKindFlag(GoodsKind::equipment);
            dialog.setEquData({.m_strCanList = canList});
        });
        std::string faces;
        // Cuts the role out of the picture's name, so hd13501_01.png gives 135. Faces come in the
        // order of the tree, so the string checks their order too.
        for (const Sprite* sprite : all<Sprite>())
            if (sprite->texture().name.starts_with("hd"))
                faces += sprite->texture().name.substr(2, 3) + " ";
        return shows(Text::canUseAll) ? "all" : shows(Text::canUseNobody) ? "nobody" : faces;
    };
    EXPECT_EQ(wearersOf("0"), "all");
    EXPECT_EQ(wearersOf("101"), "nobody");
    EXPECT_EQ(wearersOf("101-135-999-105"), "135 105 ");
}

TEST_F(Pieces, APagerOffersOnlyPagesThatExist) {
    Pager* pager =
        platform.scene().addChild(make<Pager>(Pager::Description{.at = {400, 300}, .onTurn = answer}));
    struct Case {
        int page, total;
        std::vector<int> reachable;
        const char* line;
    };
    // A page holds ten entries: 10 fit on one, 11 need two and 21 need three. The last case stands
    // on page 2 of a list that has become empty, from where only page 1 can be reached.
    for (const Case& tried : {Case{0, 0, {}, "0/0"}, Case{1, 10, {}, "1/1"}, Case{1, 11, {2}, "1/2"},
                              Case{2, 21, {1, 3}, "2/3"}, Case{2, 0, {1}, "0/0"}}) {
        answers.clear();
        pager->show(tried.page, tried.total);
        // Both buttons are pressed in both states, but the expected pages come once, so a disabled
        // pager must report nothing.
        for (const bool enabled : {false, true}) {
            pager->setEnabled(enabled);
            press(Tag::listPages.previous);
            press(Tag::listPages.next);
        }
        EXPECT_EQ(answers, tried.reachable);
        EXPECT_TRUE(shows(tried.line));
    }
}

TEST_F(Pieces, AnEffectSoundsOnceAndReportsAtItsEnd) {
    ZvEffect* effect = platform.scene().addChild(make<ZvEffect>());
    effect->setCallbackFunc(answer);
    effect->setShowTag(-1);
    effect->ShowEff();
    // With the tag -1 the answer is 0, and it comes within the call, before any tick.
    EXPECT_THAT(answers, ElementsAre(0));

    effect->setShowTag(300);
    effect->ShowEff(5);
    platform.tick(6);
    EXPECT_THAT(platform.events, IsEmpty());
    // 6 + 93 makes 99 frames with the picture still there; the hundredth reports 300 and hides the
    // effect.
    platform.tick(93);
    EXPECT_EQ(effect->texture().name, "k05_04.png");
    platform.tick();
    EXPECT_THAT(answers, ElementsAre(0, 300));
    EXPECT_FALSE(effect->isVisible());

    effect->ShowEff(4000);
    platform.tick(10);
    EXPECT_THAT(platform.events, ElementsAre("effect ef11.mp3", "effect ef00.mp3"));
}

} // namespace
