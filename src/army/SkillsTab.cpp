#include "army/SkillsTab.h"

#include "core/Format.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

namespace {

constexpr int fontSize = 23;
constexpr int detailSize = fontSize - 6;
constexpr float margin = 4;
constexpr int firstLabelTag = 101;
constexpr int labelTagsPerCard = 10;

struct Manner {
    Text name;
    Color color;
};

Manner mannerOf(const ZvSkill& skill) {
    enum { melee = 1, ranged = 2, magic = 3, sparing = 6 };
    constexpr Color green{153, 255, 153};
    switch (skill.m_nSkillType) {
    case melee:
    case sparing: return {Text::skillTypeMelee, Ink::white};
    case ranged: return {Text::skillTypeRanged, {102, 255, 255}};
    case magic: return {Text::skillTypeMagic, green};
    default: return {Text::skillTypeTrick, green};
    }
}

void fillCard(MenuItem& card, const ZvSkill& skill, int tag) {
    const Point middle = card.size().at(Anchor::centre);
    const auto addLine = [&](const std::string& text, int size, Color color, Point anchor, Point at) {
        Label* line = addLabel(card, {.color = color, .anchor = anchor, .at = at, .tag = tag++});
        setTextToFit(*line, text, size, {card.width() - 2 * margin, 0});
    };
    const Manner manner = mannerOf(skill);
    const Text element = Text::kindFirst + (skill.m_nElement - 1);

    addLine(skill.getName(), fontSize + 3, {255, 255, 0}, Anchor::centre, middle + Point{0, 25});
    addLine(ZvFunc::format(Text::skillSummary, element, manner.name, skill.m_nMpCost), detailSize,
            manner.color, Anchor::top, middle + Point{0, 5});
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
        const ZvSkill* skill = recordAt(m_aSkill, (page - 1) * cardsPerPage + place);
        card->removeAllChildren();
        card->setVisible(skill != nullptr);
        if (skill)
            fillCard(*card, *skill, firstLabelTag + place * labelTagsPerCard);
    }
    m_pager->show(page, static_cast<int>(m_aSkill.size()));
}
