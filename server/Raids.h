// A raid is one army's stay in another's camp, from a teleport until its next. The raider may fight the guard
// until it wins, may then rob the leader's room once, and may leave one message.
#pragma once

#include "server/Call.h"

namespace server {

/// How the raider came. The numbers are the client's.
enum class Way { greatTent = 1, middleTent, smallTent, revenge = 9 };

struct Raid {
    int id = 0;
    int target = 0;
    Way way{};
    int fights = 0;
    // What the guard was worth when the raider was last given it to fight; 0 before that.
    int guardHeads = 0;
    int guardExp = 0;
    bool won = false;
    bool looted = false;

    /// Names the next fight, so that each is reported at most once.
    std::string fightRef() const { return std::to_string(id) + '-' + std::to_string(fights); }
};

/// The sender's latest raid; a refusal unless that is on the army which the request names.
Raid currentRaid(const Call& call, const std::string& target);
void saveRaid(const Call& call, const Raid& raid);

/// Takes the coins that the client says lay in the room, as far as the target has them.
Reply lootRoom(Call& call, const std::string& target, int amount);

} // namespace server
