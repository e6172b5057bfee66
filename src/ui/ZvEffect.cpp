/*
 * Runs an effect on two tracks that ShowEff starts together. The action steps through the frames
 * and ends in actionFinished, while update compares the clock with m_lnStartMs and plays the sound
 * once the delay has passed. The node stays invisible between effects.
 */
#include "ui/ZvEffect.h"

#include "core/Format.h"
#include "core/Sound.h"
#include "core/Time.h"
#include "engine/Director.h"

using engine::Action;

namespace {

constexpr int frameCount = 4;
constexpr float secondsPerFrame = 5.f / 12;
constexpr int soundDelayMs = 100;
constexpr int soundOfKind[ZvEffect::kindCount] = {11, 12, 13, 14, 11, 12, 13, 14, 31, 31, 32, 32, 32, 32};

} // namespace

ZvEffect::ZvEffect() {
    setTag(0);
    setAnchor(engine::Anchor::bottomLeft);
    setVisible(false);
    scheduleUpdate();
}

void ZvEffect::setKind(int kind) {
    m_nEffKind = kind >= 1 && kind <= kindCount ? kind : kindCount;
}

void ZvEffect::ShowEff(int kind) {
    // Kinds of 0 or less must not reach setKind, which would turn them into the last kind instead
    // of keeping the one already set.
    if (kind > 0)
        setKind(kind);
    if (m_nEffKind < 1) {
        actionFinished();
        return;
    }
    std::vector<engine::Texture> frames;
    for (int frame = 1; frame <= frameCount; ++frame)
        frames.push_back(
            engine::director().textures().get(ZvFunc::format("k%02d_%02d.png", m_nEffKind, frame)));
    m_lnStartMs = ZvFunc::getMillisecondNow();
    setVisible(true);
    runAction(Action::sequence({Action::animate(std::move(frames), secondsPerFrame),
                                Action::call(guard(&ZvEffect::actionFinished))}));
}

void ZvEffect::update() {
    if (m_lnStartMs && ZvFunc::getMillisecondNow() - *m_lnStartMs > soundDelayMs) {
        // Emptying the start time keeps later updates from repeating the sound.
        m_lnStartMs.reset();
        ZvFunc::playEff(soundOfKind[m_nEffKind - 1]);
    }
}

void ZvEffect::actionFinished() {
    setVisible(false);
    if (m_onEnd)
        m_onEnd(std::max(m_nShowTag, 0));
}
