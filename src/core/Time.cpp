#include "core/Time.h"

#include "core/Format.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <ctime>

namespace ZvFunc {

namespace {

template <class Unit>
std::int64_t sinceEpoch() {
    return std::chrono::floor<Unit>(engine::director().platform().clock.now().time_since_epoch()).count();
}

std::tm localTime() {
    const std::time_t seconds = getSecondZV();
    const std::tm* local = std::localtime(&seconds);
    return local ? *local : std::tm{};
}

int dateOf(const std::tm& time) {
    return (time.tm_year + 1900) * 10000 + (time.tm_mon + 1) * 100 + time.tm_mday;
}

} // namespace

std::int64_t getSecondZV() {
    return sinceEpoch<std::chrono::seconds>();
}

std::int64_t getMillisecondNow() {
    const std::int64_t microseconds = sinceEpoch<std::chrono::microseconds>();
    const std::int64_t milliseconds = microseconds / 1000;
    engine::logDebug(format("sec: %ld,usec: %ld", microseconds / 1'000'000, microseconds % 1'000'000));
    engine::logDebug(format("return: %ld", milliseconds));
    return milliseconds;
}

int getDateZV() {
    return dateOf(localTime());
}

std::string getDateTimeZV() {
    const std::tm now = localTime();
    return format("%08d%02d%02d%02d", dateOf(now), now.tm_hour, now.tm_min, now.tm_sec);
}

} // namespace ZvFunc
