// The skill set-up tab of the property panel: the eight skills, in order, with which a role defends the camp
// when another army attacks. Edits last as long as the panel, and reach the role once the server has saved
// them.
#pragma once

#include "army/PropertyTab.h"
#include "model/ZvSkill.h"

#include <array>

class SkillSetupTab : public PropertyTab {
public:
    static constexpr int slotCount = 8;
    static constexpr int saveTag = 7000;
    // Each of these is followed by the tags of the other slots.
    static constexpr int firstSlotTag = 7001;
    static constexpr int firstNextTag = 7501;
    static constexpr int firstPreviousTag = 7601;

    using PropertyTab::PropertyTab;

    /// Builds the tab.
    void createSheFangUI();
    void onChosen() override { showStatus(Text::skillSetupHint); }

private:
    /// For each slot the position of its skill in m_aSkill, from 1, or 0 for none.
    using Setup = std::array<int, slotCount>;

    void readSheFangToArray();
    void createSheFangBtn();
    void addSlot(int slot);
    void initSheFangToAllBtn();
    void setSheFangToBtn(int slot, int skillNumber);
    /// Turns the slot to the next skill, or with `by` -1 to the one before.
    void buttonCallbackSheFangNext(int slot, int by);
    void showStatus(Text status);

    bool isSheFangChanged() const { return m_nSheFang != m_nSheFangOrg; }
    void saveSheFang();
    void getHttpSaveSheFang();
    void onHttpRequestCompletedSaveSheFang();
    void saveSheFangToArray();
    void finishSaving(Text status);
    void setSheFangMenuEnableZV(bool enabled);
    std::string genSheFangSkillList() const;

    std::vector<ZvSkill> m_aSkill;
    Setup m_nSheFang{};
    Setup m_nSheFangOrg{}; ///< as read or last saved
    Menu* m_pSheFangMenu = nullptr;
    std::array<Label*, slotCount> m_pSheFangLabel{};
    Label* m_pSheFangInfoLabel = nullptr;
};
