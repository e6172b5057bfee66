/*
 * Builds the sign-in panel in one pass from values already stored in the ZvFunc slots; no request
 * is sent here. The left half gets a grid of reward cells and the right half a scrolling message.
 * A slot changed later does not alter the labels. The cells are buttons without a press handler,
 * so the close key, in a menu of its own, is the one control that acts.
 */
#include "account/ZvSign.h"

#include "account/ScrollingText.h"
#include "core/StringUtil.h"
#include "core/TextUtil.h"

namespace {

constexpr int columns = 5;
constexpr int rewardSize = 16;
constexpr float rewardLift = 7;

// A code other than 1 or 2, zero included, gives the blue.
Color messageColor(int code) {
    constexpr int warning = 1, highlight = 2;
    return code == warning ? Ink::red : code == highlight ? Color{0, 255, 255} : Color{0, 102, 204};
}

} // namespace

ZvSign::ZvSign()
    : Panel({.picture = "mg112.png", .pictureDepth = 2, .keepsPicture = false, .takesKeys = false}) {}

void ZvSign::build() {
    createTtfMsg();
    showSignMsg();
    showSignPresent();
    createMenu();
}

void ZvSign::createTtfMsg() {
    for (const auto& [heading, at] : {std::pair{Text::signInRewardsHeading, leftTop(15, -15)},
                                      {Text::signInTodayHeading, centreTop(15, -15)}})
        addLabel(*this, {.text = heading, .size = 24, .anchor = Anchor::topLeft, .at = at, .depth = 3});
}

void ZvSign::showSignMsg() {
    // The view starts 15 right of the middle and is 20 narrower than half the panel, which leaves
    // 5 at the right edge.
    const Size view{std::trunc(frame().size.width / 2 - 20), std::trunc(frame().size.height - 105)};
    addChild(
        make<ScrollingText>(centreTop(15, -45), view, messageColor(ZvFunc::getGInt(Slot::signMsgColour))),
        ScrollingText::viewDepth)
        ->show(ZvFunc::replaceChar(ZvFunc::getGString(TextSlot::signMsg), '^', '\n'));
}

void ZvSign::showSignPresent() {
    Menu* grid = addMenu(*this, 7);
    int day = 0;
    for (const std::string& reward : StringUtil::split(ZvFunc::getGString(TextSlot::signRewards), '#')) {
        MenuItem* cell = addButton(
            *grid, {.pictures = {"btn6458.png"}, .tag = firstRewardTag + day, .anchor = Anchor::topLeft});
        cell->setPosition(leftTop(15, -42) + gridOffset(*cell, day, columns, {1, 1}));

        // The reward sits a little high, and leaves the corner below it to the tick.
        const Point middle = cell->size().at(Anchor::centre).truncated() + Point{0, rewardLift};
        // The height gives up the lift twice because the text is centred that much above the
        // middle. In a cell 60 high the centre is at 37 and the room is 46, so the text stays
        // between 14 and 60.
        const Size room{std::trunc(cell->width() * 11 / 12), cell->height() - 2 * rewardLift};
        setTextToFit(*addLabel(*cell, {.at = middle, .box = {room.width, 0}, .depth = 3, .tag = 9901}),
                     reward, rewardSize, room);
        // The count before the increment is compared: with 3 days signed, cells 0, 1 and 2 get a
        // tick. This is also the loop's one increment, so it must run for each cell, ticked or
        // not.
        if (day++ < ZvFunc::getGInt(Slot::signDays))
            addSprite(*cell, {.picture = "duihao.png",
                              .anchor = Anchor::bottomRight,
                              .at = cell->size().at(Anchor::bottomRight) + Point{-3, 3},
                              .scale = 0.42f,
                              .depth = 4,
                              .tag = 9909});
    }
}

void ZvSign::createMenu() {
    addButton(*addMenu(*this, 3), {.pictures = buttonPictures("btn_10045"),
                                   .tag = Tag::closed,
                                   .anchor = Anchor::bottomRight,
                                   .at = rightBottom(-15, 15),
                                   .caption = {{.text = Text::close, .size = 18}},
                                   .onPress = guard(&ZvSign::closeZv)});
}
