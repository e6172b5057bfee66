/*
 * Builds the panel for one role and decides which of its parts can be used at a given moment. The
 * owner sets the type and the role first, since build() reads both for the attributes, the
 * abilities, the buttons and the tabs. A tab change passes through setChangeBtnZV(), which updates
 * the buttons, shows at most one content and then informs the chosen tab. Pop-ups and the back key
 * share two flags, one for something lying over the panel and one for whether the key counts at
 * all.
 */
#include "army/ZvPropertyV2.h"

#include "army/AttributeRows.h"
#include "army/EquipmentTab.h"
#include "army/SkillSetupTab.h"
#include "army/SkillsTab.h"
#include "army/TalentsTab.h"
#include "army/ToolsTab.h"
#include "core/Format.h"
#include "core/Pictures.h"
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "model/PlayerV2.h"
#include "ui/Dialogs.h"

namespace {

using Tab = ZvPropertyV2::Tab;

namespace Depth {
constexpr int frame = 3;
constexpr int attributes = 4;
constexpr int content = 7;
constexpr int wazaComment = 12;
constexpr int deleteQuestion = 30;
} // namespace Depth

namespace WazaColumn {
constexpr int name = 1;
constexpr int comment = 2;
} // namespace WazaColumn

/// The pop-ups that the back key takes away.
constexpr int ownPopUpTag = 100;
constexpr int captionSize = 18;
constexpr int smallCaptionSize = 16;

struct TabButton {
    Tab tab;
    Text caption;
    int captionTag;
    int column;
};

// The intro and the skills share column 0. They do not collide on screen, because createTabBtn()
// hides the intro button.
constexpr TabButton tabButtons[] = {
    {Tab::intro, Text::about, 110, 0},
    {Tab::skills, Text::skillsTab, 111, 0},
    {Tab::equipment, Text::equipmentTab, 112, 1},
    {Tab::tools, Text::toolsTab, 111, 2},
    {Tab::talents, Text::talentsTab, 111, 3},
    {Tab::skillSetup, Text::skillSetupTab, 111, 4},
};

// Row 0 of the table is skipped: ability 0 has its texts in row 1.
const std::string& wazaText(int waza, int column) {
    return ZvFunc::getTable(Table::wazas).get(waza + 1, column);
}

// Levels below 1 read as not learnt. Higher ones pick one of nine rank texts that must stand in
// sequence: level 1 takes the first, level 9 the ninth, and level 12 is capped to the ninth as
// well.
CaptionDescription wazaRank(int level) {
    constexpr int topRank = 9;
    CaptionDescription rank{
        .text = Text::specialNotLearnt, .size = 17, .color = {255, 255, 153}, .offset = {0, -10}};
    if (level >= 1) {
        rank.text =
            ZvFunc::format(Text::specialLevel, Text::specialRankFirst + (std::min(level, topRank) - 1));
        rank.color = {102, 255, 255};
    }
    return rank;
}

} // namespace

ZvPropertyV2::ZvPropertyV2() : Panel({.picture = "mg002.png"}) {
    // Reset for each new panel, because the team list reads this value after the panel has closed
    // and must not find that of an earlier one.
    ZvFunc::setGInt(Slot::toolRestored, 0);
    ZvFunc::loadSheet(Sheet::equipment);
    ZvFunc::loadSheet(Sheet::tools);
}

void ZvPropertyV2::build() {
    showPlayerInfo();
    showPlayerWaza();
    // Creates m_pMenu, to which createTabBtn() adds its buttons, so it has to come first.
    createBtn();
    addHeading(Text::attributesHeading, Ink::yellow, leftTop(15, -15));
    addHeading(Text::specialsHeading, {102, 204, 255}, leftTop(15, -235));

    addTab<SkillsTab>(Tab::skills).createZhaoShi();
    // A panel for viewing gets the skills alone, under a plain heading. m_pTabBtn then stays
    // empty, which the loops over it allow for.
    if (type == Type::viewOnly) {
        addHeading(Text::skillsTab, Ink::yellow, centreTop(15, -15));
    } else {
        createTabBtn();
        addTab<ToolsTab>(Tab::tools).createToolList();
        addTab<EquipmentTab>(Tab::equipment).initZhuangBei();
        addTab<TalentsTab>(Tab::talents).createTianFu();
        addTab<SkillSetupTab>(Tab::skillSetup).createSheFangUI();
    }
    // Comes last, so that every tab added above is shown or hidden according to the first choice.
    setChangeBtnZV(Tab::skills);
}

// The panel owns the content as its child, while m_tabs keeps a plain pointer for switching.
template <class TabClass>
TabClass& ZvPropertyV2::addTab(Tab tab) {
    TabClass* content = addChild(make<TabClass>(*this), Depth::content);
    m_tabs[tab] = content;
    return *content;
}

void ZvPropertyV2::addHeading(Text heading, Color color, Point at) {
    addLabel(*this, {.text = heading,
                     .size = 22,
                     .color = color,
                     .anchor = Anchor::topLeft,
                     .at = at,
                     .depth = Depth::frame});
}

void ZvPropertyV2::showPlayerInfo() {
    m_attributes =
        addChild(make<AttributeRows>(role(), leftTop(0, 0), type == Type::fightingTeam), Depth::attributes);
}

void ZvPropertyV2::showPlayerWaza() {
    constexpr int columns = 4;
    constexpr Size gap{2, 2};
    m_pWazaMenu = addMenu(*this, Depth::content);
    // The number of the ability serves as button tag, as place in the grid and as key to its
    // texts. buttonCallback() gets it back as its argument.
    for (const Waza waza : allOf<Waza>) {
        const int number = static_cast<int>(waza);
        MenuItem* button = addButton(
            *m_pWazaMenu,
            {.pictures = {"btn75-45.png", "btn75-45p.png", "btn75-45p.png"},
             .tag = number,
             .anchor = Anchor::topLeft,
             .caption = {{.text = wazaText(number, WazaColumn::name), .size = 19, .offset = {0, 8}}},
             .onPress = guard(&ZvPropertyV2::buttonCallback)});
        button->setPosition(leftTop(15, -265) + gridOffset(*button, number, columns, gap));
        addCaption(*button, wazaRank(role().waza(waza)));
    }
}

void ZvPropertyV2::createBtn() {
    const bool viewOnly = type == Type::viewOnly;
    m_pMenu = addMenu(*this, Depth::frame);
    const MenuItem* close =
        addButton(*m_pMenu, {.tag = Tag::closed,
                             .anchor = Anchor::bottomRight,
                             .at = rightBottom(viewOnly ? -15 : -10, 15),
                             .caption = {{Text::close, viewOnly ? smallCaptionSize : captionSize}},
                             .onPress = guard(&Panel::closeZv)});
    if (viewOnly)
        return;
    const bool inReserve = type == Type::reserve;
    // Created even where it is invisible, because the dismiss button takes its position from it.
    const MenuItem* action = addButton(
        *m_pMenu,
        {.tag = Tag::done,
         .anchor = Anchor::bottomRight,
         .at = leftOf(*close, 1),
         .caption = {{inReserve ? Text::joinTeam : Text::leaveTeam, smallCaptionSize, {255, 255, 0}}},
         .onPress = guard(&Panel::closeZv),
         .visible = inReserve});
    // Offered only in the reserve, and there only for roles whose number is above keeperRoleId.
    addButton(*m_pMenu, {.tag = deleteTag,
                         .anchor = Anchor::bottomRight,
                         .at = leftOf(*action, 1),
                         .caption = {{Text::dismissRole, smallCaptionSize, {153, 255, 255}}},
                         .onPress = guard(&ZvPropertyV2::buttonCallbackDelete),
                         .visible = inReserve && role().roleId() > keeperRoleId});
}

void ZvPropertyV2::createTabBtn() {
    for (const auto& [tab, caption, captionTag, column] : tabButtons) {
        ChoiceButton* button =
            addChoice(*m_pMenu, Choices::tab,
                      {.tag = tagOf(tab),
                       .caption = {{.text = caption, .size = smallCaptionSize, .tag = captionTag}},
                       .onPress = guard([this, tab = tab] { setChangeBtnZV(tab); })});
        // Columns are one button width plus 5 apart, so column 2 lies 35 + 2 * (width + 5) from
        // the centre.
        button->setPosition(centreTop(35 + column * (button->width() + 5), -25));
        m_pTabBtn[tab] = button;
    }
    m_pTabBtn[Tab::intro]->setVisible(false);
    m_pTabBtn[Tab::skillSetup]->setVisible(type == Type::fightingTeam &&
                                           ZvFunc::G_nFmMode == PlayMode::watch);
}

// Equipment depends on a global switch and tools on the fighting team. The other tabs are always
// offered here, even if their button is hidden.
bool ZvPropertyV2::isOffered(Tab tab) const {
    if (tab == Tab::equipment)
        return ZvFunc::getGInt(Slot::equipTabOn) != 0;
    return tab != Tab::tools || type == Type::fightingTeam;
}

void ZvPropertyV2::setChangeBtnZV(Tab tab) {
    // Set first, because setChangeBtnEnableZV() reads it.
    m_nTabNow = tab;
    setChangeBtnEnableZV();
    // A chosen tab that is not offered shows no content at all.
    for (const auto& [each, content] : m_tabs)
        content->setVisible(each == tab && isOffered(tab));
    // The intro has a button but no content. Without this check the lookup would insert a null
    // pointer and call through it.
    if (m_tabs.contains(tab))
        m_tabs[tab]->onChosen();
}

void ZvPropertyV2::setChangeBtnEnableZV() {
    // The chosen tab cannot be pressed again, but it is lit, where a tab that is not offered is grey.
    choose(*m_pMenu, tagOf(m_nTabNow));
    for (const auto& [tab, button] : m_pTabBtn)
        button->setEnabled(tab != m_nTabNow && isOffered(tab));
}

void ZvPropertyV2::setMainMenuEnableZV(bool enabled) {
    // This switches the buttons as a group. When enabling, the tab rules must follow, or the
    // chosen tab and those not offered could be pressed too.
    ZvFunc::setMenuChildrenEnable(m_pMenu, enabled);
    if (enabled)
        setChangeBtnEnableZV();
}

void ZvPropertyV2::setWazaMenuEnableZV(bool enabled) {
    ZvFunc::setMenuChildrenEnable(m_pWazaMenu, enabled);
}

void ZvPropertyV2::setMenuEnabled(bool enabled) {
    setMainMenuEnableZV(enabled);
    setWazaMenuEnableZV(enabled);
    Panel::setMenuEnabled(enabled);
}

void ZvPropertyV2::buttonCallback(int waza) {
    // Makes the next back key remove the description instead of closing the panel. Answering the
    // dialog clears the flag as well.
    m_bPopShowing = true;
    showDialog(*this, {.text = wazaText(waza, WazaColumn::comment),
                       .depth = Depth::wazaComment,
                       .tag = ownPopUpTag,
                       .onAnswer = guard([this] { m_bPopShowing = false; })});
}

void ZvPropertyV2::buttonCallbackDelete() {
    m_bPopShowing = true;
    setMenuEnabled(false);
    // In watch mode nobody can be dismissed, so the player gets a refusal in place of the
    // question.
    if (ZvFunc::G_nFmMode == PlayMode::watch) {
        showRefusal(*this, Text::dismissNeedsCampaign, guard(&ZvPropertyV2::popCallbackDelete));
        return;
    }
    // The question has to be answered with one of its buttons, as the back key is ignored until
    // then.
    m_bKeyEnabled = false;
    showDialog(*this, {.text = Text::askDismissRole,
                       .fontSize = 25,
                       .buttons = {{Text::ok, Tag::followUp}, {Text::cancel, Answer::no}},
                       .depth = Depth::deleteQuestion,
                       .tag = ownPopUpTag,
                       .onAnswer = guard(&ZvPropertyV2::popCallbackDelete)});
}

void ZvPropertyV2::popCallbackDelete(int answer) {
    // The owner carries out the deletion, so the panel closes with the same tag and leaves its
    // menus disabled. Any other answer gives the key and the menus back.
    if (answer == Tag::followUp) {
        closeZv(answer);
        return;
    }
    m_bKeyEnabled = true;
    m_bPopShowing = false;
    setMenuEnabled(true);
}

void ZvPropertyV2::backKeyPressed() {
    // Checked before the pop-up flag, since the deletion question sets both and must not be
    // removed by the key.
    if (!m_bKeyEnabled)
        return;
    if (m_bPopShowing) {
        removeChildByTag(ownPopUpTag);
        m_bPopShowing = false;
    } else {
        closeZv(Tag::closed);
    }
}
