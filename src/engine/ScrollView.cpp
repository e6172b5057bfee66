/*
 * Slides a content node behind a clipping window as a finger drags, with setOffset() holding it
 * within bounds.
 */
#include "engine/ScrollView.h"

#include <algorithm>

namespace engine {

ScrollView::ScrollView(Size viewSize) : m_content(addChild(make<Node>())) {
    setSize(viewSize);
    m_content->setSize(viewSize);
    enableTouch(menuPriority);
}

void ScrollView::setContentHeight(float contentHeight) {
    m_content->setSize({width(), std::max(contentHeight, height())});
    setOffset(height() - m_content->height());
}

void ScrollView::setOffset(float offset) {
    // A view of 100 over content of 300 allows -200 to 0.
    m_content->setPosition({0, std::clamp(offset, height() - m_content->height(), 0.f)});
}

bool ScrollView::onTouchBegan(Point point) {
    m_lastTouchY = point.y;
    return isShown() && hits(point);
}

void ScrollView::onTouchMoved(Point point) {
    // Turns scene distance into the view's own units: 20 at scale 2 scrolls by 10.
    if (const Transform transform = toScene(); !transform.collapsed())
        setOffset(offset() + (point.y - m_lastTouchY) / transform.scale.y);
    m_lastTouchY = point.y;
}

} // namespace engine
