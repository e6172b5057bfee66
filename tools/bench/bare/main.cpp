// The yardstick: the least that an SDL2 program does to put a picture on the screen. It opens a window as the
// game does, prints the name of its renderer, and draws one background 60 times a second until it is closed.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

int main(int argc, char** argv) {
    const bool wantsHelp = argc == 2 && std::string_view(argv[1]) == "--help";
    if (argc != 5) {
        std::fputs("usage: fivebanners-bare PNG WIDTH HEIGHT usual|software\n", wantsHelp ? stdout : stderr);
        return wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    // Left alone, SDL takes OpenGL wherever there is one, be it only an emulation.
    const bool software = std::string_view(argv[4]) == "software";
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare SDL2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SDL_atoi(argv[2]),
                         SDL_atoi(argv[3]), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
    SDL_Texture* background = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (!background) {
        std::fprintf(stderr, "fivebanners-bare: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::puts(info.name);
    std::fflush(stdout);

    constexpr auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    for (auto due = std::chrono::steady_clock::now(); !SDL_QuitRequested(); due += frameLength) {
        std::this_thread::sleep_until(due);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
}
