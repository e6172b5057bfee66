// The unit's queue of steps, and its walking.
#include "model/RoleV2.h"

#include <utility>

using engine::Point;
using State = CombinAction::State;

namespace {

constexpr float walkSpeed = 4; ///< points a frame
constexpr int kindModulus = 1000;

CombiKind kindOf(const CombinAction& step) {
    return static_cast<CombiKind>(static_cast<int>(step.m_nActionKind) % kindModulus);
}

bool turnsToCell(CombiKind kind) {
    using enum CombiKind;
    return kind == faceAt || kind == attackAt || kind == defenceAt || kind == halfAttackAt || kind == hitAt ||
           kind == resistAt;
}

} // namespace

void RoleV2::addCombiAction(CombiKind kind, int x, int y, int extra) {
    m_aCombiList.push_back({.m_nActionKind = kind, .m_nX = x, .m_nY = y, .m_nExtra = extra});
}

void RoleV2::startCombiAction() {
    m_nCombiIndex.reset();
    const auto first = std::ranges::find(m_aCombiList, State::fresh, &CombinAction::m_nState);
    if (first != m_aCombiList.end())
        m_nCombiIndex = first - m_aCombiList.begin();
}

void RoleV2::stopCombiAction() {
    m_nCombiIndex.reset();
    m_aCombiList.clear();
}

void RoleV2::finishCombiAction() {
    setScaleNormal();
    stopCombiAction();
    const int tag = m_nCombiTag > 0 ? std::exchange(m_nCombiTag, 0) : defaultCombiTag;
    // A copy, because the owner may well set another handler while it is being told.
    if (const engine::TagHandler owner = m_owner)
        owner(tag);
}

CombinAction* RoleV2::currentStep() {
    return m_nCombiIndex ? &m_aCombiList[*m_nCombiIndex] : nullptr;
}

void RoleV2::doCombiAction() {
    CombinAction* step = currentStep();
    if (!step)
        return;
    if (step->m_nState == State::fresh) {
        beginStep(*step);
        return;
    }
    // A step looks at whether its walk or its animation is still under way, rather than waiting to be told
    // of the end. So one whose animation was set already, or has been cut short, cannot hold the queue up.
    if (step->m_nState == State::running && (kindOf(*step) == CombiKind::walk ? isWalking() : m_playingOnce))
        return;
    step->m_nState = State::done;
    if (++*m_nCombiIndex == m_aCombiList.size())
        finishCombiAction();
}

void RoleV2::beginStep(CombinAction& step) {
    const CombiKind kind = kindOf(step);
    if (turnsToCell(kind))
        setDirection(Point{step.m_nX, step.m_nY});

    step.m_nState = State::running;
    switch (kind) {
    case CombiKind::walk: walkTo(step.m_nX, step.m_nY); break;
    case CombiKind::attack:
    case CombiKind::attackAt: attack(); break;
    case CombiKind::defence:
    case CombiKind::defenceAt: defence(); break;
    case CombiKind::halfAttack:
    case CombiKind::halfAttackAt: halfAttack(); break;
    case CombiKind::hit:
    case CombiKind::hitAt: hit(); break;
    case CombiKind::resist:
    case CombiKind::resistAt: resist(); break;
    case CombiKind::face: setDirection(facingOf(step.m_nX)); [[fallthrough]];
    default: step.m_nState = State::done;
    }
}

void RoleV2::walkTo(int x, int y) {
    m_walkTarget = Point{x, y};
}

void RoleV2::walking() {
    if (!m_walkTarget)
        return;
    const Point way = *m_walkTarget - position().truncated();
    if (std::fabs(way.x) > walkSpeed) {
        m_nFacing = way.x > 0 ? Facing::right : Facing::left;
        setPosition(position() + Point{std::copysign(walkSpeed, way.x), 0});
    } else if (std::fabs(way.y) > walkSpeed) {
        m_nFacing = way.y > 0 ? Facing::back : Facing::front;
        setPosition(position() + Point{0, std::copysign(walkSpeed, way.y)});
    } else {
        setPosition(*m_walkTarget);
        m_walkTarget.reset();
    }
    idle();
}
