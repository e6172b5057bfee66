/*
 * Derives layout points from two values that initAnchors() takes from the director, the visible
 * rectangle and the centre of the window. getVisibleRect() and getCenterWin() call initStatic()
 * before they read them, and the other points go through getVisibleRect(), so none reads the
 * stored values directly. The box's points are offsets from the visible centre.
 */
#include "core/Anchors.h"

#include "core/Setup.h"
#include "engine/Director.h"

namespace ZvFunc {

using engine::Point;
namespace Anchor = engine::Anchor;

namespace {

engine::Rect s_visibleRect;
Point centerWin;

// Subtracting the centre anchor turns a place in the box into an offset from its middle: the top
// right corner comes out 360 to the right of the visible centre and 240 above it.
Point inBox(Point anchor) {
    return center() + designBox.at(anchor - Anchor::centre);
}

} // namespace

void initAnchors() {
    s_visibleRect = engine::director().visibleRect();
    centerWin = engine::director().windowSize().at(Anchor::centre);
}

engine::Rect getVisibleRect() {
    initStatic();
    return s_visibleRect;
}

Point left() {
    return getVisibleRect().at(Anchor::left);
}

Point right() {
    return getVisibleRect().at(Anchor::right);
}

Point top() {
    return getVisibleRect().at(Anchor::top);
}

Point bottom() {
    return getVisibleRect().at(Anchor::bottom);
}

Point center() {
    return getVisibleRect().at(Anchor::centre);
}

Point leftTop() {
    return getVisibleRect().at(Anchor::topLeft);
}

Point rightTop() {
    return getVisibleRect().at(Anchor::topRight);
}

Point leftBottom() {
    return getVisibleRect().at(Anchor::bottomLeft);
}

Point rightBottom() {
    return getVisibleRect().at(Anchor::bottomRight);
}

Point getCenterDesion() {
    return inBox(Anchor::centre);
}

Point leftTopDesion() {
    return inBox(Anchor::topLeft);
}

Point rightTopDesion() {
    return inBox(Anchor::topRight);
}

Point leftBottomDesion() {
    return inBox(Anchor::bottomLeft);
}

Point rightBottomDesion() {
    return inBox(Anchor::bottomRight);
}

Point leftCenterDesion() {
    return inBox(Anchor::left);
}

Point rightCenterDesion() {
    return inBox(Anchor::right);
}

Point topCenterDesion() {
    return inBox(Anchor::top);
}

Point bottomCenterDesion() {
    return inBox(Anchor::bottom);
}

Point getZeroDesion() {
    return inBox(Anchor::bottomLeft);
}

Point getCenterWin() {
    initStatic();
    return centerWin;
}

// A point 36 to the right of the lower left corner and 60 above it gives (1.5, 2.5); a caller that
// needs a whole cell must round.
Point pixelToCell(Point point) {
    const Point offset = point - leftBottom();
    return {offset.x / cellSize, offset.y / cellSize};
}

// Gives the cell's lower left corner, not its middle: column 1, row 2 lies at (24, 48) from the
// grid's start.
Point cellToPixel(int column, int row) {
    return leftBottom() + Point(column, row) * cellSize;
}

} // namespace ZvFunc
