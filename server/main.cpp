// fivebanners-server: runs the stand-in server until it is interrupted or terminated.
#include "server/Server.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>

namespace {

// Goes by the program's real place and not by the working directory: /opt/game/bin/server gives
// /opt/game/content. If the link cannot be read, the path is empty and the result is plain
// "content", relative to the working directory.
std::string packBesideProgram() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

void readAddress(const std::string& address, server::Options& options) {
    // The last colon is the one before the port, because an IPv6 host has colons of its own.
    const std::size_t colon = address.rfind(':');
    const char* const end = address.data() + address.size();
    std::uint16_t port = 0;
    // Without a colon, npos + 1 wraps to 0 and this harmlessly reads from the start; the test
    // below then refuses the address. The 16-bit type makes 70000 fail as out of range, and
    // comparing with the end refuses "80x".
    const auto read = std::from_chars(address.data() + (colon + 1), end, port);
    if (colon == std::string::npos || colon == 0 || read.ec != std::errc() || read.ptr != end)
        throw std::runtime_error("--listen: " + address + " is not HOST:PORT");
    options.host = address.substr(0, colon);
    // Brackets only part an IPv6 host from its port: "[::1]:8470" gives the host "::1".
    if (options.host.starts_with('[') && options.host.ends_with(']'))
        options.host = options.host.substr(1, options.host.size() - 2);
    options.port = port;
}

void serveUntilStopped(const server::Options& options) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Its threads inherit the blocked signals. It lives until sigwait returns, and is then shut
    // down by its destructor on the way out.
    const server::Server server(options);
    // Flushed at once, so that a script reading the output through a pipe learns when the server
    // is up.
    std::cout << "listening on " << server.url() << std::endl;
    int received = 0;
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv) {
    server::Options options{.contentDir = packBesideProgram()};
    std::string address = "127.0.0.1:8470";

    CLI::App app("The Five Banners server.", "fivebanners-server");
    app.add_option("--db", options.database, "The database, created if missing (required)")
        ->type_name("FILE");
    app.add_option("--listen", address, "Where to listen; port 0 is any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--content", options.contentDir, "The pack; ../content beside the program by default")
        ->type_name("DIR");

    try {
        app.parse(argc, argv);
        // Checked here, because the parser would report it in place of a mistyped option.
        if (options.database.empty())
            throw std::runtime_error("--db is required");
        readAddress(address, options);
        serveUntilStopped(options);
    } catch (const CLI::CallForHelp& help) {
        // Asking for help also arrives as an exception. It must be caught before std::exception,
        // or it would be reported as a failure; app.exit prints the help and gives the exit code
        // for it.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "fivebanners-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
