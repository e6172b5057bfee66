// What the fuzzers share. Each source in targets/ defines the first two functions. The harness mixes the
// examples into libFuzzer's inputs and spoils their fields, so no corpus has to be kept.
#pragma once

#include "server/Service.h"
#include "server/client/Client.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace fuzz {

/// Inputs that the code under test accepts.
std::vector<std::string> examples();
void run(std::string_view input);

/// Stops the fuzzer, which keeps the input.
void expect(bool holds, const char* what);

/// Sets the game's global state up on the real pack, the first time.
test::FakePlatform& game();
std::string packFile(const std::string& name);

/// A server without its door, with two rich armies that have tried everything. It takes lines in the clear.
class Playground {
public:
    explicit Playground(const std::string& pack = FIVEBANNERS_PACK_DIR);
    std::string send(const std::string& path, std::string_view line);
    /// Gives both armies their first password and session back.
    void logInAgain();

    /// The paths and lines of that play.
    std::vector<std::pair<std::string, std::string>> requests;
    std::vector<std::string> replies;

private:
    ReplyLine play(const std::string& path, const std::string& line);
    void playAs(test::Client army);

    static constexpr const char* databaseName = "server.db";

    test::TempFolder m_folder;
    std::int64_t m_now = 1'800'000'000;
    server::Service m_service;
    server::Database m_db{m_folder / databaseName}; ///< behind the server's back
};

} // namespace fuzz
