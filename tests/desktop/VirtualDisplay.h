// An X server of a test's own, with a mouse and a keyboard to work and a screen to look at. While it exists,
// it is the display of this process and of those that it starts.
#pragma once

#include "desktop/Image.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <functional>

namespace test {

class VirtualDisplay {
public:
    /// A window of the same size covers it exactly.
    VirtualDisplay(int width, int height);

    /// Runs xdotool with these arguments.
    void xdotool(std::vector<std::string> arguments) const;
    void click(int x, int y) const;
    desktop::Pixel pixel(int x, int y) const;

private:
    TempFolder m_folder;
    Process m_server;
    int m_width;
    int m_height;
};

/// For what happens in real time: true as soon as the condition holds, and false if it has not in 30 seconds.
bool eventually(const std::function<bool()>& condition);

} // namespace test
