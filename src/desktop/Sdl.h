// SDL, with owners for the parts of it that several files use.
#pragma once

#include "desktop/Owned.h"

#include <SDL.h>

namespace desktop {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Keeps one of SDL's subsystems running, if it starts.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : m_flag(flag), m_running(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (m_running)
            SDL_QuitSubSystem(m_flag);
    }

    explicit operator bool() const { return m_running; }

private:
    Uint32 m_flag;
    bool m_running;
};

} // namespace desktop
