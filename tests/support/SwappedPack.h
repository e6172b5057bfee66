// A folder that links to every file of the pack, in which one file at a time is swapped for another.
#pragma once

#include "support/TempFolder.h"

#include <string_view>

namespace test {

class SwappedPack {
public:
    SwappedPack();

    /// Puts back the file that was swapped before, and returns the folder.
    const std::string& with(const std::string& name, std::string_view bytes);

private:
    TempFolder m_folder;
    std::string m_swapped;
};

} // namespace test
