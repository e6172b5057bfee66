// Resting in a bed, which makes the whole army fit again.
#include "home/ZvMyHome.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"
#include "ui/ZvEffect.h"

namespace {

struct RestEffect {
    int kind;
    float scale;
};

/// Sleep, a dream, and a healing glow.
constexpr RestEffect restEffects[] = {{17, 0.7f}, {18, 0.7f}, {12, 1.5f}};

} // namespace

// Has to run before the first rest, since toSleepEff() uses the effect node without a check. The
// callback is what carries the chain from one effect to the next.
void ZvMyHome::initEff() {
    m_pEffect = addChild(make<ZvEffect>(), Depth::effect);
    m_pEffect->setAnchor(Anchor::centre);
    m_pEffect->setCallbackFunc(guard(&ZvMyHome::showEffEnd));
}

void ZvMyHome::toSleepZV(int scene) {
    const bool onWatch = ZvFunc::G_nFmMode == PlayMode::watch;
    // On watch the hall's bed is refused, otherwise the keeper's. The return comes before any
    // value has changed.
    if (scene == (onWatch ? Place::hall : Place::keepersTent)) {
        showInFoMsg(onWatch ? Text::restNotLeadersBed : Text::restNotKeepersBed);
        return;
    }
    for (ZvRoleData& role : G_aRoleData)
        role.m_nCurHp = role.m_nMaxHp = role.m_nCurMp = role.m_nMaxMp = ZvRoleData::unset;
    // The army is already fit at this point; without a first figure there is just nothing to play
    // the effects on.
    if (!m_pRole[0])
        return;
    // Undone in showEffEnd() after the last effect, so the two must stay paired.
    ++m_nBusy;
    setMenuEnabled(false);
    m_nEffStep = 0;
    m_nEffCount = std::size(restEffects);
    toSleepEff();
}

void ZvMyHome::toSleepEff() {
    const RestEffect& effect = restEffects[m_nEffStep];
    const Rect sleeper = m_pRole[0]->boundingBox();
    m_pEffect->setPosition(sleeper.origin + sleeper.size.at(Anchor::centre).truncated());
    m_pEffect->setScale(effect.scale);
    m_pEffect->setShowTag(effect.kind);
    m_pEffect->ShowEff(effect.kind);
}

// With three effects the step goes from 0 to 1 and 2, starting the next one each time, and at 3
// the menus come back. Tags of 0 or less do not move the chain.
void ZvMyHome::showEffEnd(int tag) {
    if (tag <= 0)
        return;
    if (++m_nEffStep < m_nEffCount) {
        toSleepEff();
        return;
    }
    --m_nBusy;
    resumeMenus();
}
