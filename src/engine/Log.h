// The log, and the faults that a run has met. A fault is a mistake in the game or its content, such as a
// missing picture: the game goes on, but the driver reports it and the tests fail on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { debug, info, error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Replaces the sink and returns the one before. The first writes all but debug lines to standard error.
LogSink setLogSink(LogSink sink);

void logDebug(std::string_view line);
void logInfo(std::string_view line);
void logError(std::string_view line);

/// Logs a fault and keeps it for takeFaults().
void reportFault(std::string description);
/// The faults since the last call, each once.
std::vector<std::string> takeFaults();

} // namespace engine
