/*
 * Tries the names in order, so the first match gives the index, and -1 means none.
 */
#include "model/NamedInts.h"

#include "core/TextUtil.h"

int findName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find_if(
        names, [&](std::string_view each) { return ZvFunc::stricmpZV(each, name) == 0; });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}
