// Arithmetic for numbers that come from a table or a reply and so may be anything: a result that does not
// fit an int sticks at the nearest one that does.
#pragma once

#include "core/StringUtil.h"

/// Truncates towards zero.
constexpr int saturate(double value) {
    using Int = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Int::min(), Int::max()));
}

/// Adds `amount` to `total` and returns the new total.
constexpr int addTo(int& total, int amount) {
    return total = saturatingAdd(total, amount);
}

/// value * percent / 100, truncated.
constexpr int percentOf(int value, int percent) {
    return saturate(std::int64_t{value} * percent / 100);
}
