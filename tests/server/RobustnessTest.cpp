/*
 * Puts the server under conditions that ordinary play does not bring: malformed requests, a killed
 * process, damaged databases, wrong start options, faulty content tables and a silent connection.
 * While it runs, it must answer and keep its data; when it cannot start, it must say why in one
 * line. Tests that need the database file or their own process first stop the fixture's server
 * with running.reset(), and those that go on playing give ann the port of the next one.
 */
#include "server/Fixture.h"
#include "server/Sheet.h"
#include "server/client/ServerProcess.h"
#include "support/SwappedPack.h"

#include <arpa/inet.h>
#include <fstream>
#include <thread>

namespace test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Robustness : public Served {
protected:
    // Expects the constructor itself to throw, with a message that names the culprit and has no
    // line break. Options that do let the server start make the check fail.
    static void expectNoStart(const server::Options& options, const std::string& named) {
        EXPECT_THAT([&] { server::Server{options}; }, ThrowsMessage<std::runtime_error>(AllOf(
                                                          HasSubstr(named), testing::Not(HasSubstr("\n")))));
    }
};

TEST_F(Robustness, GarbageShortLinesAndHugeBodiesChangeNothing) {
    const std::string before = everything(ann);
    for (const std::string& path : Client::paths()) {
        const std::string line = ann.line(path);
        // Three kinds of damage for each path: a body that cannot be decoded, an empty one, and a
        // well-formed line cut off halfway.
        for (const Answer& answer : {ann.post(path, "\xFF\x01 not base64"), ann.post(path, ""),
                                     ann.send(path, line.substr(0, line.size() / 2))})
            EXPECT_THAT(answer, IsRefused()) << path;
    }
    EXPECT_EQ(ann.send("sign-in", ann.line("sign-in") + std::string(100'000, '^')).status, 413);
    EXPECT_EQ(ann.post("no-such-path", "").status, 404);
    EXPECT_EQ(everything(ann), before);
}

TEST_F(Robustness, NoValueInAnyFieldBreaksAHandler) {
    for (const std::string& path : Client::paths()) {
        const std::vector<std::string> fields = StringUtil::split(ann.line(path), fieldSeparator);
        // The first six fields stay as the client wrote them. Each later one takes the four values
        // in turn, among them both limits of a 32-bit integer and a mix of quote and separators,
        // while its neighbours stay valid. The game may refuse the request, but the status must be
        // 200.
        for (std::size_t i = 6; i < fields.size(); ++i) {
            for (const char* value : {"", "-2147483648", "2147483647", "';--#_"}) {
                std::vector<std::string> changed = fields;
                changed[i] = value;
                const std::string line = StringUtil::join(changed, fieldSeparator);
                EXPECT_EQ(ann.send(path, line).status, 200) << path << ": " << line;
            }
        }
    }
}

TEST_F(Robustness, AKillLosesNothingThatWasAnswered) {
    makeRich();
    running.reset();
    // Must equal the purse that makeRich gives, since the final balance is worked out from it.
    const int coins = 5'000'000;
    int answered = 0;
    for (int round = 1; round <= 2; ++round) {
        std::optional<ServerProcess> process(folder / "server.db");
        ann.port = process->port();
        std::atomic<int> bought = 0;
        {
            // Buys until a request fails, which happens when the process goes away. The thread is
            // joined at the end of the block, so the count is final when it is added up.
            std::jthread buyer([&] {
                while (ann.ask("ore-buy", 0, 1).ok())
                    ++bought;
            });
            // Waits for at least 20 purchases, so that the kill falls into steady work, but gives
            // up after 20,000 short sleeps.
            for (int waited = 0; bought < 20 && waited < 20'000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            process.reset();
        }
        answered += bought;
        ASSERT_GE(bought, 20);
    }
    ann.port = running.emplace(options()).port();
    const Holdings held = ann.sync();
    // The purchase that each kill cut short may have been booked, but then whole.
    EXPECT_THAT(held.ore[0], AllOf(testing::Ge(answered), testing::Le(answered + 2)));
    // Ties the two sides of a purchase together: ore without payment, or payment without ore,
    // would break the equation.
    EXPECT_EQ(held[EnvKey::money], coins - held.ore[0] * ann.ask("ore-list").number(3));
    EXPECT_EQ(ann.ask("rankings", 1, 1).number(2), 14) << "the computer's armies are added only once";
}

TEST_F(Robustness, ADamagedNewerOrForeignDatabaseIsRefusedAndLeftUntouched) {
    running.reset();
    const std::string good = server::readFile(folder / "server.db");
    // In the SQLite header these are the last bytes of two big-endian numbers, the user version
    // and the application identifier. Writing 'x' there turns the version's lowest byte into 120.
    constexpr std::size_t versionByte = 63;
    constexpr std::size_t applicationByte = 71;
    constexpr std::size_t pageSize = 4096;
    const auto changed = [&](std::size_t at, std::size_t count) {
        return std::string(good).replace(at, count, count, 'x');
    };
    for (const std::string& bytes :
         {std::string("not a database at all"), good.substr(0, good.size() / 2),
          changed(pageSize, 3 * pageSize), changed(versionByte, 1), changed(applicationByte, 1)}) {
        // The temporary stream closes at the end of the statement, so the whole file is written
        // before the server opens it.
        std::ofstream(folder / "bad.db", std::ios::binary) << bytes;
        expectNoStart(options("bad.db"), "bad.db");
        EXPECT_TRUE(server::readFile(folder / "bad.db") == bytes);
    }
}

TEST_F(Robustness, ATakenPortAndAMissingFolderAreNamed) {
    server::Options taken = options("other.db");
    taken.port = ann.port;
    expectNoStart(taken, std::to_string(ann.port));
    expectNoStart(options("no/folder.db"), "no/folder.db");
    expectNoStart({.database = ":memory:", .contentDir = "no-pack"}, "no-pack");
}

TEST_F(Robustness, AMistakeInTheWorldIsNamedByFileRowAndColumn) {
    server::Options broken = options("other.db");
    SwappedPack pack;
    // Each entry holds a file, its faulty text and the place to be named. Rows count from the
    // heading and include blank lines: in the first entry the heading is row 1, the gap row 2, and
    // the letter in "6o" stands in row 3.
    const std::vector<std::array<std::string, 3>> mistakes{
        {"world-ores.tsv", "price\tname_chinese\tname_english\n\n6o\ta\tb\n", "row 3, column price"},
        {"world-ores.tsv", "price\tname_chinese\tname_english\n60\ta\tb_c\n", "row 2, column name_english"},
        {"world-places.tsv", "scene\tboss\n6\tnobody\n", "row 2, column boss"},
        {"world-locks.tsv", "scene\tbars\n7\t2\n", "row 2, column scene"},
        {"world-texts.tsv", "name\ttext_chinese\ttext_english\nlooted\t%s\t%d\n",
         "row 2, column text_chinese"}};
    for (const auto& [file, text, place] : mistakes) {
        broken.contentDir = pack.with(file, text);
        expectNoStart(broken, file + ", " + place);
    }
}

TEST_F(Robustness, AnIdleConnectionDoesNotDelayTheStop) {
    const int idle = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(ann.port), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(idle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // An answered request shows that the server works on while the other connection stays silent.
    ann.sync();
    const auto start = std::chrono::steady_clock::now();
    running.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Closed only after the measurement, so that the client's hanging up cannot be what lets the
    // server stop.
    close(idle);
}

} // namespace
} // namespace test
