/*
 * Gives each combatant that has a unit a button under one shared menu, placed by side and slot.
 * The constructor writes the texts it sets once, such as name and speed, and show() writes HP and
 * MP afresh each time before the menu appears. The two halves meet only through tags: a button
 * carries the tag of its combatant, and its labels carry that tag plus a Line number. So both must
 * derive tags from tagOf().
 */
#include "battle/InfoButtons.h"

#include "core/Anchors.h"
#include "core/Format.h"

using ZvFunc::format;

namespace {

constexpr int menuDepth = 17;
constexpr int overlap = 2;
constexpr int nameSize = 17;
constexpr int detailSize = nameSize - 3;

/// The labels of a button. Each one's tag is the button's plus this.
enum Line { name = 1, hp, mp, speed, luck, level };

// Steps of ten leave room for the six label tags between two buttons: the player in slot 3 has
// button 1030 and labels 1031 to 1036.
int tagOf(const Combatant& combatant) {
    return (combatant.side == Side::player ? 1000 : 2000) + 10 * combatant.slot;
}

// The label must already exist, since the lookup is dereferenced unchecked. describe() adds all
// six before anything is written.
void write(const MenuItem& button, Line line, const std::string& text) {
    Label& label = *button.childByTag<Label>(button.tag() + line);
    const float width = button.width() - 8;
    if (line == name)
        return setTextToFit(label, text, nameSize, {width, 0});
    // The other lines are as small as can be read, and may lose no digit or star. So a long one is narrowed.
    const float room = line == speed || line == luck ? width / 2 - 2 : width;
    label.setFontSize(detailSize);
    label.setText(text);
    // Only the width shrinks. A text 120 wide in a room of 100 is scaled by 100/120, while a
    // shorter one gets room/room, which is 1, and is never stretched.
    label.setScale({room / std::max(label.width(), room), 1});
}

// Adds the HP and MP labels without text, because show() fills them in with the values of the
// moment.
void describe(MenuItem& button, const RoleV2& unit) {
    const auto add = [&](Line line, Color ink, Point anchor, Point offset) {
        addLabel(button, {.color = ink,
                          .anchor = anchor,
                          .at = button.size().at(anchor) + offset,
                          .tag = button.tag() + line});
    };
    add(name, {255, 204, 0}, Anchor::top, {0, -22});
    add(hp, {255, 102, 51}, Anchor::centre, {0, -3});
    add(mp, {51, 255, 255}, Anchor::centre, {0, -18});
    add(speed, Ink::white, Anchor::bottomLeft, {5, 5});
    add(luck, Ink::white, Anchor::bottomRight, {-5, 5});
    add(level, Ink::white, Anchor::topLeft, {4, -5});
    write(button, name, unit.getName());
    write(button, speed, format(Text::speedShort, unit.getBattlePower(Stat::speed)));
    write(button, luck, format(Text::luckShort, unit.getBattlePower(Stat::luck)));
    write(button, level, unit.getLvKindName());
}

/// The front column is the inner one, and the back column stands half a button lower.
Point topLeftOf(const Combatant& combatant, Size button) {
    const bool front = isFront(combatant.slot);
    const float inset = front ? button.width - overlap : 0;
    // The remainder is taken first, so slots share a row when they differ by frontSlots. With a
    // button 90 high, row 1 drops by 88 in front and by 133 at the back.
    const float drop =
        combatant.slot % frontSlots * (button.height - overlap) + (front ? 0 : button.height / 2);
    return combatant.side == Side::player
               ? ZvFunc::leftTop() + Point{inset, -drop}.truncated()
               : ZvFunc::rightTop() + Point{-inset - button.width, -drop}.truncated();
}

} // namespace

InfoButtons::InfoButtons(Node& battle, const Team& team, const std::function<void(const Combatant&)>& onPress)
    : m_team(team), m_pMenu(addMenu(battle, menuDepth)) {
    m_pMenu->setVisible(false);
    for (const Combatant& combatant : team) {
        if (!combatant.unit)
            continue;
        // The callback keeps its own copy of onPress but refers to the combatant inside the team,
        // so it passes on that combatant's state at the time of the press.
        MenuItem* button =
            addButton(*m_pMenu, {.pictures = buttonPictures("btn_empty9090"),
                                 .tag = tagOf(combatant),
                                 .anchor = Anchor::topLeft,
                                 .onPress = [onPress, &combatant](int) { onPress(combatant); }});
        button->setPosition(topLeftOf(combatant, button->size()));
        describe(*button, *combatant.unit);
    }
}

void InfoButtons::show() {
    for (const Combatant& combatant : m_team) {
        // A combatant that had no unit at construction has no button. This test therefore also
        // guards the unit pointer used below.
        if (auto* button = m_pMenu->childByTag<MenuItem>(tagOf(combatant))) {
            button->setVisible(combatant.isAlive());
            write(*button, hp, format(Text::cardHp, combatant.unit->m_nCurHp, combatant.unit->m_nMaxHp));
            write(*button, mp, format(Text::cardMp, combatant.unit->m_nCurMp, combatant.unit->m_nMaxMp));
        }
    }
    m_pMenu->setVisible(true);
}
