// A server of its own for each test, on the real pack, with one army in it and a clock that the test moves.
#pragma once

#include "server/Server.h"
#include "server/client/Client.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>

namespace test {

inline void PrintTo(const Answer& answer, std::ostream* out) {
    *out << "status " << answer.status << ": " << answer.line;
}

MATCHER(Succeeds, "") {
    return arg.ok();
}
MATCHER(IsRefused, "") {
    return arg.refused();
}
MATCHER(AsksForLogin, "") {
    return arg.code() == ResultCode::relogin;
}

class Served : public testing::Test {
protected:
    static constexpr int day = 24 * 60 * 60;

    server::Options options(const std::string& file = "server.db") {
        return {.database = folder / file,
                .contentDir = FIVEBANNERS_PACK_DIR,
                .hashCost = server::HashCost::cheap,
                .clock = [this] { return now.load(); },
                .seed = 1};
    }

    Client join(const std::string& name) { return Client(running->port(), name).join(); }

    /// Stands in for the hours of play that would have earned it.
    void grant(const std::string& sql) { server::Database(folder / "server.db").run(sql); }
    void makeRich() { grant("UPDATE armies SET coins = 5000000, gems = 5000 WHERE rival = ''"); }

    /// Wins the first boss of the meadow over, and returns its identifier.
    static int recruit(Client& client) {
        EXPECT_THAT(client.report({.opponent = "rascal", .scene = 6, .persuaded = "41"}), Succeeds());
        return client.ask("roles", 0, 1, 0, 1).roles(3).at(0).roleId();
    }

    /// Everything that a player could see of the army.
    static std::string everything(const Client& client) {
        const Answer sync = client.ask("sync");
        return sync.text(12) + sync.text(14) + sync.text(15) + sync.text(16) + client.ask("roles", 0).line +
               client.ask("roles", 2).line + client.ask("tools").line;
    }

    TempFolder folder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    std::optional<server::Server> running{options()};
    Client ann = join("Ann");
};

} // namespace test
