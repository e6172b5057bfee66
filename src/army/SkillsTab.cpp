/*
 * Shows every skill of the role's kind on one fixed set of cards, a page at a time. The skill list
 * is taken once, while the tab is built, and paging only chooses which stretch of it the cards
 * show. The cards themselves are made once, and a turn of the page replaces just their labels.
 */
#include "army/SkillsTab.h"

#include "army/SkillLook.h"
#include "core/Format.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

namespace {

constexpr int fontSize = 23;
constexpr int detailSize = fontSize - 6;
constexpr float margin = 4;
constexpr int firstLabelTag = 101;
// A card's five labels take consecutive tags inside its own block of ten: 101 to 105 on the first
// card, 111 to 115 on the second.
constexpr int labelTagsPerCard = 10;

void fillCard(MenuItem& card, const ZvSkill& skill, int tag) {
    const Point middle = card.size().at(Anchor::centre);
    const auto addLine = [&](const std::string& text, int size, Color color, Point anchor, Point at) {
        Label* line = addLabel(card, {.color = color, .anchor = anchor, .at = at, .tag = tag++});
        setTextToFit(*line, text, size, {card.width() - 2 * margin, 0});
    };
    const SkillLook type = lookOfSkillType(skill.m_nSkillType);
    // Elements count from 1, so element 1 is `kindFirst` itself.
    const Text element = Text::kindFirst + (skill.m_nElement - 1);

    addLine(skill.getName(), fontSize + 3, {255, 255, 0}, Anchor::centre, middle + Point{0, 25});
    addLine(ZvFunc::format(Text::skillSummary, element, type.name, skill.m_nMpCost), detailSize, type.ink,
            Anchor::top, middle + Point{0, 5});
    addLine(ZvFunc::format(Text::skillPower, skill.m_nPower), detailSize, {255, 204, 204}, Anchor::top,
            middle - Point{0, 16});
    addLine(skill.getComment(), detailSize, {255, 204, 102}, Anchor::top, middle - Point{0, 40});
    addLine(ZvFunc::format(Text::skillFromLevel, skill.m_nMinLevel), detailSize - 1, {255, 255, 204},
            Anchor::topLeft, {margin, card.height() - margin});
}

} // namespace

void SkillsTab::createZhaoShi() {
    m_aSkill = ZvSkill::ofKind(role().skillKind());
    createZhaoShiBtn();
    // Needs the menu and the pager, so it comes after they have been made.
    setSkillToBtn(1);
}

void SkillsTab::createZhaoShiBtn() {
    m_pSkillMenu = addMenu(*this, 0);
    for (int i = 0; i < cardsPerPage; ++i)
        addCard(*m_pSkillMenu, i, {.pictures = {"btntool.png"}, .tag = firstCardTag + i, .enabled = false});
    m_pager = addPager(fontSize, guard(&SkillsTab::setSkillToBtn));
}

void SkillsTab::setSkillToBtn(int page) {
    for (MenuItem* card : m_pSkillMenu->items()) {
        const int place = card->tag() - firstCardTag;
        // Pages count from 1: on page 3 the card at place 0 takes the skill at index 2 *
        // cardsPerPage. A null result leaves the card blank and hidden.
        const ZvSkill* skill = recordAt(m_aSkill, (page - 1) * cardsPerPage + place);
        card->removeAllChildren();
        card->setVisible(skill != nullptr);
        if (skill)
            fillCard(*card, *skill, firstLabelTag + place * labelTagsPerCard);
    }
    m_pager->show(page, static_cast<int>(m_aSkill.size()));
}
