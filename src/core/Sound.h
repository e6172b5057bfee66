// Background music and sound effects, under the two switches that the player sets.
#pragma once

namespace Music {
inline constexpr int home = 0;
inline constexpr int battle = 1;
} // namespace Music

namespace ZvFunc {

// The start scene restores these from the host's store. Everyone else uses the setters.
inline bool bMusic = true;
inline bool bEff = true;

inline bool IsMusicOn() {
    return bMusic;
}
inline bool IsEffOn() {
    return bEff;
}
/// Sets and stores the switch. Starting or stopping the music is left to the caller.
void setMusicOn(bool on);
void setEffOn(bool on);

/// Loops track 0, 1 or 2 if music is on. Any other number picks track 1 or 2 at random.
void playMusic(int track);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// Plays an effect once if effects are on. The numbers 15 to 30 are silent.
void playEff(int effect);

} // namespace ZvFunc
