// Ownership of what a C library hands out and wants handed back.
#pragma once

#include <memory>

namespace desktop {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace desktop
