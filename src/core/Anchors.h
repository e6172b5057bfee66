// The points that screens lay themselves out from. There are two frames of reference: the visible area, which
// depends on the screen's shape, and the 720 by 480 box in its centre, which every screen shows whole. Units
// also walk on a grid that starts at the visible area's lower left corner.
#pragma once

#include "engine/Geometry.h"

inline constexpr engine::Size designBox{720, 480};
inline constexpr int cellSize = 24;

namespace ZvFunc {

// The visible area: the middles of its edges, its centre and its corners.

engine::Rect getVisibleRect();
engine::Point left();
engine::Point right();
engine::Point top();
engine::Point bottom();
engine::Point center();
engine::Point leftTop();
engine::Point rightTop();
engine::Point leftBottom();
engine::Point rightBottom();

// The box.

engine::Point getCenterDesion();
engine::Point leftTopDesion();
engine::Point rightTopDesion();
engine::Point leftBottomDesion();
engine::Point rightBottomDesion();
engine::Point leftCenterDesion();
engine::Point rightCenterDesion();
engine::Point topCenterDesion();
engine::Point bottomCenterDesion();
/// The box's origin, which is its lower left corner.
engine::Point getZeroDesion();

/// The centre of the window, which may be larger than the visible area.
engine::Point getCenterWin();

/// Column and row, with their fractions.
engine::Point pixelToCell(engine::Point point);
inline engine::Point pixelToCell(float x, float y) {
    return pixelToCell({x, y});
}
engine::Point cellToPixel(int column, int row);

/// For the set-up: takes down the director's visible area and window, which then never change.
void initAnchors();

} // namespace ZvFunc
