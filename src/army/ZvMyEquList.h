// The equipment chooser: for one slot of one role, the army's items of that kind. The player picks one or
// none, and can level the chosen item up with ore. It syncs the army's equipment as soon as it has unfolded.
//
// It reports Tag::closed or levelledTag when the player leaves, changedTag plus the item's number once the
// server has changed the slot, and Tag::failed if the sync fails. The back key closes it even while a request
// is out; a change or a level-up that the server then accepts is booked all the same, and reported a second
// time.
//
// ZvMyEquList.cpp holds the choosing, ChooserLayout.cpp the looks, and ChooserExchanges.cpp the requests.
#pragma once

#include "army/EquipmentRules.h"
#include "ui/Dialogs.h"
#include "ui/Pager.h"
#include "ui/Panel.h"
#include "ui/StatusLine.h"

class ZvMyEquList : public Panel {
public:
    static constexpr int levelledTag = 19;
    static constexpr int changedTag = 1000;

    enum ButtonTag {
        adviceTag = 4,
        saveTag = 5,
        usableTag = 6,
        showAllTag = 7,
        takeOffTag = 8,
        levelUpTag = 10,
        firstRowTag = 6000,
    };

    explicit ZvMyEquList(EquipmentSlot slot);

private:
    static constexpr int m_nRowsPerPage = 5;

    // ChooserLayout.cpp
    void build() override;
    void createTTF();
    void createBtn();
    void createEquList();
    void showStatus(const Wording& status);
    void setShowingEqu();
    void setEquPlusData(const ZvEquData* item);
    void setEquList(int page);

    // ZvMyEquList.cpp
    void getUsefulList();
    void setFilter(bool usableOnly);
    void buttonPlayerList1Callback(int rowTag);
    void choose(int eaid);
    /// Takes the chosen item off.
    void clearShowingEqu() { choose(0); }
    void setMenuEnabled(bool enabled) override;
    void setSpecialBtnEnable();
    void getLvUpEquInfo();
    void showLvupMsg();
    void popButtonCallback(int answer);
    PopMsgLayer* showMessage(Dialog dialog);
    void doSave();
    void zvExit();
    void backKeyPressed() override { zvExit(); }

    // ChooserExchanges.cpp
    void actionFinished() override { getHttpEquSync(); }
    Request prepare(Request request);
    void resume(const Wording& status);
    void getHttpEquSync();
    void onHttpRequestCompletedEquSync();
    void getHttpEquChange();
    void onHttpRequestCompletedEquChange();
    void getHttpEquLvUpInfo();
    void onHttpRequestCompletedEquLvUpInfo(const ReplyLine& reply);
    void getHttpEquLvUp();
    void onHttpRequestCompletedEquLvUp(const ReplyLine& reply);
    void getHttpMsg();
    void onHttpRequestCompletedMsg(const ReplyLine& reply);
    void showAdvice(const Wording& advice);

    const EquipmentSlot m_slot; ///< as it was on opening
    int m_nCurEaid;             ///< the chosen item; 0 for none
    std::vector<ZvEquIndex> m_aEquIndex;
    bool m_nFilter = false;
    bool m_bPopOpen = false; ///< a message waits for its answer, so the back key does nothing
    bool m_bLvUpDone = false;
    LevelUpNeeds m_needs; ///< of the chosen item

    Menu* m_pMenu = nullptr;
    Menu* m_pRowMenu = nullptr;
    Pager* m_pager = nullptr;
    MenuItem* m_pChosenCard = nullptr;
    StatusLine* m_pStatusLabel = nullptr;
    std::vector<Label*> m_valueLabels;
};
