// A disk that takes no locks, as some network disks are, for one thread of a test and what it starts.
#pragma once

#include <functional>

namespace test {

/// Runs `body` on a thread of its own, where every flock() fails with ENOLCK. Programs started there fail
/// alike; the rest of the test goes on as before.
void withoutLocks(const std::function<void()>& body);

} // namespace test
