// The bar along the bottom of the home: how much the army has of each kind of ore.
#pragma once

#include "home/Bar.h"

class ZvFoot : public ValueBar {
public:
    explicit ZvFoot(const std::string& picture);

    /// Any number that is no kind refreshes them all.
    void resetInfo(int oreKind);
    /// A negative count is shown as 0.
    void setText(int oreKind, std::int64_t count);

private:
    void layOut() override;

    float m_columnWidth = 0;
};
