/*
 * Steps an index through a list of candidates and redraws a face button to match. The constructor
 * reads ids and names from two texts of the data table and places the face, then the arrows beside
 * it. The arrows call toNextRole, which moves the index and has setRoleBtn renew portrait and
 * name; roleId reads the same index.
 */
#include "account/RolePicker.h"

#include "core/Format.h"
#include "core/StringUtil.h"
#include "core/Tables.h"
#include "model/RoleTable.h"

namespace {

constexpr float portraitWidth = 48;
constexpr Point arrowGap{2, 0};

} // namespace

RolePicker::RolePicker(Menu& menu, const Description& description)
    : m_aRoleIds(StringUtil::splitInts(ZvFunc::getDataEnv(description.rows), '-')),
      m_aRoleNames(StringUtil::split(ZvFunc::getDataEnv(description.names), '-')),
      m_portraitTag(description.portraitTag) {
    // Makes both lists equally long, so one index fits both: missing names become empty, surplus
    // ones are dropped.
    m_aRoleNames.resize(m_aRoleIds.size());
    m_pFace = addButton(menu, {.pictures = {"btn_empty9090p.png"},
                               .tag = description.faceTag,
                               .anchor = Anchor::top,
                               .at = description.top});
    m_pName = addLabel(
        *m_pFace,
        {.color = description.nameColor, .at = m_pFace->size().at({0.5f, 0.2f}), .tag = description.nameTag});
    // The arrows are placed by faceBox, so the face button must exist first.
    m_pBack = addButton(menu, {.pictures = buttonPictures("arrow_l"),
                               .tag = description.faceTag + 1,
                               .anchor = Anchor::right,
                               .at = faceBox().at(Anchor::left) - arrowGap,
                               .onPress = [this](int) { toNextRole(true); }});
    m_pForward = addButton(menu, {.pictures = buttonPictures("arrow_r"),
                                  .tag = description.faceTag + 2,
                                  .anchor = Anchor::left,
                                  .at = faceBox().at(Anchor::right) + arrowGap,
                                  .onPress = [this](int) { toNextRole(false); }});
    if (!m_aRoleIds.empty())
        setRoleBtn();
}

int RolePicker::roleId() const {
    return m_aRoleIds.empty() ? 0 : m_aRoleIds[m_nIndex];
}

// Name and portrait are children of the face and vanish with it.
void RolePicker::setVisible(bool visible) {
    for (MenuItem* button : {m_pFace, m_pBack, m_pForward})
        button->setVisible(visible);
}

void RolePicker::toNextRole(bool back) {
    const std::size_t count = m_aRoleIds.size();
    if (count == 0)
        return;
    // The index is unsigned, so a step back adds count - 1 instead of subtracting 1. With 5
    // candidates, back from 0 gives 4 and forward from 4 gives 0.
    m_nIndex = (m_nIndex + (back ? count - 1 : 1)) % count;
    setRoleBtn();
}

void RolePicker::setRoleBtn() {
    m_pFace->removeChildByTag(m_portraitTag);
    Sprite* portrait = addSprite(
        *m_pFace, {.picture = ZvFunc::format("se%02d.png", ZvFunc::getRoleRow(roleId()).values.picture()),
                   .at = {45, 55},
                   .depth = 2,
                   .tag = m_portraitTag});
    // Scales every portrait to a width of 48: one 96 wide gets 0.5. The lower bound of 1 prevents
    // a division by zero.
    portrait->setScale(portraitWidth / std::max(1.f, std::trunc(portrait->width())));
    m_pName->setText(m_aRoleNames[m_nIndex]);
}
