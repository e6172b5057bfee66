// The tools that an army owns, and what using one does.
#pragma once

#include "server/Call.h"

namespace server {

void giveTool(const Call& call, const Tool& tool, int count);

} // namespace server
