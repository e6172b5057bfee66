/*
 * Follows pictures from the enciphered pack into the engine's texture and frame caches and out
 * again. Reads are counted on the fake platform, which shows when a picture or sheet is decoded
 * anew and when it is shared. Frames of ordinary sheets move into the texture cache, while a
 * role's frames stay in the frame cache. The last test checks pack files against their list of
 * digests.
 */
#include "core/Pictures.h"

#include "core/CoreFixture.h"
#include "core/Slots.h"
#include "core/TextUtil.h"
#include "engine/Sprite.h"

using namespace ZvFunc;
using engine::director;
using testing::HasSubstr;

using Pictures = CoreFixture;

TEST_F(Pictures, AreDecodedOnceAndFreedWithTheirLastUser) {
    // At density 2, 200 by 100 pixels make 100 by 50 points.
    addPicture("sg001", 200, 100, 2);
    launch();
    engine::Texture shown = addToSharedTextureCacheZV1("sg001.png");
    EXPECT_EQ(shown.size(), engine::Size(100, 50));
    EXPECT_EQ(director().textures().get("sg001.png").bitmap, shown.bitmap);

    removeFromSharedTextureCache("sg001.png");
    // The cache has let go of the picture, but shown still holds its pixels. They are found and
    // shared without a second read, and the picture is not put back into the cache.
    EXPECT_EQ(getImageFromFile("sg001.png").size(), shown.size());
    EXPECT_EQ(director().textures().find("sg001.png"), nullptr);
    EXPECT_EQ(platform.reads["sg001.zvk"], 1);

    const std::weak_ptr<engine::Bitmap> pixels = shown.bitmap;
    // This drops the last owner. The call after the check has to decode the file again.
    shown = {};
    EXPECT_TRUE(pixels.expired());
    EXPECT_TRUE(getImageFromFile("sg001.png"));
}

TEST_F(Pictures, ThatAreMissingOrDamagedAreFaultsAndAreNotCached) {
    platform.files["bad.zvk"] = "not a picture";
    launch();
    EXPECT_FALSE(addToSharedTextureCacheZV1("bad.png"));
    EXPECT_EQ(director().textures().find("bad.png"), nullptr);
    EXPECT_FALSE(addSpriteToCache(7));
    loadSheet(Sheet::faces);
    // The sheet is marked as loaded although its file is missing and a fault was noted.
    EXPECT_EQ(getGInt(Slot::faceSheetLoaded), 1);
    EXPECT_THAT(engine::takeFaults(),
                testing::UnorderedElementsAre(HasSubstr("bad.png"), HasSubstr("role07.png"),
                                              HasSubstr("allface.png")));
}

TEST_F(Pictures, ASheetsFramesBecomePicturesThatShareItsPixels) {
    launch();
    const engine::Texture panel = director().textures().get("panel.png");
    // The second frame starts where the first ends, 16 pixels along the row.
    EXPECT_EQ(panel.area, (engine::PixelRect{frameSide, 0, frameSide, frameSide}));
    EXPECT_EQ(panel.bitmap, director().textures().get("button.png").bitmap);
    EXPECT_EQ(director().frames().find("panel.png"), nullptr);
    EXPECT_EQ(director().textures().find("zvp01.png"), nullptr);
}

TEST_F(Pictures, ASheetIsReadAgainOnlyIfItHasLostAFrame) {
    addSheet("ore", {"o01.png", "o02.png"});
    launch();
    // A picture file with a frame's name wins over that frame: o02.png is 5 by 5 at the end, not
    // 16 by 16.
    platform.addPicture("o02.png", 5, 5);
    loadSheet(Sheet::ore);
    loadSheet(Sheet::ore);
    EXPECT_EQ(platform.reads["ore.zvk"], 1);
    EXPECT_EQ(platform.reads["ore.zvp"], 1);
    EXPECT_EQ(director().textures().get("o02.png").size(), engine::Size(5, 5));

    // One lost frame is enough for the next loadSheet to bring it back. Removing by the sheet's
    // own name then takes its frames out.
    removeFromSharedTextureCache("o01.png");
    loadSheet(Sheet::ore);
    EXPECT_NE(director().textures().find("o01.png"), nullptr);
    removeFromSharedTextureCacheZV56("ore.zvp");
    EXPECT_EQ(director().textures().find("o01.png"), nullptr);
}

TEST_F(Pictures, ARolesFramesStayInTheFrameCache) {
    addSheet("role03", {"walk.png"});
    launch();
    EXPECT_TRUE(addSpriteToCache(3));
    // The role is already loaded, so this call succeeds without reading the sheet again.
    EXPECT_TRUE(addSpriteToCacheV2(3));
    EXPECT_EQ(platform.reads["role03.zvp"], 1);
    EXPECT_EQ(CreateImageFromCacheByName("walk.png").size(), engine::Size(frameSide, frameSide));
    EXPECT_EQ(director().textures().find("walk.png"), nullptr);
}

TEST_F(Pictures, ASpriteIsRenderedAtItsSizeInWholePoints) {
    // 21 pixels at density 2 are 10.5 points, and the rendered picture drops the half.
    addPicture("odd", 21, 10, 2);
    launch();
    const auto sprite = engine::make<engine::Sprite>(getImageFromFile("odd.png"));
    EXPECT_EQ(sprite2Image(*sprite).size(), engine::Size(10, 5));
    EXPECT_EQ(sprite->anchor(), engine::Anchor::centre);
}

using DataCheck = CoreFixture;

TEST_F(DataCheck, PassesOnlyAListWhoseRowsAllMatch) {
    // The file is stored as it stands, because the digest is taken over its raw bytes.
    platform.files["a.zvk"] = "abc";
    launch();
    EXPECT_FALSE(checkFileSystemZV());

    const std::string digest = "900150983cd24fb0d6963f7d28e17f72";
    const std::string good = "a.zvk," + digest + '\n';
    // A repeated row does no harm, but an empty list fails instead of passing for want of a
    // mismatch. The digest must be in lower case, and one missing file spoils a list whose other
    // row matches.
    const std::pair<std::string, bool> lists[] = {
        {good + good, true},
        {"", false},
        {"a.zvk\n", false},
        {"a.zvk," + toUpperZV(digest), false},
        {good + "gone.zvk," + digest, false},
    };
    for (const auto& [list, passes] : lists) {
        addTable("zv99.zvk", list);
        EXPECT_EQ(checkFileSystemZV(), passes) << list;
    }
}
