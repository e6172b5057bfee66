// One entry of an army's log, as the server sends it: who came to the camp, when, and what came of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct EventRecord {
    enum Kind { raidWon, raidRepelled }; ///< any other is a theft

    /// The first `most` records of a page, which joins them by "#" and their items by "_". A record with too
    /// few items is passed over.
    static std::vector<EventRecord> readPage(std::string_view page, std::size_t most);

    /// The entry in the player's language.
    std::string line() const;

    std::string time;
    std::string armyId;
    std::string armyName;
    std::string homeName;
    bool isNotice; ///< there is nothing to do about it
    int kind;
    int trophies;
    int money;
    int ore;
    bool canAvenge;
    std::string targetText; ///< goes back to the server with a revenge
    int messageId;          ///< 0 if the visitor left no message
};
