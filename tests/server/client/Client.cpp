#include "server/client/Client.h"

#include "core/Cipher.h"
#include "core/Settings.h"
#include "server/Sheet.h"

#include <httplib.h>

namespace test {
namespace {

/// "S" and "L" are the two heads and "T" the device tail; "s", "l" and "m" are the session, the language and
/// the play mode; "?" takes a value; "-" is an empty field.
const std::map<std::string, std::string> layouts{
    {"version", "1 0 0 0 0 0 201 -1 0 0 s 0 - - - l - - -"},
    {"create", "S 0 0 l ? ? ? 0 serial"},
    {"login", "L s serial e"},
    {"sync", "S 0 0 l 1 - - - serial 1 1 1 m"},
    {"settings", "L s serial ? ? l m e"},
    {"progress", "L 0 ? T"},
    {"scene", "S l ? serial 1 m e"},
    {"pick", "L ? ? s serial ? ? m e"},
    {"sign-in", "S 0 0 l serial m"},
    {"army-level", "S 0 0 l serial m"},
    {"tip", "L ? ? T"},
    {"message", "S ? 0 0 0 l ?"},
    {"rankings", "L s serial m ? ? e"},
    {"roles", "L ? ? ? ? T"},
    {"save-team", "L ? ? ? T"},
    {"join-team", "L ? ? T"},
    {"delete-role", "L ? T"},
    {"skill-setup", "L ? ? T"},
    {"kami-list", "S ? 1 0 0 l serial m"},
    {"tool-list", "S ? 0 0 0 l serial m"},
    {"equipment-list", "S ? 0 0 0 l serial m"},
    {"ore-list", "S 0 0 l serial m"},
    {"kami-buy", "S ? 0 0 l ? serial m"},
    {"tool-buy", "S ? 0 0 l ? serial m"},
    {"equipment-buy", "S ? 1 0 0 l ? serial m"},
    {"ore-buy", "S ? ? 0 0 l serial m"},
    {"tools", "S ? 0 0 0 l 1 1 serial m"},
    {"use-tool", "S ? ? Ren 1 0 0 l 1 101 ? ? serial m"},
    {"equipment-sync", "L 1 1 T"},
    {"equipment-change", "S 0 ? ? 1 0 0 l ? serial m"},
    {"equipment-level-info", "S ? 0 0 l"},
    {"equipment-level", "S ? 0 0 l serial m"},
    {"report", "S ? ? 0 0 l 0 ? 5 1 0 ? 0 ? boss ? ? ? serial - 0 m sums ? e"},
    {"report-army", "S ? ? 0 0 l ? - 5 1 0 ? 0 13 boss ? ? 1 3 serial - 0 m sums e"},
    {"teleport", "L ? 1 1 ? s serial ? m e"},
    {"enemy-army", "L ? T"},
    {"write-message", "L ? 15 s serial m 0 ? e"},
    {"read-message", "L s serial m ? e"},
};

const std::string& lineKey() {
    static const std::string key =
        Settings::parse(server::readFile(std::string(FIVEBANNERS_PACK_DIR "/") + Settings::fileName)).lineKey;
    return key;
}

Answer mustSucceed(Answer answer) {
    if (!answer.ok())
        throw std::runtime_error("status " + std::to_string(answer.status) + ": " + answer.line);
    return answer;
}

} // namespace

std::vector<ZvRoleData> Answer::roles(int field) const {
    std::vector<ZvRoleData> roles;
    for (const std::string& record : records(field))
        if (ZvRoleData role; role.readWithoutName(record) == 0)
            roles.push_back(role);
    return roles;
}

std::vector<std::string> Client::paths() {
    std::vector<std::string> paths;
    for (const auto& [path, layout] : layouts)
        paths.push_back(path);
    return paths;
}

std::string Client::line(const std::string& path, const std::vector<std::string>& values) const {
    using server::joinFields;
    const std::map<std::string, std::string> known{
        {"S", joinFields("player@example.org", password, name, 1, session, 201)},
        {"L", joinFields("player@example.org", password, name, 1, 201, language)},
        {"T", joinFields(session, "serial", mode, "e")},
        {"s", session},
        {"l", std::to_string(language)},
        {"m", std::to_string(mode)},
        {"-", ""}};
    std::vector<std::string> fields = StringUtil::split(layouts.at(path), ' ');
    auto value = values.begin();
    for (std::string& field : fields) {
        if (field == "?")
            field = value == values.end() ? "1" : *value++;
        else if (known.contains(field))
            field = known.at(field);
    }
    return StringUtil::join(fields, fieldSeparator);
}

Answer Client::send(const std::string& path, const std::string& line) const {
    return post(path, ZvFunc::EncodeForHttp(line, lineKey()));
}

Answer Client::post(const std::string& path, const std::string& body) const {
    httplib::Client http("127.0.0.1", port);
    http.set_tcp_nodelay(true);
    http.set_read_timeout(60);
    const httplib::Result result = http.Post("/" + path, body, "application/json; charset=utf-8");
    return result ? Answer(result->status, ZvFunc::DecodeForHttp(result->body, lineKey())) : Answer(0, "");
}

Client& Client::join() {
    mustSucceed(ask("create", 1, 2, "Home"));
    sync();
    return *this;
}

Holdings Client::sync() const {
    const Answer answer = mustSucceed(ask("sync"));
    Holdings holdings{.team = answer.roles(16), .ore = StringUtil::splitInts(answer.text(12), itemSeparator)};
    if (answer.size() < 19 || holdings.table.readSaveDataFromStringEnv(answer.text(15)) != 0)
        throw std::runtime_error("a short sync: " + answer.line);
    for (const std::string& record : answer.records(14))
        holdings.items.emplace_back().readDataFromString(record);
    return holdings;
}

std::vector<ZvBossData> Client::bosses(int scene) const {
    const Answer answer = mustSucceed(ask("scene", scene));
    std::vector<ZvBossData> bosses;
    for (int field = 3; field < answer.size() - 1; ++field)
        if (bosses.emplace_back().createFromString(answer.text(field)) != 0)
            throw std::runtime_error("an unreadable boss: " + answer.text(field));
    return bosses;
}

std::vector<ZvRoleData> Client::reserve() const {
    return mustSucceed(ask("roles", 0, 0, 0, 1)).roles(3);
}

std::string Client::reportLine(const Battle& battle) {
    const std::string result = battle.won ? "0" : "2";
    const std::string survivors = battle.won ? battle.survivors : "";
    const std::string touch = std::to_string(++m_battles);
    if (!battle.fightRef.empty())
        return line("report-army",
                    {battle.opponent, result, battle.fightRef, touch, battle.gains, survivors});
    std::string text =
        line("report", {battle.opponent, result, battle.persuaded, touch, std::to_string(battle.scene),
                        battle.gains, survivors, battle.team ? "1" : "0", std::to_string(battle.offered)});
    // A team battle's report lacks the persuasion money.
    if (battle.team)
        text.replace(text.rfind("sums"), std::string::npos, "sums^e");
    return text;
}

Answer Client::report(const Battle& battle) {
    return send(battle.fightRef.empty() ? "report" : "report-army", reportLine(battle));
}

} // namespace test
