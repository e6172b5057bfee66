// Getting the pack's enciphered pictures and sheets into the engine's caches, and the check of the data files
// at start. The picture "sg001.png" is stored as sg001.zvk. One that is missing or does not decode is a
// fault, and comes back as an empty texture.
//
// Nothing is decoded twice while it is in memory, so a screen simply loads what it needs whenever it opens.
#pragma once

#include "core/ZvMD5.h"
#include "engine/Texture.h"

namespace engine {
class Sprite;
}

/// The sheets whose frames are used as pictures.
enum class Sheet { shared, faces, effects, city, equipment, tools, ore };

namespace ZvFunc {

/// The picture, not through the texture cache: its memory is freed with the last sprite that shows it.
engine::Texture getImageFromFile(const std::string& picture);
inline engine::Texture CreateImageFromFileByName(const std::string& picture) {
    return getImageFromFile(picture);
}
/// The picture from the texture cache, which is loaded into it if it is not there.
engine::Texture addToSharedTextureCacheZV1(const std::string& picture);
/// Takes a picture out of the texture cache. Its memory is freed with the last sprite that shows it.
void removeFromSharedTextureCache(const std::string& picture);

/// A sprite that has no parent, drawn with its children into a texture of its own size in whole points.
engine::Texture sprite2Image(engine::Sprite& sprite);
/// A frame of the frame cache, as a picture.
engine::Texture CreateImageFromCacheByName(const std::string& frame);

/// Puts the sheet's frames into the texture cache. The faces, the effects and the city are loaded once a run,
/// which their slots record.
void loadSheet(Sheet sheet);
/// Puts each frame of a sheet into the texture cache under its name, where an earlier picture stays. False if
/// the sheet's picture cannot be loaded.
bool addToSharedTextureCacheZV56(const std::string& frameList, const std::string& picture);
/// The same for a sheet whose frames are in the frame cache.
void addToSharedTextureCacheZV(const std::string& frameList);
void removeFromSharedTextureCacheZV56(const std::string& frameList);

/// Puts the frames of the sheet "role%02d" into the frame cache, where they stay for the units' animations.
bool addSpriteToCache(int rolePicture);
inline bool addSpriteToCacheV2(int rolePicture) {
    return addSpriteToCache(rolePicture);
}
/// Takes them out again.
void removeSpriteFromCache(int rolePicture);

/// Empties both caches.
void releasePictures();

/// The digest of a file as it is stored. A missing file has no bytes.
ZvMD5::Digest MD5OneFile(const std::string& fileName);
/// True if the pack has its checksum list, and every file on it has the digest that it gives.
bool checkFileSystemZV();

} // namespace ZvFunc
