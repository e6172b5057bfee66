/*
 * Starts the windowed game: it hands runProgram() the program's texts and the command line, and
 * plays with the options that come back.
 */
#include "desktop/Window.h"

int main(int argc, char** argv) {
    const desktop::Program program{.name = "fivebanners",
                                   .description = "Five Banners: raise an army in the Vale of Yun.",
                                   .footer = "The mouse is the finger, and Escape is the back key."};
    return desktop::runProgram(program, argc, argv,
                               [](const desktop::Options& options) { desktop::playInWindow(options); });
}
