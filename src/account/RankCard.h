// One of the ten cards of the rankings. It is a button only in looks: pressing it does nothing.
#pragma once

#include "account/ZvRank.h"
#include "ui/Widgets.h"

class RankCard : public engine::MenuItemImage {
public:
    RankCard();

    /// Null leaves the card empty and disabled.
    void show(const ZvRank* rank, int kind);

private:
    Label* m_pName;
    Label* m_pLevel;
    Label* m_pValue;
    Label* m_pStanding;
    Label* m_pOwner;
};
