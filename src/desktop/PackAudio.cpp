/*
 * Keeps the state of the music and tells the speaker only of changes to it, so a second pause or
 * stop goes no further. Each file name is looked up in the pack first.
 */
#include "desktop/PackAudio.h"

#include "engine/Log.h"

#include <utility>

namespace desktop {

std::optional<Sound> PackAudio::find(const std::string& file) const {
    if (auto path = m_files.pathOf(file))
        return Sound{file, std::move(*path)};
    engine::reportFault("missing sound " + file);
    return std::nullopt;
}

void PackAudio::playMusic(const std::string& file) {
    auto music = find(file);
    // Music that is missing silences the old piece rather than letting it play on.
    if (!music)
        return stopMusic();
    m_music = std::move(music);
    m_paused = false;
    m_speaker.startMusic(*m_music);
}

void PackAudio::stopMusic() {
    if (std::exchange(m_music, std::nullopt))
        m_speaker.stopMusic();
}

void PackAudio::pauseMusic() {
    // The flag means something only while there is music; playMusic clears it.
    if (m_music && !std::exchange(m_paused, true))
        m_speaker.pauseMusic();
}

void PackAudio::resumeMusic() {
    if (m_music && std::exchange(m_paused, false))
        m_speaker.resumeMusic(*m_music);
}

void PackAudio::playEffect(const std::string& file) {
    if (const auto effect = find(file))
        m_speaker.playEffect(*effect);
}

void PackAudio::shutDown() {
    stopMusic();
    m_speaker.shutDown();
}

} // namespace desktop
