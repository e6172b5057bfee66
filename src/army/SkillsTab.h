// The skills tab of the property panel: every skill of the role's skill kind, learnt or not, on cards that
// are only for reading. It keeps its page while another tab is on show.
#pragma once

#include "army/PropertyTab.h"
#include "model/ZvSkill.h"

class SkillsTab : public PropertyTab {
public:
    static constexpr int firstCardTag = 3001;

    using PropertyTab::PropertyTab;

    /// Builds the tab.
    void createZhaoShi();

private:
    void createZhaoShiBtn();
    void setSkillToBtn(int page);

    std::vector<ZvSkill> m_aSkill;
    Menu* m_pSkillMenu = nullptr;
    Pager* m_pager = nullptr;
};
