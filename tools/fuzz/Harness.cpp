/*
 * Connects libFuzzer to the target it is linked with, and plays on a real server to supply
 * examples. The mutator blends those examples into the inputs, and each input then runs against
 * one global game that lasts as long as the process. A Playground plays three sessions while it is
 * built, and play() records requests and replies side by side for the targets to draw on.
 */
#include "fuzz/Harness.h"

#include "core/Cipher.h"
#include "core/Settings.h"
#include "core/Setup.h"
#include "model/ZvRDataPlus.h"
#include "server/Sheet.h"
#include "support/Hostile.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

// Of 80 calls, about 2 start over from an example, 39 spoil the present input and 39 leave the
// change to libFuzzer. copy() cuts at room and returns the number of bytes written, which is the
// new size.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    static const std::vector<std::string> examples = fuzz::examples();
    test::Dice dice(seed);
    const auto text = reinterpret_cast<char*>(data);
    if (dice.oneIn(40))
        return dice.among(examples).copy(text, room);
    if (dice.oneIn(2))
        return test::spoil({text, size}, "\n\t^#,_ :-<>", dice).copy(text, room);
    return LLVMFuzzerMutate(data, size, room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Comes before run(), since a target may use the game's global state without asking for it.
    test::FakePlatform& platform = fuzz::game();
    fuzz::run({reinterpret_cast<const char*>(data), size});
    // These would only grow.
    engine::takeFaults();
    platform.log.clear();
    platform.reads.clear();
    return 0;
}

namespace fuzz {

// Ends in abort() because assert() would vanish from a build with NDEBUG.
void expect(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "expected: %s\n", what);
    std::abort();
}

test::FakePlatform& game() {
    // Never destroyed, since libFuzzer exits from within.
    static test::FakePlatform* const platform = [] {
        auto* made = new test::FakePlatform;
        made->folder = FIVEBANNERS_PACK_DIR;
        ZvFunc::initStatic();
        return made;
    }();
    return *platform;
}

std::string packFile(const std::string& name) {
    return server::readFile(FIVEBANNERS_PACK_DIR "/" + name);
}

// The order of the members matters: the folder must exist before the service opens its database
// there, and m_db connects last. The clock moves on by 600 at each reading, so the first gives
// 1,800,000,600. It captures this, so a Playground has to stay where it was built.
Playground::Playground(const std::string& pack)
    : m_service({.database = m_folder / databaseName,
                 .contentDir = pack,
                 .hashCost = server::HashCost::cheap,
                 .clock = [this] { return m_now += 600; },
                 .seed = 1}) {
    // Ann plays again, to find Bob's raid in her log.
    for (const char* name : {"Ann", "Bob", "Ann"})
        playAs({0, name});
}

// Expects a path that findRoute() knows, so a target that takes paths from its input looks them up
// first.
std::string Playground::send(const std::string& path, std::string_view line) {
    return ZvFunc::DecodeForHttp(m_service.answer(*server::findRoute(path), ZvFunc::EncodeForHttp(line)));
}

// Hashed once and kept, as the password is the same at each call.
void Playground::logInAgain() {
    const test::Client army(0, "");
    static const std::string hash = server::Passwords(server::HashCost::cheap).hash(army.password);
    m_db.run("UPDATE armies SET password_hash = ?, session = ? WHERE rival = ''", hash, army.session);
}

ReplyLine Playground::play(const std::string& path, const std::string& line) {
    requests.emplace_back(path, line);
    return ReplyLine(replies.emplace_back(send(path, line)));
}

void Playground::playAs(test::Client army) {
    constexpr int meadow = 6, smallTent = 3, campLog = 31, stelePeak = 20;
    constexpr int firstKami = 21, lastTool = 31, sword = 101, revenge = 9;
    const auto ask = [&](const std::string& path, const auto&... values) {
        return play(path, army.line(path, {server::joinFields(values)...}));
    };
    ask("create", 1, 2, "Home");
    ask("scene", meadow);
    const ZvRDataPlus gains{.m_nIDInDB = leaderRoleId, .m_nLevelPlus = 1, .m_nExpPlus = 30, .m_nWinPlus = 1};
    for (const char* boss : {"rascal", "farmhand"})
        play("report",
             army.reportLine(
                 {.opponent = boss, .scene = meadow, .gains = gains.genSaveString(), .persuaded = "5"}));
    // Without a WHERE clause this reaches every army, and it has to precede the purchases below.
    m_db.run("UPDATE armies SET coins = 900000000, gems = 900000, ore1 = 9000, ore2 = 9000, ore3 = 9000");

    // Tools 1 to 20 are bought with an amount of 50, and 21 to 31 with 1.
    for (int tool = 1; tool <= lastTool; ++tool) {
        ask(tool < firstKami ? "tool-buy" : "kami-buy", tool, tool < firstKami ? 50 : 1);
        ask("use-tool", tool, leaderRoleId, 1, 1);
        // Goes around play(), so this line, with one field instead of two, is not among the
        // recorded requests.
        send("kami-buy", army.line("kami-buy", {std::to_string(tool)}));
    }
    const int item = StringUtil::toInt(ask("equipment-buy", sword, 2).text(5));
    // Changes only the items that exist by now, so the purchase comes first and the levelling
    // after.
    m_db.run("UPDATE equipment SET exp = 9000000");
    ask("equipment-change", item, leaderRoleId, 1);
    ask("equipment-level-info", item);
    ask("equipment-level", item);
    ask("join-team", 1, "3_-1");
    ask("delete-role", 4);
    ask("pick", "", stelePeak, 3, 1);
    ask("rankings", 10, 1);

    // The raid is built from two replies: the first names the target, and asking about that target
    // yields the reference that the report must quote.
    const std::string target = ask("teleport", smallTent, "", "").text(3);
    const std::string fightRef = ask("enemy-army", target).text(4);
    play("report-army", army.reportLine({.opponent = target, .fightRef = fightRef}));
    ask("pick", target, 15, 0, 40);
    ask("write-message", target, "Hello");
    const std::vector<std::string> event =
        StringUtil::split(ask("message", campLog, 1).text(2), itemSeparator);
    // Index 11 is the highest one read, so a record needs at least 12 fields.
    if (event.size() > 11) {
        ask("read-message", StringUtil::toInt(event[11]));
        ask("teleport", revenge, event[1], event[10]);
    }
    ask("tip", 300, 7);
    ask("progress", "10_2");
    ask("save-team", 2, "-1#-1#2#-1#-1", 4);
    ask("skill-setup", 2, "2-1-0-0-0-0-0-0");
    ask("settings", army.password, "ann@example.org");
    // Every path once more with no fields, so that the examples also hold requests that lack them.
    for (const std::string& path : test::Client::paths())
        ask(path);
    ask("sync");
}

} // namespace fuzz
