// The talents tab of the property panel: six talents as rows of stars, and their sum. They never change.
#pragma once

#include "army/PropertyTab.h"

class TalentsTab : public PropertyTab {
public:
    using PropertyTab::PropertyTab;

    /// Builds the tab.
    void createTianFu();
};
