// The sound device, on SDL_mixer. It is opened for the first sound; if there is none, the game is silent.
#pragma once

#include "desktop/PackAudio.h"

namespace desktop {

class MixerSpeaker : public Speaker {
public:
    MixerSpeaker();
    ~MixerSpeaker() override;

    void startMusic(const Sound& music) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic(const Sound& music) override;
    void playEffect(const Sound& effect) override;
    void shutDown() override;

private:
    struct Device;

    bool open();

    std::unique_ptr<Device> m_device;
    bool m_silent = false;
};

} // namespace desktop
