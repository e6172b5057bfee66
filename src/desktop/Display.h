// The window as something to look at. It shows the scene as large as fits in its own aspect ratio, and
// repaints only the areas in which a frame differs from the one before.
#pragma once

#include "desktop/Painter.h"
#include "desktop/Sdl.h"

namespace desktop {

class Display {
public:
    /// Without a size, one that suits the display. Throws if no window can be opened.
    explicit Display(std::optional<engine::Size> size);

    /// In pixels.
    engine::Size size() const;
    void show(engine::DrawList list, engine::Rect visible, Painter& painter);
    /// Has the next show() paint everything, after the window was uncovered or resized.
    void invalidate() { m_valid = false; }

    /// From the window's coordinates, which on a dense display are not pixels.
    engine::Point toScene(int x, int y) const;
    SDL_Rect toWindow(engine::Rect box) const;

private:
    float pixelsPerUnit() const;

    Subsystem m_video;
    Owned<SDL_Window, SDL_DestroyWindow> m_window;
    View m_view;
    engine::DrawList m_shown;
    Image
        m_backdrop; ///< the background alone, kept so that it is not scaled again for all that moves over it
    bool m_valid = false;
};

} // namespace desktop
