/*
 * Turns scene boxes into screen pixels and works out which parts of a picture need drawing.
 * reachOf() is the base of the rest and gives the clipped pixels of one item. With it dropHidden()
 * finds a picture that covers the whole view, and changedAreas() gathers what differs between two
 * draw lists, in rectangles that addArea() keeps apart. Later items in a list lie over earlier
 * ones.
 */
#include "desktop/View.h"

#include "desktop/Picture.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Point;
using engine::Rect;

/// How far a glyph may stick out of its line's box, as a fraction of the line's height.
constexpr float glyphOverhang = 0.3f;

// fmin and fmax pass over a NaN, so one comes out as farAway instead of reaching lround, whose
// result for it is unspecified.
int nearestPixel(float coordinate) {
    constexpr float farAway = 1 << 24; // sums of two such numbers still fit an int
    return static_cast<int>(std::lround(std::fmax(-farAway, std::fmin(coordinate, farAway))));
}

void addArea(std::vector<PixelRect>& areas, PixelRect area) {
    if (isEmpty(area))
        return;
    const auto overlaps = [&area](PixelRect other) { return !isEmpty(intersection(area, other)); };
    // The merged area may touch rectangles that were clear of both parts, so the search starts
    // again from the front. Each round takes one out, so it ends.
    for (auto other = std::ranges::find_if(areas, overlaps); other != areas.end();
         other = std::ranges::find_if(areas, overlaps)) {
        area = enclosing(area, *other);
        areas.erase(other);
    }
    areas.push_back(area);
}

} // namespace

// The smaller scale wins: a 960 by 640 scene on 1920 by 1080 gets 1.6875, not 2, and so 1620 by
// 1080 pixels at x 150, y 0.
View View::fitted(Rect scene, int width, int height) {
    const float scale = std::min(width / scene.size.width, height / scene.size.height);
    const int fittedWidth = std::max(1, nearestPixel(scene.size.width * scale));
    const int fittedHeight = std::max(1, nearestPixel(scene.size.height * scale));
    return {scene, {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight}};
}

Point View::pixelsPerPoint() const {
    return {screen.width / scene.size.width, screen.height / scene.size.height};
}

Point View::toScreen(Point point) const {
    const Point scale = pixelsPerPoint();
    return {screen.x + (point.x - scene.left()) * scale.x, screen.y + (scene.top() - point.y) * scale.y};
}

Point View::toScene(Point pixel) const {
    const Point scale = pixelsPerPoint();
    return {scene.left() + (pixel.x - screen.x) / scale.x, scene.top() - (pixel.y - screen.y) / scale.y};
}

PixelRect View::toScreen(Rect box) const {
    const Point from = toScreen(box.at(engine::Anchor::topLeft));
    const Point to = toScreen(box.at(engine::Anchor::bottomRight));
    const int x = nearestPixel(from.x);
    const int y = nearestPixel(from.y);
    return {x, y, nearestPixel(to.x) - x, nearestPixel(to.y) - y};
}

PixelRect View::reachOf(const engine::DrawItem& item) const {
    Rect box = item.box;
    if (std::holds_alternative<engine::DrawText>(item.what)) {
        const float margin = box.size.height * glyphOverhang;
        box = {box.origin - Point{margin, margin},
               {box.size.width + 2 * margin, box.size.height + 2 * margin}};
    }
    const PixelRect reach = intersection(toScreen(box), screen);
    return item.clip ? intersection(reach, toScreen(*item.clip)) : reach;
}

void dropHidden(engine::DrawList& list, const View& view) {
    const auto backdrop = std::find_if(list.rbegin(), list.rend(), [&](const engine::DrawItem& item) {
        const auto* drawn = std::get_if<engine::DrawPicture>(&item.what);
        // The bitmap must be a Picture, as the cast is unchecked. A picture larger than the view
        // counts too, since reachOf() cuts it to the screen.
        return drawn && drawn->bitmap && static_cast<const Picture&>(*drawn->bitmap).isOpaque() &&
               view.reachOf(item) == view.screen;
    });
    // base() is one past the item found, so prev() points at the backdrop itself, which stays as
    // the first item.
    if (backdrop != list.rend())
        list.erase(list.begin(), std::prev(backdrop.base()));
}

std::vector<PixelRect> changedAreas(const engine::DrawList& before, const engine::DrawList& after,
                                    const View& view) {
    // Items that both lists have in the same order change nothing; every other item changes what it reaches.
    std::vector<PixelRect> areas;
    auto unmatched = after.begin();
    for (const engine::DrawItem& item : before) {
        // From A B C to A C D, A and C match, B is added as gone, and D by the last loop. The
        // search starts after the previous match, so of two items that swap places one counts as
        // changed.
        const auto match = std::find(unmatched, after.end(), item);
        if (match == after.end()) {
            addArea(areas, view.reachOf(item));
            continue;
        }
        for (; unmatched != match; ++unmatched)
            addArea(areas, view.reachOf(*unmatched));
        ++unmatched;
    }
    for (; unmatched != after.end(); ++unmatched)
        addArea(areas, view.reachOf(*unmatched));
    return areas;
}

} // namespace desktop
