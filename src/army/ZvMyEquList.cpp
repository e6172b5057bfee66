// Choosing in the equipment chooser: all that happens without the server.
#include "army/ZvMyEquList.h"

#include "core/Pictures.h"
#include "core/TextUtil.h"
#include "model/Lists.h"

using UseState = ZvEquIndex::UseState;

ZvMyEquList::ZvMyEquList(EquipmentSlot slot)
    : Panel({.picture = "mg110.png"}), m_slot(slot), m_nCurEaid(slot.m_nOldEaid) {
    ZvFunc::loadSheet(Sheet::equipment);
}

// Starts again at page 1, because the filter changes which items are listed and how many.
void ZvMyEquList::getUsefulList() {
    m_aEquIndex = listItemsFor(m_slot, m_nCurEaid, m_nFilter);
    setEquList(1);
}

void ZvMyEquList::setFilter(bool usableOnly) {
    m_nFilter = usableOnly;
    ::choose(*m_pMenu, usableOnly ? usableTag : showAllTag);
    getUsefulList();
}

// Turns a row into a position in the whole list. On page 2 the row with tag 6003 gives (2 - 1) * 5
// + 6003 - 6000 = 8.
void ZvMyEquList::buttonPlayerList1Callback(int rowTag) {
    if (const ZvEquIndex* row =
            recordAt(m_aEquIndex, (m_pager->page() - 1) * m_nRowsPerPage + rowTag - firstRowTag))
        choose(row->m_nEaid);
}

/// An item that the army does not own is no choice.
void ZvMyEquList::choose(int eaid) {
    m_nCurEaid = OwnedItem::find(eaid) ? eaid : 0;
    // The needs belong to the item chosen before. Kept, they would let getLvUpEquInfo() show them
    // for the new item instead of asking the server.
    m_needs = {};
    // Moves the mark of this role to the chosen row without building the list anew. Rows in any
    // other state keep it.
    for (ZvEquIndex& row : m_aEquIndex) {
        if (row.m_nEaid == m_nCurEaid)
            row.m_nUseState = UseState::wornByThisRole;
        else if (row.m_nUseState == UseState::wornByThisRole)
            row.m_nUseState = UseState::free;
    }
    setShowingEqu();
    setEquList(m_pager->page());
}

void ZvMyEquList::setMenuEnabled(bool enabled) {
    Panel::setMenuEnabled(enabled);
    m_pRowMenu->setEnabled(enabled);
    m_pager->setEnabled(enabled);
    // This switches the buttons as a group, so setSpecialBtnEnable() has to run afterwards to turn
    // off those that do not apply.
    ZvFunc::setMenuChildrenEnable(m_pMenu, enabled);
    setSpecialBtnEnable();
}

void ZvMyEquList::setSpecialBtnEnable() {
    // Keeps a new choice from switching single buttons on while the menu as a whole is off.
    if (!m_bMenuEnabled)
        return;
    const auto enable = [this](int tag, bool enabled) {
        m_pMenu->childByTag<MenuItem>(tag)->setEnabled(enabled);
    };
    // The button of the filter in force is off, so only the other view can be asked for.
    enable(showAllTag, m_nFilter);
    enable(usableTag, !m_nFilter);
    enable(takeOffTag, m_nCurEaid != 0);
    enable(levelUpTag, m_nCurEaid != 0);
    m_pChosenCard->setEnabled(m_nCurEaid != 0);
}

void ZvMyEquList::getLvUpEquInfo() {
    // A positive need means that the answer for this item is already here, and no second request
    // is made.
    if (m_needs.m_nLvupNeedExp > 0)
        showLvupMsg();
    else
        getHttpEquLvUpInfo();
}

void ZvMyEquList::showLvupMsg() {
    constexpr int depth = 255;
    const auto item = OwnedItem::find(m_nCurEaid);
    // The item may be gone by now. The choice is then emptied and the menu given back, as no
    // dialog will do it.
    if (!item) {
        clearShowingEqu();
        setMenuEnabled(true);
        return;
    }
    Dialog dialog{.text = m_needs.message(item->data),
                  .depth = depth,
                  .onAnswer = guard(&ZvMyEquList::popButtonCallback)};
    // Yes is offered only if the item meets the needs, and only that answer starts the level-up.
    if (m_needs.areMetBy(item->data))
        dialog.buttons = {{Text::yes, Answer::yes}, {Text::no, Answer::no}};
    // Blocks zvExit() until popButtonCallback() clears it.
    m_bPopOpen = true;
    showMessage(std::move(dialog));
}

void ZvMyEquList::popButtonCallback(int answer) {
    m_bPopOpen = false;
    if (answer == Answer::yes)
        getHttpEquLvUp();
    else
        setMenuEnabled(true);
}

PopMsgLayer* ZvMyEquList::showMessage(Dialog dialog) {
    showStatus({});
    dialog.picture = PopUpPicture::big;
    dialog.color = {51, 102, 153};
    return showDialog(*this, dialog);
}

void ZvMyEquList::doSave() {
    // An unchanged choice leaves without a request.
    if (m_nCurEaid == m_slot.m_nOldEaid)
        zvExit();
    else
        getHttpEquChange();
}

void ZvMyEquList::zvExit() {
    if (!m_bPopOpen)
        closeZv(m_bLvUpDone ? levelledTag : Tag::closed);
}
