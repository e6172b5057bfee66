// The language of `fivebanners-drive`: one command a line, and one line of JSON in answer.
#pragma once

#include "drive/Driver.h"

namespace drive {

/// Carries the command out, and returns the answer without its line break.
std::string answer(Driver& driver, std::string_view line);
/// The commands, for --help.
std::string describeCommands();

} // namespace drive
