// The way between the scene, in points with y upwards, and a screen, in pixels with y downwards.
#pragma once

#include "engine/DrawList.h"

namespace desktop {

using engine::PixelRect;

struct View {
    engine::Rect scene; ///< the part of the scene that is shown
    PixelRect screen;   ///< where it is shown

    /// Shows `scene` as large as fits in the middle of a screen, in its own aspect ratio.
    static View fitted(engine::Rect scene, int width, int height);

    bool operator==(const View&) const = default;

    engine::Point pixelsPerPoint() const;
    engine::Point toScreen(engine::Point point) const;
    engine::Point toScene(engine::Point pixel) const;
    /// Each edge goes to the nearest pixel, so boxes that meet in the scene meet on the screen.
    PixelRect toScreen(engine::Rect box) const;
    /// The pixels that drawing this item may touch.
    PixelRect reachOf(const engine::DrawItem& item) const;
};

/// Takes out what lies behind a solid picture that fills the view, such as the map behind a battle.
void dropHidden(engine::DrawList& list, const View& view);

/// Rectangles of the screen, none overlapping another, outside which the two lists look the same.
std::vector<PixelRect> changedAreas(const engine::DrawList& before, const engine::DrawList& after,
                                    const View& view);

} // namespace desktop
