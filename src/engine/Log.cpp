#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Nobody collects the faults of an ordinary run, so only the first few are kept.
constexpr std::size_t maxFaults = 256;

void writeToStandardError(LogLevel level, std::string_view line) {
    if (level != LogLevel::debug)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::mutex mutex;
LogSink sink = writeToStandardError;
std::vector<std::string> faults;

void write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (sink)
        sink(level, line);
}

} // namespace

LogSink setLogSink(LogSink newSink) {
    const std::lock_guard lock(mutex);
    return std::exchange(sink, std::move(newSink));
}

void logDebug(std::string_view line) {
    write(LogLevel::debug, line);
}

void logInfo(std::string_view line) {
    write(LogLevel::info, line);
}

void logError(std::string_view line) {
    write(LogLevel::error, line);
}

void reportFault(std::string description) {
    logError(description);
    const std::lock_guard lock(mutex);
    if (faults.size() < maxFaults && std::ranges::find(faults, description) == faults.end())
        faults.push_back(std::move(description));
}

std::vector<std::string> takeFaults() {
    const std::lock_guard lock(mutex);
    return std::exchange(faults, {});
}

} // namespace engine
