/*
 * Runs an Xvfb server for a test, makes it the display of this process through the environment,
 * works it with xdotool and reads colours straight from the file in which the server keeps its
 * screen.
 */
#include "desktop/VirtualDisplay.h"

#include <fstream>
#include <thread>

namespace test {

using namespace std::chrono_literals;

VirtualDisplay::VirtualDisplay(int width, int height)
    : m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", m_folder.path(),
                "-screen", "0", std::to_string(width) + 'x' + std::to_string(height) + "x24"}),
      m_width(width), m_height(height) {
    // The server writes its display number to its output once it is ready; an empty line means
    // that it gave none.
    const std::string number = m_server.readLine();
    if (number.empty())
        throw std::runtime_error("Xvfb did not start: " + m_server.finish().errors);
    setenv("DISPLAY", (':' + number).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

void VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    if (const Process::Result result = Process(arguments).finish(); result.status != 0)
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + result.errors);
}

void VirtualDisplay::click(int x, int y) const {
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

desktop::Pixel VirtualDisplay::pixel(int x, int y) const {
    // The server keeps its screen in this file, which ends with the pixels.
    std::ifstream screen(m_folder / "Xvfb_screen0", std::ios::binary);
    desktop::Pixel pixel = 0;
    // Counts back from the end of the file: on a screen of 720 by 480, the pixel (10, 470) lies
    // (470 - 480) * 720 + 10 = -7190 pixels from it.
    screen.seekg(((y - m_height) * m_width + x) * static_cast<int>(sizeof pixel), std::ios::end);
    screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    // Sets the opacity whatever the file holds there, so that the result compares equal to an
    // opaque colour.
    return pixel | desktop::opaque(engine::black);
}

bool eventually(const std::function<bool()>& condition) {
    // The condition is tried before the clock is looked at, so it gets at least one chance.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !condition();) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace test
