// The server's world. An input is the name of one of its tables, a line break, and what takes its place. The
// server must either refuse to start, naming a table, or be playable.
#include "fuzz/Harness.h"
#include "support/SwappedPack.h"

#include <filesystem>

namespace fuzz {
namespace {

bool isWorldTable(const std::string& name) {
    return name.starts_with("world-") &&
           std::ranges::any_of(std::filesystem::directory_iterator(FIVEBANNERS_PACK_DIR),
                               [&](const auto& file) { return file.path().filename() == name; });
}

} // namespace

std::vector<std::string> examples() {
    std::vector<std::string> tables;
    for (const auto& file : std::filesystem::directory_iterator(FIVEBANNERS_PACK_DIR))
        if (const std::string name = file.path().filename(); isWorldTable(name))
            tables.push_back(name + '\n' + packFile(name));
    return tables;
}

void run(std::string_view input) {
    static test::SwappedPack pack;
    const std::string name(input.substr(0, input.find('\n')));
    if (name.size() == input.size() || !isWorldTable(name))
        return;
    const std::string& folder = pack.with(name, input.substr(name.size() + 1));
    try {
        const server::World world(folder);
    } catch (const std::runtime_error& error) {
        expect(std::string_view(error.what()).find("world-") != std::string::npos, "the error names a table");
        return;
    }
    const Playground playground(folder);
}

} // namespace fuzz
