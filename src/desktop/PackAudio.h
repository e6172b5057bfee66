// The engine's audio over the pack's files. It keeps track of the music and reports a missing sound; making
// the noise is left to a speaker, so the game behaves the same with a sound device and without.
#pragma once

#include "desktop/PackFiles.h"

namespace desktop {

struct Sound {
    std::string name;
    std::string path;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void startMusic(const Sound& music) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic(const Sound& music) = 0;
    virtual void playEffect(const Sound& effect) = 0;
    virtual void shutDown() {}
};

class PackAudio : public engine::Audio {
public:
    PackAudio(const PackFiles& files, Speaker& speaker) : m_files(files), m_speaker(speaker) {}

    void playMusic(const std::string& file) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return m_music && !m_paused; }
    void playEffect(const std::string& file) override;
    void shutDown() override;

private:
    std::optional<Sound> find(const std::string& file) const;

    const PackFiles& m_files;
    Speaker& m_speaker;
    std::optional<Sound> m_music;
    bool m_paused = false;
};

} // namespace desktop
