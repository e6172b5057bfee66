/*
 * Creates the labels of a role's button once and then only rewrites them, while the head picture
 * is removed and added anew for each role. The labels are found by their tags, so init() must have
 * run before show() or clear(). Showing a role enables the button, and clearing it disables it.
 */
#include "army/RoleCard.h"

#include "core/Format.h"

namespace {

constexpr int headDepth = 2;
constexpr int textDepth = 3;
constexpr int nameSize = 18;
constexpr int numberSize = 15;
constexpr int dateSize = 13;
constexpr float margin = 5;

} // namespace

std::string headPicture(const RoleValues& role) {
    constexpr int veteranLevel = 299;
    // Picture 7 gives "hd0701_01.png" at level 298 and "hd0703_01.png" from level 299 on.
    return ZvFunc::format("hd%02d%02d_01.png", role.picture(), role.level() < veteranLevel ? 1 : 3);
}

RoleCard::RoleCard(TagHandler onPress) : MenuItemImage(buttonPictures("rolelongbtn"), std::move(onPress)) {}

void RoleCard::init() {
    const auto addPart = [this](Part part, Color color, Point anchor, Point at) {
        // The part doubles as the tag, by which label() finds it again.
        addLabel(*this, {.color = color, .anchor = anchor, .at = at, .depth = textDepth, .tag = part});
    };
    addPart(nameTag, {153, 255, 255}, Anchor::topLeft, {margin, height() - margin});
    addPart(levelTag, Ink::white, Anchor::bottomRight, {width() - 3, margin});
    addPart(hpTag, Ink::white, Anchor::bottomLeft, {margin, 20});
    addPart(mpTag, Ink::white, Anchor::bottomLeft, {margin, margin});
    addPart(dateTag, {204, 255, 153}, Anchor::bottomLeft, {margin, 45});
    setAnchor(Anchor::topLeft);
    setEnabled(false);
}

void RoleCard::show(const RoleValues& role, const std::string& name, const std::string& date, Gauge hp,
                    Gauge mp) {
    // Without this, the previous role's head would stay on the card beside the new one, under the
    // same tag.
    removeChildByTag(headTag);
    addSpriteIfCached(*this, {.picture = headPicture(role),
                              .anchor = Anchor::top,
                              .at = Point{width() / 2, height() - 28}.truncated(),
                              .scale = 0.55f,
                              .depth = headDepth,
                              .tag = headTag});

    const auto write = [this](Part part, const std::string& text, int size, float room) {
        // The room's height in font sizes: 28.8 points for the name at size 18.
        constexpr float oneLine = 1.6f;
        setTextToFit(label(part), text, size, {room, oneLine * size});
    };
    const float line = width() - 2 * margin;
    write(nameTag, name, nameSize, line);
    write(dateTag, ZvFunc::format(Text::joinedOn, date), dateSize, line);
    write(hpTag, ZvFunc::format("H%d/%d", hp.current, hp.maximum), numberSize, line);
    // The level and the MP share the last line.
    write(levelTag, ZvFunc::format(Text::level, role.level()), numberSize, line / 2);
    // Has to come after the level, whose drawn width is taken off the line. On a line of 90 with a
    // level 30 wide, the MP get 60.
    write(mpTag, ZvFunc::format("M%d/%d", mp.current, mp.maximum), numberSize,
          line - label(levelTag).width());
    setEnabled(true);
}

void RoleCard::clear() {
    removeChildByTag(headTag);
    // The labels are emptied and not removed, because show() expects to find them.
    for (const Part part : {nameTag, levelTag, hpTag, mpTag, dateTag})
        label(part).setText("");
    setEnabled(false);
}
