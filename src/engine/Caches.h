// The two places where pictures are found by name. Sprites and buttons look in the texture cache, and
// animations in the frame cache, which is fed from the frame lists of sheets.
#pragma once

#include "engine/Platform.h"

#include <unordered_map>

namespace engine {

class TextureCache {
public:
    /// Caches a texture under its name and returns what the cache then holds: an earlier one stays.
    const Texture& add(Texture texture);
    /// Null if there is no such picture.
    const Texture* find(const std::string& name) const;
    /// For a picture that has to be there: a missing one is a fault, and comes back empty.
    Texture get(const std::string& name) const;
    void remove(const std::string& name) { m_textures.erase(name); }
    void clear() { m_textures.clear(); }

private:
    std::unordered_map<std::string, Texture> m_textures;
};

class FrameCache : public TextureCache {
public:
    void addFrames(const std::string& frameList, const Texture& sheet);
    void removeFrames(const std::string& frameList);
    /// The names of the frames that this list has added; null if it has added none.
    const std::vector<std::string>* framesOf(const std::string& frameList) const;
    void clear();

private:
    std::unordered_map<std::string, std::vector<std::string>> m_lists;
};

/// The frames that a frame list cuts from its sheet. A frame list is a property list whose "frames" entry
/// maps each name to a dictionary of "x", "y", "width" and "height", in pixels from the sheet's top left
/// corner. A frame that does not lie inside the sheet is a fault and is left out.
std::vector<Texture> cutFrames(const Property& frameList, const Texture& sheet);

} // namespace engine
