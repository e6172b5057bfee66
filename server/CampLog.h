// The camp log, in which an army reads who raided it, and the messages that the raiders left.
#pragma once

#include "server/Raids.h"

namespace server {

/// The numbers are the client's.
enum class EventKind { overrun, repelled, theft };

struct Event {
    EventKind kind{};
    int trophies = 0;
    int coins = 0;
    int ore = 0;
};

/// A raid has at most one line of each kind, so a second theft adds to the first.
void logEvent(const Call& call, const Raid& raid, const Event& event);

bool hasUnseenEvents(const Call& call);
/// A page of the sender's log, newest first.
Reply listEvents(Call& call, int page);

} // namespace server
