/*
 * Turns the command line into Options with CLI11, fills in the folders that were left out, runs
 * the body and makes an exit status of the outcome. Values are checked while parsing. The default
 * folders are worked out only afterwards, so a run that names its folders does not depend on the
 * environment.
 */
#include "desktop/Options.h"

#include "desktop/Shell.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

namespace desktop {
namespace {

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

engine::Size parseWindow(const std::string& text) {
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    // With noskipws a blank before either number fails, and eof() demands that nothing follows the
    // height: 1280x720 passes, while 1280x720p stops before the p and is refused.
    const bool wellFormed = in >> std::noskipws >> width && in.get() == 'x' && in >> height && in.eof();
    if (!wellFormed || std::min(width, height) < shortestSide || std::max(width, height) > longestSide)
        throw CLI::ValidationError("--window", text + " is not WxH with sides from " +
                                                   std::to_string(shortestSide) + " to " +
                                                   std::to_string(longestSide));
    return {width, height};
}

std::string checkServer(const std::string& url) {
    return isWebAddress(url) && url.ends_with('/') && !url.ends_with("://")
               ? ""
               : url + " is not an http or https address that ends in /";
}

std::string defaultHome() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/fivebanners";
    if (const char* user = std::getenv("HOME"); user && *user)
        return std::string(user) + "/.local/share/fivebanners";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder with --home");
}

std::string defaultContent() {
    // Found from the program's own place, not the working directory: /opt/game/bin/program gives
    // /opt/game/content.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content").string();
}

void describe(CLI::App& app, const Program& program, Options& options) {
    app.footer(program.footer);
    // This touches only options added after it, so it must come first. An option given twice then
    // takes its last value instead of being an error.
    app.option_defaults()->take_last();
    app.add_option("--home", options.home, "Where the army is kept (default: $XDG_DATA_HOME/fivebanners)")
        ->type_name("DIR");
    app.add_option("--server", options.server, "The server's address, ending in / (default: the stand-in)")
        ->type_name("URL")
        ->check(checkServer);
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { options.window = parseWindow(text); },
           "The screen's size in pixels (default: 1280x720, or more on a dense display)")
        ->type_name("WxH");
    app.add_option("--language", options.language, "1 Chinese, 2 English (default: from the locale)")
        ->type_name("N");
    app.add_option("--content", options.content, "The content pack (default: ../content beside the program)")
        ->type_name("DIR");
    if (program.takesSeed)
        app.add_option("--seed", options.seed, "Fixes chance and the clock, so that a run can be replayed")
            ->type_name("N");
}

} // namespace

int runProgram(const Program& program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& body) {
    // Writing to a pipe or socket whose other end has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    CLI::App app(program.description, program.name);
    describe(app, program, options);
    try {
        app.parse(argc, argv);
        if (options.home.empty())
            options.home = defaultHome();
        if (options.content.empty())
            options.content = defaultContent();
        // Inside the try, so that what the body throws is reported like a bad option.
        body(options);
    } catch (const CLI::CallForHelp&) {
        // CLI11's help request is itself a std::exception, so it has to be caught ahead of the
        // general handler, or --help would count as a failure.
        std::cout << app.help();
    } catch (const std::exception& error) {
        std::cerr << program.name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace desktop
