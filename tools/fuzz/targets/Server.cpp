// The server's handlers. An input is some requests, one a line, each its path, a tab and its fields. The
// server lives on for many inputs, so a finding may depend on those before it.
#include "fuzz/Harness.h"

namespace fuzz {

std::vector<std::string> examples() {
    std::vector<std::string> lines;
    std::string before;
    for (const auto& [path, line] : Playground().requests) {
        const std::string request = path + '\t' + line + '\n';
        lines.insert(lines.end(), {request, before + request});
        before = request;
    }
    return lines;
}

void run(std::string_view input) {
    constexpr int inputsPerServer = 2000;
    static std::optional<Playground> playground;
    static int inputs = 0;
    if (inputs++ % inputsPerServer == 0)
        playground.emplace();

    for (const std::string& request : StringUtil::split(input, '\n')) {
        const std::size_t tab = request.find('\t');
        const std::string path = request.substr(0, tab);
        if (tab == std::string::npos || !server::findRoute(path))
            continue;
        const ReplyLine reply(playground->send(path, request.substr(tab + 1)));
        expect(reply.hasCode(), "every request is answered with a code");
        // A new password or session would keep all later inputs from their handlers.
        if (reply.code() == ResultCode::success && (path == "settings" || path == "sync"))
            playground->logInAgain();
    }
}

} // namespace fuzz
