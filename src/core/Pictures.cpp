/*
 * Decodes enciphered pictures and hands them to the engine's texture and frame caches. A request
 * goes through getImageFromFile(), which reuses pixels still in memory and otherwise reads and
 * deciphers the file. A sheet's frames pass through the frame cache into the texture cache, each
 * under its own name, whereas role sheets stay in the frame cache. Two maps remember what was
 * decoded and which frames each sheet supplied, and releasePictures() empties them along with the
 * engine's caches.
 */
#include "core/Pictures.h"

#include "core/Cipher.h"
#include "core/CsvUtil.h"
#include "core/Format.h"
#include "core/Slots.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace ZvFunc {

namespace {

using engine::director;
using engine::Texture;

constexpr const char* checksumList = "zv99.zvk";

struct SheetFiles {
    const char* stem;
    std::optional<Slot> loadedFlag;
};

/// In the order of Sheet.
constexpr SheetFiles sheets[] = {
    {"zvp01"},
    {"allface", Slot::faceSheetLoaded},
    {"effectimg", Slot::effectSheetLoaded},
    {"city", Slot::citySheetLoaded},
    {"equ"},
    {"tools"},
    {"ore"},
};

/// A picture that was decoded. It can be shared for as long as something else keeps its pixels.
struct Decoded {
    // Weak, so that this record does not itself keep the pixels in memory. Once their last owner
    // is gone, the next request decodes the file again.
    std::weak_ptr<engine::Bitmap> bitmap;
    engine::PixelRect area;
    float density = 1;
};

std::unordered_map<std::string, Decoded> decodedPictures;
/// By frame list, the frames that it has put into the texture cache.
std::unordered_map<std::string, std::vector<std::string>> cachedSheets;

// Swaps the last three characters, so "sg001.png" becomes "sg001." and then "sg001.zvk". The
// extension must therefore have three letters. The std::min keeps a shorter name from wrapping the
// unsigned length.
std::string storedName(const std::string& picture) {
    constexpr std::string_view extension = "zvk";
    return picture.substr(0, picture.size() - std::min(picture.size(), extension.size())).append(extension);
}

Texture decodePicture(const std::string& picture) {
    const auto bytes = director().platform().files.read(storedName(picture));
    // Without a file the texture carries just the name and no pixels, so both kinds of failure
    // meet in the test below, and the message tells them apart.
    Texture texture =
        bytes ? Texture::fromPng(picture, Decode(*bytes, CipherKind::picture)) : Texture{picture};
    if (!texture)
        engine::reportFault((bytes ? "unreadable picture " : "missing picture ") + picture);
    return texture;
}

// The record of a sheet is not proof enough, because removeFromSharedTextureCache() can take out a
// single frame and leave the record. One absent frame makes the whole sheet count as not cached.
bool isWhollyCached(const std::string& frameList) {
    const auto sheet = cachedSheets.find(frameList);
    return sheet != cachedSheets.end() && std::ranges::all_of(sheet->second, [](const std::string& frame) {
               return director().textures().find(frame) != nullptr;
           });
}

// The frame list is registered after its picture has loaded, so a failed picture leaves no frames
// behind.
bool addFrames(const std::string& frameList, const std::string& picture) {
    const Texture sheet = getImageFromFile(picture);
    if (sheet)
        director().frames().addFrames(frameList, sheet);
    return static_cast<bool>(sheet);
}

} // namespace

Texture getImageFromFile(const std::string& picture) {
    // This makes an entry even for a picture that then fails. Its weak pointer has nothing to
    // lock, so the next request tries the file again.
    Decoded& decoded = decodedPictures[picture];
    if (auto bitmap = decoded.bitmap.lock())
        return {picture, std::move(bitmap), decoded.area, decoded.density};
    Texture texture = decodePicture(picture);
    decoded = {texture.bitmap, texture.area, texture.density};
    return texture;
}

Texture addToSharedTextureCacheZV1(const std::string& picture) {
    if (const Texture* cached = director().textures().find(picture))
        return *cached;
    const Texture texture = getImageFromFile(picture);
    // An empty texture is returned but not cached. Otherwise the lookup above would find it and
    // the file would not be tried again.
    return texture ? director().textures().add(texture) : texture;
}

void removeFromSharedTextureCache(const std::string& picture) {
    director().textures().remove(picture);
}

Texture sprite2Image(engine::Sprite& sprite) {
    const engine::Point anchor = sprite.anchor();
    // The top right corner gives the size, cut to whole points: 100.6 by 40.2 becomes 100 by 40.
    const engine::Point corner = sprite.size().at(engine::Anchor::topRight).truncated();
    // The anchor moves to the bottom left so that the drawing starts at the texture's origin. The
    // caller's anchor is put back after rendering.
    sprite.setAnchor(engine::Anchor::bottomLeft);
    Texture image = engine::renderToTexture(sprite, {corner.x, corner.y}, sprite.texture().density);
    sprite.setAnchor(anchor);
    image.name = sprite.texture().name;
    return image;
}

Texture CreateImageFromCacheByName(const std::string& frame) {
    return director().frames().get(frame);
}

void loadSheet(Sheet sheet) {
    // The enum value is the index, so a new Sheet needs its row at the same place in the table.
    const auto& [stem, loadedFlag] = sheets[static_cast<std::size_t>(sheet)];
    // A set flag skips the load without looking at the caches. Sheets without a flag go on each
    // time and rely on isWhollyCached() to avoid a second decode.
    if (loadedFlag && getGInt(*loadedFlag) != 0)
        return;
    addToSharedTextureCacheZV56(format("%s.zvp", stem), format("%s.png", stem));
    if (loadedFlag)
        setGInt(*loadedFlag, 1);
}

bool addToSharedTextureCacheZV56(const std::string& frameList, const std::string& picture) {
    if (isWhollyCached(frameList))
        return true;
    if (!addFrames(frameList, picture))
        return false;
    // The frames must be copied before removeFrames(), since the copy reads them from the frame
    // cache. That cache is just a stopover here.
    addToSharedTextureCacheZV(frameList);
    director().frames().removeFrames(frameList);
    return true;
}

void addToSharedTextureCacheZV(const std::string& frameList) {
    const auto* frames = director().frames().framesOf(frameList);
    if (!frames)
        return;
    for (const std::string& frame : *frames)
        director().textures().add(CreateImageFromCacheByName(frame));
    // Stores a copy of the names, because the frame cache's own list may be removed right after
    // this call.
    cachedSheets[frameList] = *frames;
}

void removeFromSharedTextureCacheZV56(const std::string& frameList) {
    // Taking the entry out of the map forgets the sheet and keeps its names alive for the loop. A
    // list that was not recorded does nothing.
    if (const auto sheet = cachedSheets.extract(frameList))
        for (const std::string& frame : sheet.mapped())
            removeFromSharedTextureCache(frame);
}

bool addSpriteToCache(int rolePicture) {
    const std::string frameList = format("role%02d.zvp", rolePicture);
    // Frames already present count as success without touching the file. For picture 3 the names
    // are "role03.zvp" and "role03.png".
    return director().frames().framesOf(frameList) ||
           addFrames(frameList, format("role%02d.png", rolePicture));
}

void removeSpriteFromCache(int rolePicture) {
    director().frames().removeFrames(format("role%02d.zvp", rolePicture));
}

void releasePictures() {
    director().textures().clear();
    director().frames().clear();
    decodedPictures.clear();
    cachedSheets.clear();
}

ZvMD5::Digest MD5OneFile(const std::string& fileName) {
    return ZvMD5::getMD5(director().platform().files.read(fileName).value_or(""));
}

bool checkFileSystemZV() {
    const CsvTable list(FileLoadUtil::getDataLines(checksumList));
    for (int row = 0; row < list.rows(); ++row) {
        const std::string& fileName = list.get(row, 0);
        // Column 0 names the file and column 1 holds its digest in hex, compared as text, so the
        // case of the letters must match what toHex() writes. The first mismatch ends the check.
        if (ZvMD5::toHex(MD5OneFile(fileName)) != list.get(row, 1)) {
            engine::logError(format("%s, row %d: %s is missing or damaged", checksumList, row, fileName));
            return false;
        }
    }
    // A list without rows fails, so that having nothing to check does not pass as a good result.
    return list.rows() > 0;
}

} // namespace ZvFunc
