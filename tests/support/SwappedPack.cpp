#include "support/SwappedPack.h"

#include <filesystem>
#include <fstream>

namespace test {

SwappedPack::SwappedPack() {
    for (const auto& file : std::filesystem::directory_iterator(FIVEBANNERS_PACK_DIR))
        std::filesystem::create_symlink(file, m_folder / file.path().filename().string());
}

const std::string& SwappedPack::with(const std::string& name, std::string_view bytes) {
    if (!m_swapped.empty()) {
        std::filesystem::remove(m_folder / m_swapped);
        std::filesystem::create_symlink(FIVEBANNERS_PACK_DIR "/" + m_swapped, m_folder / m_swapped);
    }
    m_swapped = name;
    std::filesystem::remove(m_folder / name);
    std::ofstream(m_folder / name, std::ios::binary) << bytes;
    return m_folder.path();
}

} // namespace test
