/*
 * Lays out the quantity form from top to bottom and keeps it in step with the number in the edit
 * box. A cursor passes through the rows, and each one leaves it where the next begins. After that
 * the box is the only place that holds the number: the buttons change its text, and onTextChanged
 * leads to refresh, which sets the buttons and the total from it. Confirming goes through
 * objection, and the number is stored only if that finds nothing.
 */
#include "ui/ZvInputNum.h"

#include "core/Format.h"
#include "core/StringUtil.h"
#include "core/ZvEnv.h"
#include "model/BattleRules.h"

namespace {

constexpr int rowSize = 22;
constexpr float valueIndent = 55;
constexpr float rowGap = 10;
constexpr float descriptionHeight = 102; ///< four lines; more would push the last row into the buttons
constexpr float firstRowDrop = 50;       ///< from the top, below the title's band

/// An army has only one of the leaders and one of the keepers, so the others' faces would mislead.
bool mayBeInArmy(int picture) {
    constexpr int pictureOfRowZero = 100;
    if (picture <= pictureOfRowZero)
        return true;
    // Picture 103, for instance, is tested as row 3. A row for which Fu_isMainRole gives 0 passes;
    // another passes only if it equals the id stored for its kind of main role.
    const int row = picture - pictureOfRowZero;
    const int mainRole = ZvFunc::Fu_isMainRole(row);
    return mainRole == 0 || row == shZvEvn.getIntegerForKey(mainRole == leaderRoleId ? EnvKey::firstRoleId
                                                                                     : EnvKey::secondRoleId);
}

/// The bonus rows begin with a space, so that the pieces read "Atk +6, Speed +2" once they are joined with
/// commas. The list itself starts where the other values do.
std::string bonusesOf(const ZvEqu& offer) {
    return std::string(StringUtil::withoutSpacesAround(offer.getAblityPlusString()));
}

} // namespace

ZvInputNum::ZvInputNum() : Form("mg114.png") {}

void ZvInputNum::build() {
    const bool buying = m_nUseFlag == GoodsUse::buy;
    const bool equipment = m_nKindFlag == GoodsKind::equipment;
    buildForm(m_nTitleNo, buying ? Text::buy : Text::use);

    Point cursor = leftTop(15, -firstRowDrop);
    addRow(Text::goodsName, m_strGoodName, cursor);
    addRow(Text::about, equipment ? bonusesOf(m_equipment) : m_strGoodComment, cursor);
    addNumberRow(cursor);
    // When the goods are to be used, this row is hidden but still made: refresh writes to its
    // label without a null check, and the cursor moves on as if it were shown.
    m_pTotalLabel = addRow(Text::totalPrice, {}, cursor, buying);
    if (equipment)
        showWearers(*addRow(Text::canUse, {}, cursor));
    // Comes last because it needs the number box, both buttons and the total label.
    refresh();
}

/// Adds a caption and its value at the cursor, and moves the cursor below them.
Label* ZvInputNum::addRow(Text caption, const Wording& value, Point& cursor, bool visible) {
    LabelDescription label{.text = caption,
                           .size = rowSize,
                           .color = Ink::yellow,
                           .anchor = Anchor::topLeft,
                           .at = cursor,
                           .alignX = AlignX::left,
                           .depth = contentDepth,
                           .visible = visible};
    const float captionHeight = addLabel(*this, label)->height();

    label.color = Ink::green;
    label.at.x += valueIndent;
    // The rows start 15 from the left and the values 55 further in, so a width of 85 less than the
    // frame leaves 15 free on the right.
    label.box = {frame().size.width - 85, 0};
    Label* shown = addLabel(*this, label);
    setTextToFit(*shown, value, rowSize, {0, descriptionHeight});
    // The taller of the two labels sets the step: a caption of 26 beside a value of 60 moves the
    // cursor down by 70.
    cursor.y -= std::max(captionHeight, shown->height()) + rowGap;
    return shown;
}

void ZvInputNum::addNumberRow(Point& cursor) {
    const Point top = cursor;
    addRow(Text::quantity, {}, cursor);
    const auto after = [](const Node& node) { return node.boundingBox().at(Anchor::right) + Point{10, 0}; };

    // The cursor already lies one gap below the row, so the gap is added back to find the row's
    // middle. With the top at 200 and a height of 26 the cursor is at 164, and (200 + 164 + 10) /
    // 2 = 187.
    m_pBtnMinus = addButton(*m_pMenu, {.pictures = Buttons::previous,
                                       .tag = minusTag,
                                       .anchor = Anchor::left,
                                       .at = {top.x + valueIndent, (top.y + cursor.y + rowGap) / 2},
                                       .onPress = guard([this] { step(-1); })});
    m_pNumberBox = addEditBox(*this, {.size = {30, 30},
                                      .at = after(*m_pBtnMinus),
                                      .text = "1",
                                      .maxLength = 2,
                                      .mode = EditBox::Mode::numeric,
                                      .listener = this,
                                      .depth = contentDepth});
    // This goes through m_pNumberBox, which is null until the box is made, so an owner can allow
    // typing only after the form is built.
    setInputable(false);
    m_pBtnPlus = addButton(*m_pMenu, {.pictures = Buttons::next,
                                      .tag = plusTag,
                                      .anchor = Anchor::left,
                                      .at = after(*m_pNumberBox),
                                      .onPress = guard([this] { step(1); })});
}

void ZvInputNum::showWearers(Label& value) {
    if (m_equipment.getCanList() == anyoneMayWear) {
        setText(value, Text::canUseAll);
        return;
    }
    Point at = value.position();
    // A picture that is passed over leaves the position alone, so the faces stand without gaps.
    // The first face that would cross the value's right edge is taken away again and ends the row.
    for (const int picture : StringUtil::splitInts(m_equipment.getCanList(), '-')) {
        if (!mayBeInArmy(picture))
            continue;
        Sprite* face = addSpriteIfCached(*this, {.picture = ZvFunc::format("hd%03d01_01.png", picture),
                                                 .anchor = Anchor::topLeft,
                                                 .at = at,
                                                 .scale = 0.3f,
                                                 .depth = contentDepth});
        if (!face)
            continue;
        if (face->boundingBox().right() > value.boundingBox().right()) {
            face->removeFromParent();
            break;
        }
        at.x = face->boundingBox().right() + 5;
    }
    // The position moves only when a face stays, so an unchanged one means that none is shown.
    if (at == value.position())
        setText(value, Text::canUseNobody);
}

int ZvInputNum::number() const {
    return StringUtil::toInt(m_pNumberBox->text());
}

void ZvInputNum::step(int by) {
    // Steps stop at 1 and at the maximum, but a typed number may lie outside: with a maximum of
    // 20, a typed 50 can be stepped down to 49 and not up.
    if (by > 0 ? number() < m_nMaxNum : number() > 1)
        m_pNumberBox->setText(std::to_string(number() + by));
    onTextChanged();
}

void ZvInputNum::onTextChanged() {
    Form::onTextChanged();
    refresh();
}

void ZvInputNum::refresh() {
    // While the menu is disabled both buttons stay off, whatever the number is.
    const bool steps = m_bMenuEnabled && m_nMaxNum > 1;
    m_pBtnMinus->setEnabled(steps && number() != 1);
    m_pBtnPlus->setEnabled(steps && number() != m_nMaxNum);
    m_pTotalLabel->setText(
        ZvFunc::format(costsDiamonds() ? Text::kamiPrice : Text::coinAmount, totalPrice()));
}

void ZvInputNum::setMenuEnabled(bool enabled) {
    Form::setMenuEnabled(enabled);
    // Runs after the base class, so that the limits of the number have the last word on the two
    // buttons.
    refresh();
}

std::optional<Text> ZvInputNum::objection() const {
    // With a maximum of 0, the default, no number passes.
    if (number() < 1 || number() > m_nMaxNum)
        return Text::wrongQuantity;
    const int balance = shZvEvn.getIntegerForKey(costsDiamonds() ? EnvKey::diamonds : EnvKey::money);
    // A balance equal to the total is enough: three at 30 need 90, and 89 is refused. The total is
    // computed in 64 bits, so a high price does not overflow.
    if (m_nUseFlag == GoodsUse::buy && balance < totalPrice())
        return costsDiamonds() ? Text::notEnoughDiamonds : Text::notEnoughMoney;
    return std::nullopt;
}

void ZvInputNum::toOK() {
    if (const auto reason = objection()) {
        showStatus(*reason);
        return;
    }
    setMenuEnabled(false);
    ZvFunc::setGInt(Slot::buyQuantity, number());
    closeZv(Tag::done);
}
