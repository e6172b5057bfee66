/*
 * Paints small lists of pictures, fills and text into images in memory and compares their pixels
 * with the colours expected. The Painting fixture provides a view of 100 by 100 pixels, the pack's
 * fonts and a painter, and its paint() renders a whole list over one background. Scene points
 * count upwards from the bottom while image rows count down from the top, so a box standing at y =
 * 10 has its lowest row at image row 89. Other tests cover what saves work between frames:
 * repainting only changed areas, dropping hidden items, and decoding or releasing pixels as
 * needed.
 */
#include "desktop/Painter.h"

#include "engine/Log.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <random>

namespace desktop {
namespace {

using namespace engine;
using namespace std::literals;

// Red and black have 0 in a pixel's low byte, while blue and white have 255 there. The tests mask
// with 0xFF to find blue that leaked in, or to measure how bright white is on black.
constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};
const std::string latinFont = "Roboto Condensed";
const std::string chineseFont = "WenQuanYi Micro Hei";

/// A 2x1 picture with straight alpha: opaque white, and fully transparent black.
const std::string whiteAndClear =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x06\x00\x00\x00\xF4\x22\x7F\x8A\x00\x00\x00\x0E\x49\x44\x41\x54\x78\x9C\x63\xF8\x0F\x04\x0C"
    "\x40\x00\x00\x19\xEF\x03\xFD\x6C\xC8\x94\x08\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;

/// A 1x3 picture with a palette: red, blue, and a fully transparent white.
const std::string redBlueAndClear =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x03"
    "\x08\x03\x00\x00\x00\x65\x03\x95\xB0\x00\x00\x00\x09\x50\x4C\x54\x45\xFF\xFF\xFF\xFF\x00\x00\x00"
    "\x00\xFF\xB7\x97\xED\x1C\x00\x00\x00\x01\x74\x52\x4E\x53\x00\x40\xE6\xD8\x66\x00\x00\x00\x0E\x49"
    "\x44\x41\x54\x78\x9C\x63\x60\x64\x60\x62\x60\x00\x00\x00\x11\x00\x04\x50\x4F\x7F\x97\x00\x00\x00"
    "\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;

class Painting : public testing::Test {
protected:
    /// One pixel a point, with the scene's y = 0 at the bottom.
    Image paint(const DrawList& list, Color background = black) {
        return painter.paint(list, view, view.screen, opaque(background));
    }

    /// A sheet of two frames, 8 pixels square: a red one on the left that touches a blue one.
    static std::shared_ptr<Bitmap> sheet() {
        Image image({0, 0, 16, 8}, opaque(red));
        image.fill({8, 0, 8, 8}, opaque(blue));
        return std::make_shared<Picture>(std::move(image));
    }

    // The character sets the width of the box and the bytes are what is drawn, so both must stand
    // for the same character. An advance counts in font sizes: 0.5 at size 60 makes a box 30 wide.
    DrawItem text(const std::string& font, char32_t character, const char* bytes, float size, Point at) {
        return {{at, {fonts.advance(font, character) * size, size * DrawText::lineHeight}},
                DrawText{bytes, font, size, {1, 1}, white}};
    }

    // Finds the smallest rectangle around the bright pixels of white text on black; the threshold
    // leaves out faint edges. Ink at (3, 5) and (7, 6) gives x 3, y 5, width 5 and height 2. An
    // image without ink gives an empty rectangle.
    static PixelRect inkOf(const Image& image) {
        std::optional<PixelRect> ink;
        for (int y = 0; y < image.area().height; ++y)
            for (int x = 0; x < image.area().width; ++x)
                if ((image.at(x, y) & 0xFF) > 0x60)
                    ink = enclosing(ink.value_or(PixelRect{x, y, 1, 1}), {x, y, 1, 1});
        return ink.value_or(PixelRect{});
    }

    const View view{{{}, {100, 100}}, {0, 0, 100, 100}};
    PackFiles files{FIVEBANNERS_PACK_DIR};
    // Built from the member above it and used by the one below, so the order of these three
    // declarations matters.
    PackFonts fonts{files};
    Painter painter{fonts, 1000};
};

TEST_F(Painting, ScalesSmoothlyWithoutAFringe) {
    const auto bitmap = painter.decodePng(whiteAndClear);
    const DrawList list{{{{}, {100, 100}}, DrawPicture{bitmap, {0, 0, 2, 1}}}};
    const Image onWhite = paint(list, white);
    // The clear pixel is black underneath. Halfway across, mixing colour and alpha separately
    // would give a grey of about 191 on white; weighting the colour by its alpha keeps 255.
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(onWhite.at(x, 50), opaque(white)) << x;
    const Image onBlack = paint(list);
    // The outermost pixels keep their full colour, so the picture's edge is not blended with
    // anything outside it.
    EXPECT_EQ(onBlack.at(0, 0), opaque(white));
    EXPECT_NEAR(onBlack.at(50, 0) & 0xFF, 127, 5);
    EXPECT_EQ(onBlack.at(99, 0), opaque(black));
}

TEST_F(Painting, AveragesWhatItShrinks) {
    // One column in four is white and 400 columns shrink to 100, so each pixel covers four of
    // them: 255 / 4 is about 64. Picking single columns would give 0 or 255.
    Image stripes({0, 0, 400, 4}, opaque(black));
    for (int x = 0; x < 400; x += 4)
        stripes.fill({x, 0, 1, 4}, opaque(white));
    const Image image = paint(
        {{{{}, {100, 100}}, DrawPicture{std::make_shared<Picture>(std::move(stripes)), {0, 0, 400, 4}}}});
    EXPECT_NEAR(image.at(37, 50) & 0xFF, 64, 1);
}

TEST_F(Painting, KeepsAFrameFromItsNeighbourAndFlips) {
    // The sizes cover shrinking, a fractional width, the frame's own 8 pixels and enlarging. In
    // each case sampling near the right edge must not reach the blue frame beside it.
    for (const float side : {1.0f, 3.4f, 8.0f, 77.7f}) {
        const Image image = paint({{{{10, 10}, {side, side}}, DrawPicture{sheet(), {0, 0, 8, 8}}}});
        EXPECT_EQ(image.at(10, 89), opaque(red));
        for (int x = 0; x < 100; ++x)
            EXPECT_EQ(image.at(x, 89) & 0xFF, 0u) << side;
    }
    // Flipped, the blue right half of the sheet comes out on the left.
    EXPECT_EQ(paint({{{{}, {100, 100}}, DrawPicture{sheet(), {0, 0, 16, 8}, true}}}).at(5, 5), opaque(blue));
}

TEST_F(Painting, SetsTextOnItsBaselineAndBorrowsMissingCharacters) {
    const PixelRect ink = inkOf(paint({text(latinFont, U'H', "H", 60, {20, 10})}));
    // The box starts 10 points above the bottom, and the baseline lies a fixed share of the font
    // size above that. The letter H stands on the baseline, so its ink ends there.
    EXPECT_EQ(ink.y + ink.height, 100 - 10 - 60 * DrawText::baseline);
    EXPECT_NEAR(ink.height, 43, 1);
    EXPECT_NEAR(ink.x + ink.width / 2.0, 20 + 30 * fonts.advance(latinFont, U'H'), 1);

    // A character that the font lacks takes one full font size, and its ink equals that of the
    // Chinese font asked for directly.
    EXPECT_EQ(fonts.advance(latinFont, U'云'), 1);
    const PixelRect borrowed = inkOf(paint({text(latinFont, U'云', "云", 60, {20, 10})}));
    EXPECT_GT(borrowed.width, 45);
    EXPECT_EQ(borrowed, inkOf(paint({text(chineseFont, U'云', "云", 60, {20, 10})})));
}

TEST_F(Painting, RepaintingTheChangedAreasGivesTheWholeNewPicture) {
    std::mt19937 chance(1);
    // Gives steps of a tenth: upTo(50) runs from 0.0 to 49.9.
    const auto upTo = [&](unsigned limit) { return static_cast<float>(chance() % (limit * 10)) / 10; };
    const auto bitmap = sheet();
    const auto anyItem = [&]() -> DrawItem {
        // Corners run from -20 to 99.9, so boxes also hang over the edges of the view, and a side
        // may be zero.
        const Rect box{{upTo(120) - 20, upTo(120) - 20}, {upTo(50), upTo(50)}};
        if (chance() % 3 == 0)
            return text(latinFont, U'j', "j", box.size.height, box.origin);
        return {box, DrawPicture{bitmap, {3, 0, 13, 8}, chance() % 2 == 0}, Rect{{5, 5}, {80, 90}}};
    };
    DrawList list(8);
    std::ranges::generate(list, anyItem);
    Image screen = paint(list);
    EXPECT_THAT(changedAreas(list, list, view), testing::IsEmpty());
    for (int frame = 0; frame < 200; ++frame) {
        DrawList next = list;
        // One item goes, one comes and two change places, so the list stays at eight while
        // contents and order both change.
        next.erase(next.begin() + chance() % next.size());
        next.insert(next.begin() + chance() % next.size(), anyItem());
        std::swap(next[chance() % next.size()], next[chance() % next.size()]);
        // Only the reported areas are painted and copied to the same place. A change that
        // changedAreas missed would leave old pixels on the screen, and the comparison of all
        // 10,000 pixels below would find them.
        for (const PixelRect area : changedAreas(list, next, view))
            screen.draw(painter.paint(next, view, area), area, area, false, false, area);
        list = next;
        ASSERT_TRUE(std::equal(screen.data(), screen.data() + 100 * 100, paint(list).data())) << frame;
    }
}

TEST_F(Painting, DecodesASheetOnlyAsFarAsItIsDrawn) {
    const auto picture = Picture::fromPng(redBlueAndClear);
    const auto row = [&](int y) {
        // The picture is 99 wide, so column 98 is the last it covers and must have the full
        // colour.
        return paint({{{{}, {99, 100}}, DrawPicture{picture, {0, y, 1, 1}}}}).at(98, 50);
    };
    EXPECT_EQ(row(0), opaque(red));
    EXPECT_TRUE(picture->needsDecoding(2));
    // Row 2 is asked for before row 1, so decoding further down must not lose the rows passed on
    // the way.
    EXPECT_EQ(row(2), opaque(black));
    EXPECT_EQ(row(1), opaque(blue));
}

TEST_F(Painting, OnlyASolidPictureOverTheWholeViewHidesWhatIsBehind) {
    const test::TempFolder folder;
    Image({0, 0, 1, 1}, opaque(red)).savePng(folder / "solid.png");
    const std::string solid = readFile(folder / "solid.png").value();
    const auto hides = [&](const std::string& png, Size size) {
        // The small fill lies behind the picture; one item left means that it was dropped as
        // hidden.
        DrawList list{{{{}, {5, 5}}, DrawFill{blue}},
                      {{{}, size}, DrawPicture{painter.decodePng(png), {0, 0, 1, 1}}}};
        dropHidden(list, view);
        return list.size() == 1;
    };
    EXPECT_TRUE(hides(solid, {120, 100}));
    EXPECT_FALSE(hides(solid, {120, 99}));
    // The frame drawn here is just the opaque pixel, yet nothing is hidden: transparency elsewhere
    // in the picture is enough to rule it out.
    EXPECT_FALSE(hides(whiteAndClear, {120, 100}));
    EXPECT_FALSE(hides(redBlueAndClear, {120, 100}));
}

TEST_F(Painting, ABrokenPictureIsRefusedOrDrawsNothing) {
    std::string png = whiteAndClear;
    EXPECT_FALSE(painter.decodePng("not a picture"));
    EXPECT_FALSE(painter.decodePng(png.substr(0, png.size() - 20)));
    // Changes a byte inside the compressed data and leaves the header intact. Such a picture
    // paints nothing, and the whole test records a single fault.
    png[png.find("IDAT") + 6] ^= 0x55;
    EXPECT_EQ(paint({{{{}, {100, 100}}, DrawPicture{painter.decodePng(png), {0, 0, 2, 1}}}}).at(0, 0),
              opaque(black));
    EXPECT_EQ(takeFaults().size(), 1u);
}

TEST_F(Painting, ALargePictureOutOfSightGivesItsPixelsBackAndIsDrawnAgain) {
    const test::TempFolder folder;
    Image({0, 0, 100, 100}, opaque(red)).savePng(folder / "field.png");
    const auto picture = Picture::fromPng(readFile(folder / "field.png").value());
    const DrawList list{{{{}, {100, 100}}, DrawPicture{picture, {0, 0, 100, 100}}}};
    paint(list);
    painter.prepare(list);
    EXPECT_GT(picture->droppableBytes(), 0u);
    // The empty list means that the picture is no longer in sight, so its pixels go. The test
    // still owns the picture itself, which can therefore be painted again.
    painter.prepare({});
    EXPECT_EQ(picture->droppableBytes(), 0u);
    EXPECT_EQ(paint(list).at(50, 50), opaque(red));
}

} // namespace
} // namespace desktop
