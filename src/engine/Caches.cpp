/*
 * Keeps textures by name and fills the frame cache from sheets. addFrames() reads a frame list
 * through the director's platform, has cutFrames() turn its entries into textures that carry the
 * sheet's bitmap with an area of their own, and remembers their names so that removeFrames() can
 * take them out again. A missing picture or a misplaced frame is reported as a fault.
 */
#include "engine/Caches.h"

#include "engine/Director.h"
#include "engine/Log.h"

#include <charconv>

namespace engine {
namespace {

/// -1 if the entry is missing or is not a number.
int numberAt(const Property& dictionary, std::string_view key) {
    // from_chars() leaves value alone when it finds no number, and liesInside() then rejects the
    // -1.
    int value = -1;
    if (const Property* entry = dictionary.find(key))
        std::from_chars(entry->text.data(), entry->text.data() + entry->text.size(), value);
    return value;
}

bool liesInside(PixelRect frame, PixelRect sheet) {
    // Compared by subtraction, because x + width could overflow. In a sheet 100 wide, a frame at
    // 90 may be 10 wide at most.
    return frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
           frame.width <= sheet.width - frame.x && frame.height <= sheet.height - frame.y;
}

} // namespace

const Texture& TextureCache::add(Texture texture) {
    // Copied first, as the texture that holds the name is moved from in the same call.
    const std::string name = texture.name;
    return m_textures.try_emplace(name, std::move(texture)).first->second;
}

const Texture* TextureCache::find(const std::string& name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : &found->second;
}

Texture TextureCache::get(const std::string& name) const {
    if (const Texture* texture = find(name))
        return *texture;
    reportFault("missing picture " + name);
    return {.name = name};
}

void FrameCache::addFrames(const std::string& frameList, const Texture& sheet) {
    const auto list = director().platform().files.readPropertyList(frameList);
    if (!list) {
        reportFault("missing frame list " + frameList);
        return;
    }
    std::vector<std::string> names;
    for (Texture& frame : cutFrames(*list, sheet))
        names.push_back(add(std::move(frame)).name);
    m_lists[frameList] = std::move(names);
}

void FrameCache::removeFrames(const std::string& frameList) {
    // extract() takes the list out of the map but keeps its names alive for the loop; an unknown
    // list gives an empty handle and nothing happens.
    if (const auto list = m_lists.extract(frameList))
        for (const std::string& name : list.mapped())
            remove(name);
}

const std::vector<std::string>* FrameCache::framesOf(const std::string& frameList) const {
    const auto found = m_lists.find(frameList);
    return found == m_lists.end() ? nullptr : &found->second;
}

void FrameCache::clear() {
    TextureCache::clear();
    m_lists.clear();
}

std::vector<Texture> cutFrames(const Property& frameList, const Texture& sheet) {
    std::vector<Texture> frames;
    const Property* entries = frameList.find("frames");
    if (!entries)
        return frames;
    for (const auto& [name, place] : entries->entries) {
        const PixelRect area{numberAt(place, "x"), numberAt(place, "y"), numberAt(place, "width"),
                             numberAt(place, "height")};
        if (liesInside(area, sheet.area))
            frames.push_back({name, sheet.bitmap, area, sheet.density});
        else
            reportFault("frame " + name + " lies outside " + sheet.name);
    }
    return frames;
}

} // namespace engine
