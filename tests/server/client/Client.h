// One army's end of the line, without the game around it: it writes the game's requests and posts them over
// real HTTP. The server's tests and its benchmark speak through it. A Client is for one thread at a time.
#pragma once

#include "core/ZvEnv.h"
#include "model/ZvBossData.h"
#include "model/ZvEquData.h"
#include "model/ZvRoleData.h"
#include "server/Call.h"

namespace test {

/// A reply, with its line for messages.
struct Answer : ReplyLine {
    Answer(int httpStatus, const std::string& text) : ReplyLine(text), status(httpStatus), line(text) {}

    int status = 0; ///< 0 when the exchange failed
    std::string line;

    bool ok() const { return code() == ResultCode::success; }
    /// With a reason that every screen can show.
    bool refused() const {
        return code() >= ResultCode::firstShown && code() != ResultCode::relogin && !text(1).empty();
    }
    std::vector<std::string> records(int field) const {
        return StringUtil::split(text(field), recordSeparator);
    }
    std::vector<ZvRoleData> roles(int field) const;
};

/// What a sync brings.
struct Holdings {
    ZvEnv table;
    std::vector<ZvRoleData> team;
    std::vector<ZvEquData> items;
    std::vector<int> ore;

    int operator[](std::string_view key) const { return table.getIntegerForKey(key); }
};

struct Battle {
    std::string opponent;
    int scene = 0;
    bool won = true;
    bool team = false;
    std::string gains;
    std::string survivors = "1";
    std::string persuaded;
    int offered = 0;
    std::string fightRef; ///< makes it a battle against another army
};

class Client {
public:
    Client(int serverPort, std::string armyName) : port(serverPort), name(std::move(armyName)) {}

    int port;
    std::string name;
    std::string password = "A12345678a";
    std::string session = "20261226120000000001";
    int language = 2;
    int mode = 0;

    /// The paths that line() knows.
    static std::vector<std::string> paths();
    /// The game's line for a path, with the values for the fields that depend on what the player did. Those
    /// that are left out are 1.
    std::string line(const std::string& path, const std::vector<std::string>& values = {}) const;
    Answer send(const std::string& path, const std::string& line) const;
    Answer post(const std::string& path, const std::string& body) const;

    template <class... Values>
    Answer ask(const std::string& path, const Values&... values) const {
        return send(path, line(path, {server::joinFields(values)...}));
    }

    /// Creates the army with Ren and Mei, and syncs. This and the next three throw unless they succeed.
    Client& join();
    Holdings sync() const;
    std::vector<ZvBossData> bosses(int scene) const;
    std::vector<ZvRoleData> reserve() const;

    /// No two of a client's report lines are alike, as no two battles are.
    std::string reportLine(const Battle& battle);
    Answer report(const Battle& battle);

private:
    int m_battles = 0;
};

} // namespace test
