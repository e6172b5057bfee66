// A window onto content that is taller than it, moved up and down by dragging.
#pragma once

#include "engine/Layer.h"

namespace engine {

class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize);

    /// The node to add the content to.
    Node& content() const { return *m_content; }
    /// Sets the content's height, which is at least the view's, and scrolls to its top.
    void setContentHeight(float height);
    /// Where the content's bottom stands: from view height - content height (top on show) up to 0.
    float offset() const { return m_content->position().y; }
    void setOffset(float offset);

protected:
    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point point) override;
    bool clipsChildren() const override { return true; }

private:
    Node* m_content;
    float m_lastTouchY = 0;
};

} // namespace engine
