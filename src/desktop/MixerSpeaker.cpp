/*
 * Plays sounds through SDL_mixer on a device that is opened only when the first piece of music or
 * effect asks for it. If opening fails, that is remembered for the life of the object, and later
 * sounds return early without another try. Stopping, pausing and resuming leave an unopened device
 * alone. Effects stay loaded under their name until the device goes, while music is loaded anew at
 * each start.
 */
#include "desktop/MixerSpeaker.h"

#include "desktop/Sdl.h"
#include "engine/Log.h"

#include <SDL_mixer.h>
#include <map>

namespace desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 2048;
constexpr int forever = -1;
constexpr int anyChannel = -1;

void reportUnplayable(const Sound& sound) {
    engine::reportFault("cannot play " + sound.name + ": " + Mix_GetError());
}

} // namespace

struct MixerSpeaker::Device {
    // Music and effects must be freed while the mixer is still open, and the members' own
    // destructors would run only after Mix_CloseAudio. The subsystem, declared first, is released
    // last.
    ~Device() {
        music.reset();
        effects.clear();
        if (opened)
            Mix_CloseAudio();
        Mix_Quit();
    }

    Subsystem audio{SDL_INIT_AUDIO};
    bool opened = audio && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

MixerSpeaker::MixerSpeaker() = default;

MixerSpeaker::~MixerSpeaker() = default;

bool MixerSpeaker::open() {
    if (!m_device && !m_silent) {
        m_device = std::make_unique<Device>();
        if (!m_device->opened) {
            engine::logInfo(std::string("playing without sound: ") + Mix_GetError());
            m_device.reset();
            m_silent = true;
        }
    }
    return !m_silent;
}

void MixerSpeaker::startMusic(const Sound& music) {
    if (!open())
        return;
    // The new piece is loaded before the old one is freed, and freeing halts what was playing.
    m_device->music.reset(Mix_LoadMUS(music.path.c_str()));
    if (!m_device->music || Mix_PlayMusic(m_device->music.get(), forever) != 0)
        reportUnplayable(music);
}

void MixerSpeaker::stopMusic() {
    if (m_device)
        m_device->music.reset();
}

void MixerSpeaker::pauseMusic() {
    if (m_device)
        Mix_PauseMusic();
}

void MixerSpeaker::resumeMusic(const Sound&) {
    if (m_device)
        Mix_ResumeMusic();
}

void MixerSpeaker::playEffect(const Sound& effect) {
    if (!open())
        return;
    // A failed load leaves an empty entry, so the next call tries the file again.
    auto& chunk = m_device->effects[effect.name];
    if (!chunk)
        chunk.reset(Mix_LoadWAV(effect.path.c_str()));
    if (chunk)
        Mix_PlayChannel(anyChannel, chunk.get(), 0);
    else
        reportUnplayable(effect);
}

void MixerSpeaker::shutDown() {
    m_device.reset();
}

} // namespace desktop
