// The content pack: one flat folder. A name with a path in it is a missing file.
#pragma once

#include "engine/Platform.h"

namespace desktop {

class PackFiles : public engine::Files {
public:
    /// Throws if the folder holds no pack.
    explicit PackFiles(std::string folder);

    /// For a library that wants to open the file itself; none if the pack has no such file.
    std::optional<std::string> pathOf(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) override;
    std::optional<engine::Property> readPropertyList(const std::string& name) override;

private:
    std::string m_folder;
};

/// The whole of a file, or none if it cannot be read.
std::optional<std::string> readFile(const std::string& path);

} // namespace desktop
