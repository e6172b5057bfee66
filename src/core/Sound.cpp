#include "core/Sound.h"

#include "core/Format.h"
#include "core/HostBridge.h"
#include "engine/Director.h"
#include "engine/Random.h"

namespace ZvFunc {

namespace {

constexpr int lastTrack = 2;
constexpr int firstSilentEffect = 15;
constexpr int lastSilentEffect = 30;

engine::Audio& audio() {
    return engine::director().platform().audio;
}

} // namespace

void setMusicOn(bool on) {
    bMusic = on;
    setBoolForKey(HostKey::musicOn, on);
}

void setEffOn(bool on) {
    bEff = on;
    setBoolForKey(HostKey::effectsOn, on);
}

void playMusic(int track) {
    if (!bMusic)
        return;
    if (track < 0 || track > lastTrack)
        track = engine::nextRandom() % lastTrack + 1;
    audio().playMusic(format("mu%02d.mp3", track));
}

void stopMusic() {
    if (audio().isMusicPlaying())
        audio().stopMusic();
}

void pauseMusic() {
    if (audio().isMusicPlaying())
        audio().pauseMusic();
}

void resumeMusic() {
    if (bMusic)
        audio().resumeMusic();
}

void playEff(int effect) {
    if (bEff && (effect < firstSilentEffect || effect > lastSilentEffect))
        audio().playEffect(format("ef%02d.mp3", effect));
}

} // namespace ZvFunc
