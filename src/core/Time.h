// The time of day, from the engine's clock, so that a run can be replayed. Dates are in local time.
#pragma once

#include <cstdint>
#include <string>

namespace ZvFunc {

/// Since 1970.
std::int64_t getSecondZV();
std::int64_t getMillisecondNow();
/// Today, as yyyymmdd.
int getDateZV();
/// Now, as the fourteen digits yyyyMMddHHmmss.
std::string getDateTimeZV();

} // namespace ZvFunc
