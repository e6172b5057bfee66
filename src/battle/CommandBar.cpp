/*
 * Builds the battle's skill and command buttons once and afterwards only refreshes them for
 * whichever fighter is shown. The constructor makes all nodes and leaves them hidden; show then
 * stores the fighter and redraws through setSkillToBtn. The page number lives in the fighter, not
 * in the bar, so each fighter keeps its own page while another is on display. A press on a skill
 * button writes the choice into the fighter before the owner's handler runs. The fighter is held
 * by a bare pointer that stays null until the first show, so nothing that reads skills or pages
 * may run earlier, and the fighter must outlive its display.
 */
#include "battle/CommandBar.h"

#include "army/SkillLook.h"
#include "core/Anchors.h"
#include "core/Format.h"
#include "core/Pictures.h"
#include "model/Army.h"

namespace {

// The lift is added to all three depths alike, so their order holds: a lift of 2 gives 7, 9 and
// 11.
constexpr int stripDepth = 5;
constexpr int skillMenuDepth = 7;
constexpr int mainMenuDepth = 9;
constexpr int stripTag = 9999;

namespace CommandTag {
constexpr int topRight = 501;
constexpr int change = 502;
constexpr int page = 503;
// Three buttons share this tag, so it does not identify any one of them.
constexpr int other = 504;
constexpr int pageCaption = 5031;
} // namespace CommandTag

/// The labels of a skill button. Each one's tag is this plus ten times the button's.
enum class Line { name = 101, summary, power, comment, level, uses };

constexpr int nameSize = 23;
constexpr int detailSize = nameSize - 7;
constexpr Color powerInk{255, 204, 204};

// The step of ten leaves room for the six lines: button 3 has its name at 131 and its uses at 136,
// while button 4 starts at 141. More than ten lines would run into the next button's tags.
int tagOf(const MenuItem& button, Line line) {
    return static_cast<int>(line) + 10 * button.tag();
}

// The result is dereferenced unchecked, so addSkillLabels must have run for this button, and its
// tag must not have changed since.
Label& labelOf(const MenuItem& button, Line line) {
    return *button.childByTag<Label>(tagOf(button, line));
}

// The labels are made without text; describeSkill finds them again by tag and fills them in. The
// button needs its final tag before this call.
void addSkillLabels(MenuItem& button) {
    const auto add = [&](Line line, Color color, Point anchor, Point at) {
        addLabel(button, {.color = color, .anchor = anchor, .at = at, .tag = tagOf(button, line)});
    };
    const Size size = button.size();
    const Point middle = size.at(Anchor::centre);
    add(Line::name, {255, 255, 0}, Anchor::centre, middle + Point{0, 18});
    add(Line::summary, Ink::white, Anchor::top, middle + Point{0, 3});
    add(Line::power, powerInk, Anchor::top, middle + Point{0, -15});
    add(Line::comment, {255, 204, 102}, Anchor::top, middle + Point{0, -33});
    add(Line::level, {255, 255, 204}, Anchor::topLeft, size.at(Anchor::topLeft) + Point{4, -4});
    add(Line::uses, {51, 255, 153}, Anchor::topRight, size.at(Anchor::topRight) + Point{-4, -4});
}

// Elements count from 1, so element 1 takes the first wording and element 3 the one two places on.
// Zero or a number beyond the last element yields a default Wording instead of a neighbouring
// text.
Wording elementName(int element) {
    return element >= 1 && element <= ZvFunc::elementCount ? Text::kindFirst + (element - 1) : Wording();
}

} // namespace

// The depths read the lift from the member, because the parameter has already been moved from.
// That relies on m_description being declared before the node pointers in the class.
CommandBar::CommandBar(Node& battle, Description description)
    : m_description(std::move(description)),
      m_pStrip(battle.addChild(make<Sprite>(ZvFunc::getImageFromFile("mg007.png")),
                               stripDepth + m_description.lift)),
      m_pMenuButton(addMenu(battle, skillMenuDepth + m_description.lift)),
      m_pMainMenu(addMenu(battle, mainMenuDepth + m_description.lift)) {
    m_pStrip->setTag(stripTag);
    m_pStrip->setAnchor(Anchor::bottomLeft);
    m_pStrip->setPosition(ZvFunc::leftBottomDesion());
    createMenu();
    createBtn();
    // Hiding works without a fighter, since it touches only the three top nodes.
    hide();
}

void CommandBar::createMenu() {
    constexpr int left = -86, right = -34;
    constexpr int top = 90, middle = 59, bottom = 28;
    const auto add = [&](const Command& command, int tag, Point offset, Color ink) {
        MenuItem* button = addButton(*m_pMainMenu, {.pictures = buttonPictures("btn5432"),
                                                    .tag = tag,
                                                    .at = ZvFunc::rightBottomDesion() + offset,
                                                    .onPress = command.onPress,
                                                    .enabled = command.onPress != nullptr});
        addLabel(*button, {.text = command.caption, .color = ink, .at = {27, 15}});
        return button;
    };
    const Command page{Text::nextSkillPage, [this](int) { menuCallback3(); }};
    add(m_description.topRight, CommandTag::topRight, {right, top}, {102, 255, 255});
    add({Text::changeFighter, m_description.onChange}, CommandTag::change, {left, bottom}, {153, 255, 153});
    // This button is kept because setSkillToBtn switches it on and off with the number of pages.
    m_pPageButton = add(page, CommandTag::page, {left, middle}, Ink::white);
    add({Text::persuade, m_description.onPersuade}, CommandTag::other, {right, middle}, Ink::yellow);
    add({Text::flee, m_description.onFlee}, CommandTag::other, {right, bottom}, {204, 204, 255});
    add(m_description.topLeft, CommandTag::other, {left, top}, {255, 204, 204});

    // With nothing to turn to, only its caption is greyed.
    static_cast<engine::MenuItemImage*>(m_pPageButton)->setPictures({"btn5432.png", "btn5432p.png"});
    captionOf(*m_pPageButton).setTag(CommandTag::pageCaption);
}

void CommandBar::createBtn() {
    constexpr int gap = 4;
    // The index is worked out at the press, not at creation, so one button serves every page: tag
    // 2 means skill 2 on page 1 and skill 7 on page 2.
    const auto choose = [this](int tag) {
        m_pFighter->m_nSkillSel = skillIndex(tag);
        m_description.onSkill();
    };
    Point corner = ZvFunc::leftBottomDesion() + Point{7, 7};
    for (int tag = 0; tag < skillsAPage; ++tag) {
        MenuItem* button = addButton(*m_pMenuButton,
                                     {.pictures = buttonPictures("btnskill"), .tag = tag, .onPress = choose});
        // Truncating keeps centres and steps whole: a width of 101 gives a half of 50, and the
        // next corner lies 104 further right.
        const Point half = button->size().at(Anchor::centre).truncated();
        button->setPosition(corner + half);
        corner.x += 2 * half.x + gap;
        addSkillLabels(*button);
    }
}

void CommandBar::show(Combatant& fighter) {
    // This comes first, as pageCount and skillIndex below read the skills and page through this
    // pointer.
    m_pFighter = &fighter;
    // A level-up can leave fewer skills than before, and with one page there is no turning back to it.
    if (fighter.m_nSkillPage == Combatant::lastPage || pageCount() == 1)
        fighter.m_nSkillPage = pageCount();
    setSkillToBtn();
    setVisible(true);
}

void CommandBar::setVisible(bool visible) {
    m_pStrip->setVisible(visible);
    m_pMenuButton->setVisible(visible);
    m_pMainMenu->setVisible(visible);
}

// Rounds up, so that a partly filled page counts: 5 skills give 9 / 5 = 1 page, and 6 give 10 / 5
// = 2.
int CommandBar::pageCount() const {
    return (static_cast<int>(m_pFighter->m_aSkills.size()) + skillsAPage - 1) / skillsAPage;
}

// Pages count from 1 and buttons from 0, so button 3 on page 2 is skill 8.
int CommandBar::skillIndex(int button) const {
    return (m_pFighter->m_nSkillPage - 1) * skillsAPage + button;
}

void CommandBar::menuCallback3() {
    // A reference, so the turn is stored in the fighter itself.
    int& page = m_pFighter->m_nSkillPage;
    page = page < pageCount() ? page + 1 : 1;
    setSkillToBtn();
}

void CommandBar::setSkillToBtn() {
    for (MenuItem* button : m_pMenuButton->items()) {
        const int index = skillIndex(button->tag());
        // With 7 skills, page 2 fills its first two buttons with skills 5 and 6 and hides the
        // other three.
        const bool filled = index < std::ssize(m_pFighter->m_aSkills);
        button->setVisible(filled);
        // The test of filled must stand first, as it keeps the index within the list. The state
        // has to be set before describeSkill, which reads it to choose the colour of the power.
        button->setEnabled(filled && m_pFighter->m_aSkills[index].m_nMpCost <= m_pFighter->unit->m_nCurMp);
        if (filled)
            describeSkill(*button, index);
    }
    m_pPageButton->setEnabled(pageCount() > 1);
    captionOf(*m_pPageButton).setColor(m_pPageButton->isEnabled() ? Ink::white : Ink::grey);
}

void CommandBar::describeSkill(MenuItem& button, int index) {
    using ZvFunc::format;
    const ZvSkill& skill = m_pFighter->m_aSkills[index];
    const RoleV2& unit = *m_pFighter->unit;
    const SkillLook type = lookOfSkillType(skill.m_nSkillType);
    const auto write = [&](Line line, const std::string& text) {
        setTextToFit(labelOf(button, line), text, line == Line::name ? nameSize : detailSize,
                     {button.width() - 6, 0});
    };
    write(Line::name, skill.getName());
    write(Line::summary,
          format(Text::skillSummary, elementName(skill.m_nElement).text, type.name, skill.m_nMpCost));
    write(Line::power, format(Text::skillPower, skill.m_nPower));
    write(Line::comment, skill.getComment());
    // Level and uses are looked up by the place in the fighter's whole list, not by the button's
    // place on the page.
    write(Line::level, format(Text::skillLevel, unit.getSkillLv(index)));
    write(Line::uses, format(Text::skillUses, unit.getSkillCount(index)));
    // Both colours are set on every call, because the button may still wear those of the skill it
    // showed before.
    labelOf(button, Line::summary).setColor(type.ink);
    labelOf(button, Line::power)
        .setColor(m_description.warnsInRed && !button.isEnabled() ? Ink::red : powerInk);
}
