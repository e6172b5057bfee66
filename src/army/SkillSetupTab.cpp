/*
 * Lets the player put a skill or nothing into each of the role's slots and saves the choice on the
 * server. Two arrays carry the state: m_nSheFangOrg has the numbers last read or saved, m_nSheFang
 * those on show. The arrows change only the second. A save sends it, and when that has succeeded
 * it is copied over the first and into the role. After a failure the choice stays on show, so the
 * player can press save again.
 */
#include "army/SkillSetupTab.h"

#include "core/Format.h"
#include "core/TextUtil.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

namespace {

constexpr int fontSize = 21;
constexpr int statusSize = 20;
constexpr Size statusRoom{300, 48};
constexpr float indent = 85;
constexpr float gap = 5;
constexpr Color captionColor{255, 255, 0};
constexpr char skillSeparator = '-';
constexpr int firstCaptionTag = 7201;
constexpr int labelTagsPerSlot = 10;

} // namespace

// The order matters: the skills and the saved numbers must be read before the slots are filled,
// and the labels must exist before initSheFangToAllBtn() writes to them.
void SkillSetupTab::createSheFangUI() {
    m_aSkill = ZvSkill::ofKind(role().skillKind());
    readSheFangToArray();
    createSheFangBtn();
    initSheFangToAllBtn();
}

void SkillSetupTab::readSheFangToArray() {
    std::vector<int> numbers = StringUtil::splitInts(role().getSkillList(), skillSeparator);
    // Fills a short list up with 0, the empty slot, and cuts a long one, because the copy below
    // does not check the room in the target.
    numbers.resize(slotCount);
    std::ranges::copy(numbers, m_nSheFangOrg.begin());
}

void SkillSetupTab::createSheFangBtn() {
    m_pSheFangInfoLabel = addLabel(*this, {.anchor = Anchor::topLeft,
                                           .at = halfTop(25, -42),
                                           .box = {statusRoom.width, 0},
                                           .alignX = AlignX::left});
    m_pSheFangMenu = addMenu(*this, 0);
    addButton(*m_pSheFangMenu, {.pictures = buttonPictures("btn_shefang", "_"),
                                .tag = saveTag,
                                .anchor = Anchor::bottomLeft,
                                .at = {halfTop(indent, 0).x, m_panel.frame().bottom() + 15},
                                .caption = {{Text::save, fontSize, captionColor}},
                                .onPress = guard(&SkillSetupTab::saveSheFang)});
    for (int slot = 0; slot < slotCount; ++slot)
        addSlot(slot);
}

void SkillSetupTab::addSlot(int slot) {
    MenuItem* plate =
        addButton(*m_pSheFangMenu,
                  {.pictures = {"btn_shefang_p.png"}, .tag = firstSlotTag + slot, .anchor = Anchor::topLeft});
    plate->setPosition(halfTop(indent, -91) + gridOffset(*plate, slot, 1, {0, 3}));
    // Each slot has ten tags to itself: slot 2 gets 7221 for its caption and 7222 for the name of
    // its skill.
    const int captionTag = firstCaptionTag + slot * labelTagsPerSlot;
    // Slots count from 0 in the code and from 1 on the screen.
    addLabel(*plate, {.text = ZvFunc::format(Text::skillSetupSlot, slot + 1),
                      .size = fontSize,
                      .color = captionColor,
                      .anchor = Anchor::right,
                      .at = {-gap, plate->height() / 2},
                      .tag = captionTag});
    m_pSheFangLabel[slot] = addCaption(*plate, {.size = fontSize, .tag = captionTag + 1});

    // Sets an arrow to the right of `after` and returns it, so that the next one can be lined up
    // with it. Both kinds share one callback and differ in the step `by`.
    const auto addArrow = [&](const Node& after, const ButtonPictures& pictures, int firstTag, int by) {
        return addButton(*m_pSheFangMenu,
                         {.pictures = pictures,
                          .tag = firstTag + slot,
                          .anchor = Anchor::left,
                          .at = rightOf(after, gap),
                          .onPress = guard([this, slot, by] { buttonCallbackSheFangNext(slot, by); })});
    };
    const MenuItem* previous = addArrow(*plate, Buttons::previous, firstPreviousTag, -1);
    addArrow(*previous, Buttons::next, firstNextTag, 1);
}

void SkillSetupTab::initSheFangToAllBtn() {
    for (int slot = 0; slot < slotCount; ++slot)
        setSheFangToBtn(slot, m_nSheFangOrg[slot]);
}

void SkillSetupTab::setSheFangToBtn(int slot, int skillNumber) {
    // Skill numbers start at 1 and the list at 0, so number 3 is m_aSkill[2]. A number for which
    // no skill is found is kept as 0, and the slot is shown empty.
    const ZvSkill* skill = skillNumber > 0 ? recordAt(m_aSkill, skillNumber - 1) : nullptr;
    m_nSheFang[slot] = skill ? skillNumber : 0;
    m_pSheFangLabel[slot]->setText(skill ? skill->getName() : "");
}

/// The skills and the empty slot form a ring.
void SkillSetupTab::buttonCallbackSheFangNext(int slot, int by) {
    // One more than there are skills, for the empty slot with number 0.
    const int choices = static_cast<int>(m_aSkill.size()) + 1;
    showStatus(Text::skillSetupHint);
    // Adding choices keeps a step back from 0 above zero. With 6 skills there are 7 choices: 0 - 1
    // + 7 gives 6, the last skill, and from there 6 + 1 + 7 is 14, which gives 0 again.
    setSheFangToBtn(slot, (m_nSheFang[slot] + by + choices) % choices);
}

void SkillSetupTab::showStatus(Text status) {
    setTextToFit(*m_pSheFangInfoLabel, status, statusSize, statusRoom);
}

void SkillSetupTab::saveSheFang() {
    // An unchanged setup costs no request, and the player reads the same text as after a save.
    if (isSheFangChanged())
        getHttpSaveSheFang();
    else
        showStatus(Text::skillSetupSaved);
}

void SkillSetupTab::getHttpSaveSheFang() {
    showStatus(Text::loading);
    // Keeps the arrows off until the reply, so that m_nSheFang is still what was sent when
    // saveSheFangToArray() copies it. Both outcomes turn them on again through finishSaving().
    setSheFangMenuEnableZV(false);
    m_panel.send(
        {.name = "zv_save_sf",
         .path = Text::pathSkillSetup,
         .line = RequestLine::languageHead().add(role().roleId(), genSheFangSkillList()).addDeviceTail(),
         .onSuccess = hold(&SkillSetupTab::onHttpRequestCompletedSaveSheFang),
         .onFailed = hold([this] { finishSaving(Text::networkFailed); })});
}

void SkillSetupTab::onHttpRequestCompletedSaveSheFang() {
    saveSheFangToArray();
    finishSaving(Text::skillSetupSaved);
}

void SkillSetupTab::saveSheFangToArray() {
    m_nSheFangOrg = m_nSheFang;
    // Uses roleInArmy() and not role(), because storing into the record needs its present place in
    // the army's list.
    roleInArmy().setSkillList(genSheFangSkillList(), true);
}

void SkillSetupTab::finishSaving(Text status) {
    showStatus(status);
    setSheFangMenuEnableZV(true);
}

void SkillSetupTab::setSheFangMenuEnableZV(bool enabled) {
    m_panel.setMainMenuEnableZV(enabled);
    ZvFunc::setMenuChildrenEnable(m_pSheFangMenu, enabled);
}

std::string SkillSetupTab::genSheFangSkillList() const {
    // The reverse of readSheFangToArray(): the numbers in the order of the slots, with 0 for an
    // empty one. Slots holding 4, nothing and 2 give "4-0-2".
    return StringUtil::join(m_nSheFang, skillSeparator);
}
