// Joins the units and effects that play at the same time: the next stage of a strike begins when as many of
// them have reported as the barrier was armed for.
#pragma once

#include "battle/Formation.h"

#include <bitset>

class ActionBarrier {
public:
    void setActionStartInSameTime(std::size_t reports) {
        m_nActionDone.reset();
        m_nActionNeed = reports;
    }

    /// Both return true once the barrier is complete. Reporting twice counts once.
    bool unitDone(Side side) { return report(static_cast<std::size_t>(side)); }
    bool effectDone(Side side) { return report(sides + static_cast<std::size_t>(side)); }

    bool isAllRoleFinishAction() const { return m_nActionDone.count() >= m_nActionNeed; }

private:
    static constexpr std::size_t sides = 2;

    bool report(std::size_t flag) {
        m_nActionDone.set(flag);
        return isAllRoleFinishAction();
    }

    std::bitset<2 * sides> m_nActionDone;
    std::size_t m_nActionNeed = 0;
};
