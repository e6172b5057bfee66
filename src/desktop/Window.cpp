/*
 * Plays the game in an SDL window. Window owns the devices, the game and the display, and play()
 * repeats one round until the director ends: show a picture, wait for the next frame or, when
 * paused, for an event, pass events on as touches and keys, then step the director. When the store
 * refuses the home folder, playInWindow() plays refusalScene() in a second window, and rethrows
 * the refusal after that one closes.
 */
#include "desktop/Window.h"

#include "account/StartScene.h"
#include "core/Format.h"
#include "core/Tables.h"
#include "desktop/CurlTransport.h"
#include "desktop/Display.h"
#include "desktop/Game.h"
#include "desktop/MixerSpeaker.h"
#include "engine/Label.h"
#include "engine/Log.h"

#include <utility>

namespace desktop {
namespace {

using Time = std::chrono::steady_clock;

constexpr auto frameLength = Time::duration(std::chrono::seconds(1)) / engine::framesPerSecond;
/// After a longer stall the game carries on from where it was, and does not race to catch up.
constexpr int mostFramesBehind = 6;
/// Between two tries at a store that cannot be written.
constexpr std::chrono::seconds retryInterval{1};

class SystemClock : public engine::Clock {
public:
    std::chrono::system_clock::time_point now() override { return std::chrono::system_clock::now(); }
};

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::logError("cannot open " + url + ": " + SDL_GetError());
}

void copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::logError(std::string("cannot use the clipboard: ") + SDL_GetError());
}

/// A strip along the top of the screen, over everything else.
void addWarning(engine::DrawList& list, std::string text) {
    constexpr float fontSize = 16;
    constexpr float margin = 4;
    constexpr engine::Color ground{140, 20, 20};
    const engine::Rect screen = engine::director().visibleRect();
    const auto label = engine::make<engine::Label>(std::move(text), ZvFunc::getFontName(), fontSize);
    label->setBox({screen.size.width - 2 * margin, 0});
    const float height = label->height() + 2 * margin;
    const engine::Rect strip{{screen.left(), screen.top() - height}, {screen.size.width, height}};
    label->setPosition(strip.centre());
    // The fill goes in before the label, since later items are drawn over earlier ones.
    list.push_back({strip, engine::DrawFill{ground}});
    label->visit({list});
}

class Window {
public:
    explicit Window(const Options& options, Store::Access access = Store::Access::own)
        : m_game(std::in_place, options,
                 Devices{m_speaker, m_clock, m_transport, {openInBrowser, copyToClipboard}}, access),
          m_display(options.window) {}
    /// The game is made first, so that a bad home folder opens no window, but it is also the first to go.
    ~Window() { m_game.reset(); }

    void play(GameApp::SceneMaker firstScene) {
        m_game->launch(m_display.size(), std::move(firstScene));
        // Text input must be on for SDL to send typed and composed text as events.
        SDL_StartTextInput();
        for (auto due = Time::now(); !director().hasEnded();) {
            m_display.show(picture(), director().visibleRect(), m_game->painter());
            // Without an event to fill in, SDL_WaitEvent() leaves what arrives in the queue for
            // the poll below. step() does nothing while paused, so there is no frame to wait for.
            if (director().isPaused())
                SDL_WaitEvent(nullptr);
            else
                std::this_thread::sleep_until(due);
            for (SDL_Event event; !director().hasEnded() && SDL_PollEvent(&event);)
                handle(event);
            const auto now = Time::now();
            // After a stall of ten frames, due is moved up to six frames ago, and the loop,
            // counting both ends, runs seven steps and leaves due one frame ahead.
            for (due = std::max(due, now - mostFramesBehind * frameLength); due <= now; due += frameLength)
                director().step();
        }
    }

private:
    engine::Director& director() { return m_game->director(); }
    engine::Input& input() { return director().input(); }

    /// The game does not look at what its writes return, so it is the window that warns of a failed one.
    engine::DrawList picture() {
        engine::DrawList list = director().draw();
        Store& store = m_game->store();
        // A paused game gets here only when an event arrives, so a retry may then come later than
        // the interval.
        if (const auto now = Time::now(); now >= m_nextRetry) {
            m_nextRetry = now + retryInterval;
            store.retry();
        }
        if (!store.problem().empty())
            addWarning(list, ZvFunc::format(Text::cannotSave, store.problem()));
        return list;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: director().end(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle(event.button); break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                input().touchMoved(m_display.toScene(event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN: handle(event.key); break;
        // Typed characters come this way, already put together by the keyboard layout or input
        // method; the key handler takes only editing keys and shortcuts.
        case SDL_TEXTINPUT: input().insertText(event.text.text); break;
        case SDL_TEXTEDITING: input().setComposition(event.edit.text); break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setMinimised(false); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_display.invalidate(); break;
        }
    }

    void setMinimised(bool minimised) {
        // Several events can report the same state. Only a change is passed on, so the SHOWN event
        // of a new window does not tell the game that it came to the foreground.
        if (std::exchange(m_minimised, minimised) != minimised)
            minimised ? director().enterBackground() : director().enterForeground();
    }

    void handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        const engine::Point point = m_display.toScene(event.x, event.y);
        // A release counts wherever it happens, so that a touch dragged out of the view still
        // ends; a press outside the visible part starts none.
        if (event.state == SDL_RELEASED)
            input().touchEnded(point);
        else if (director().visibleRect().contains(point))
            input().touchBegan(point);
        // Asked after the touch, which may have moved the focus, so that the input method shows
        // its candidates by the box now in use.
        if (const engine::EditBox* box = input().focusedBox()) {
            const SDL_Rect candidatesPlace = m_display.toWindow(box->sceneBox());
            SDL_SetTextInputRect(&candidatesPlace);
        }
    }

    void handle(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        const Uint16 held = event.keysym.mod;
        // A held Escape goes back once, while a held Backspace goes on deleting with each repeat.
        if (key == SDLK_ESCAPE && !event.repeat) {
            input().backKey();
        } else if (key == SDLK_BACKSPACE) {
            input().deleteBackward();
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            input().returnKey();
        } else if ((key == SDLK_v && held & KMOD_CTRL) || (key == SDLK_INSERT && held & KMOD_SHIFT)) {
            const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
            input().insertText(pasted.get());
        }
    }

    // Members are made in the order declared. The three devices come before the game that is
    // handed them, and so outlive it.
    MixerSpeaker m_speaker;
    SystemClock m_clock;
    CurlTransport m_transport;
    // Optional so that the destructor can take the game down before m_display, which is declared
    // later and would otherwise go first.
    std::optional<Game> m_game;
    Display m_display;
    bool m_minimised = false;
    // Starts at the clock's epoch, so the first picture already tries the store.
    Time::time_point m_nextRetry;
};

/// Started from a desktop, a game that is refused on standard error alone seems to do nothing at all. The
/// window's game only looks at the folder: it writes nothing there and starts no stand-in.
void showRefusal(const Options& options, const Store::Refusal& refusal) {
    try {
        Window(options, Store::Access::look).play(refusalScene(refusal.reason, refusal.place));
    } catch (const std::exception&) {
        // Without a display, say, the refusal on standard error is all there can be.
    }
}

struct RefusalWords {
    Text row;
    const char* builtIn; ///< for a text table that is the damaged file
};

RefusalWords refusalWords(Store::Refusal::Reason reason) {
    using enum Store::Refusal::Reason;
    switch (reason) {
    case inUse:
        return {
            Text::homeInUse,
            "Another game is already using %s. Close it, or start this one with --home and another folder."};
    case damaged:
        return {Text::storeDamaged,
                "The file %s is damaged or cannot be read. The game has left it as it is. "
                "Put a copy of it back, or move it away to start afresh."};
    case unusable:
        return {Text::homeUnusable,
                "This game cannot write in the folder %s. Let this user write there, or start "
                "the game with --home and another folder."};
    case unlockable:
        return {Text::homeUnlockable,
                "This game cannot lock the folder %s, and so cannot keep a second game out of "
                "it. Start it with --home and a folder on a local disk."};
    }
    throw std::logic_error("a refusal without words");
}

} // namespace

void playInWindow(const Options& options, GameApp::SceneMaker firstScene) {
    std::optional<Window> window;
    try {
        // If the constructor throws, window stays empty and the members already made are gone, so
        // the refusal's window does not stand beside a half-made one.
        window.emplace(options);
    } catch (const Store::Refusal& refusal) {
        showRefusal(options, refusal);
        throw;
    }
    window->play(std::move(firstScene));
}

GameApp::SceneMaker refusalScene(Store::Refusal::Reason reason, const std::string& place) {
    // The words are looked up now and the place is copied, so the maker can be called after the
    // refusal is gone. builtIn points at a literal, which lasts.
    return [words = refusalWords(reason), place] {
        // An empty row means that the text table could not supply it, as when that table is the
        // damaged file; the built-in English is used then.
        if (ZvFunc::getDataEnv(words.row).empty())
            return StartScene::refusal(
                ZvFunc::formatList(std::string_view(words.builtIn), {std::string_view(place)}));
        return StartScene::refusal(ZvFunc::format(words.row, place));
    };
}

} // namespace desktop
