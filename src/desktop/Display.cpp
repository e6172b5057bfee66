#include "desktop/Display.h"

#include "desktop/Options.h"

#include <algorithm>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// Where there is no session bus, SDL's video start-up leaks the error that tells it so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace desktop {
namespace {

using engine::Size;

/// A large area is painted in strips of this many rows, which stay in the processor's cache.
constexpr int stripRows = 256;

/// On a display of many more rows than 1080, the window grows with it, in halves.
Size sizeForDisplay() {
    constexpr int usualRows = 1080;
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    const float scale = std::max(2, 2 * std::min(bounds.w, bounds.h) / usualRows) / 2.0f;
    return usualWindow.at({scale, scale}).x <= bounds.w
               ? Size{usualWindow.width * scale, usualWindow.height * scale}
               : usualWindow;
}

/// With no display SDL falls back on a driver that shows nothing, which nobody wants unless they ask for it.
bool isBlind(std::string_view driver) {
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void copy(const Image& image, SDL_Surface& surface) {
    const PixelRect area = image.area();
    auto* corner = static_cast<std::uint8_t*>(surface.pixels) + area.y * surface.pitch +
                   area.x * surface.format->BytesPerPixel;
    // The image is opaque, so where the surface has no alpha this is a plain copy.
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, image.data(), image.pitch(),
                      surface.format->format, corner, surface.pitch);
}

/// The item at the very back, if there is one.
std::span<const engine::DrawItem> backdropOf(const engine::DrawList& list) {
    return std::span(list).first(list.empty() ? 0 : 1);
}

Uint32 videoWithHints() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Wayland cannot work without this folder, and trying it would print a complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return SDL_INIT_VIDEO;
}

} // namespace

Display::Display(std::optional<Size> size) : m_video(videoWithHints()) {
    if (!m_video || isBlind(SDL_GetCurrentVideoDriver()))
        throw std::runtime_error("cannot open a window: no display was found; is DISPLAY set?");
    // X11 takes pixels directly, and loading OpenGL to carry them would only cost time and memory.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Size wanted = size.value_or(sizeForDisplay());
    m_window.reset(SDL_CreateWindow("Five Banners", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(wanted.width), static_cast<int>(wanted.height),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window || !SDL_GetWindowSurface(m_window.get()))
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (const float density = pixelsPerUnit(); size && density != 1)
        SDL_SetWindowSize(m_window.get(), static_cast<int>(size->width / density),
                          static_cast<int>(size->height / density));
}

Size Display::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(m_window.get(), &width, &height);
    return {width, height};
}

void Display::show(engine::DrawList list, engine::Rect visible, Painter& painter) {
    SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
    if (!surface)
        return;
    const View view = View::fitted(visible, surface->w, surface->h);
    dropHidden(list, view);
    const bool valid = m_valid && view == m_view;
    if (valid && list == m_shown)
        return;

    painter.prepare(list);
    const PixelRect screen{0, 0, surface->w, surface->h};
    if (!valid || !std::ranges::equal(backdropOf(list), backdropOf(m_shown))) {
        m_backdrop = {}; // so that two are never in memory at once
        m_backdrop = Image(screen, opaque(engine::black));
        painter.paintOver(m_backdrop, backdropOf(list), view);
    }
    const std::vector<PixelRect> areas = valid ? changedAreas(m_shown, list, view) : std::vector{screen};
    // The old list goes first, and with it the pictures that only it still held.
    m_shown = std::move(list);
    m_view = view;
    m_valid = true;

    std::vector<SDL_Rect> updated;
    for (const PixelRect area : areas) {
        for (int y = area.y; y < area.y + area.height; y += stripRows) {
            Image strip = m_backdrop.part(intersection(area, {area.x, y, area.width, stripRows}));
            painter.paintOver(strip, std::span(m_shown).subspan(backdropOf(m_shown).size()), view);
            copy(strip, *surface);
        }
        updated.push_back({area.x, area.y, area.width, area.height});
    }
    if (!updated.empty())
        SDL_UpdateWindowSurfaceRects(m_window.get(), updated.data(), static_cast<int>(updated.size()));
}

float Display::pixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(m_window.get(), &width, nullptr);
    return size().width / std::max(width, 1);
}

engine::Point Display::toScene(int x, int y) const {
    return m_view.toScene(engine::Point{x + 0.5f, y + 0.5f} * pixelsPerUnit());
}

SDL_Rect Display::toWindow(engine::Rect box) const {
    const PixelRect pixels = m_view.toScreen(box);
    const auto units = [density = pixelsPerUnit()](int length) { return static_cast<int>(length / density); };
    return {units(pixels.x), units(pixels.y), units(pixels.width), units(pixels.height)};
}

} // namespace desktop
