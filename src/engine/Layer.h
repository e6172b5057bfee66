// A layer is a node that can take touches and keys. It is as large as the window unless told otherwise, is
// placed by its lower left corner whatever its anchor, and scales about its middle, so a layer of size zero
// scales about its origin. A scene is the root of the tree.
#pragma once

#include "engine/Node.h"

namespace engine {

/// The priority of menus, input boxes and scroll views.
inline constexpr int menuPriority = -128;

class Layer : public Node {
public:
    Layer();

    Transform toParent() const override;

    /// The lower priority number is asked first, and at equal priority the layer that entered later.
    void enableTouch(int priority);
    /// Keys go to every layer that wants them, in the order in which they entered.
    void enableKeys();

protected:
    /// Points are in the scene's space. A layer that returns true swallows the touch and hears the rest of
    /// it.
    virtual bool onTouchBegan(Point) { return true; }
    virtual void onTouchMoved(Point) {}
    virtual void onTouchEnded(Point) {}
    virtual void onTouchCancelled() {}
    virtual void backKeyPressed() {}
    virtual void menuKeyPressed() {}

private:
    friend class Input;

    void listen(bool on) final;

    std::optional<int> m_touchPriority;
    bool m_takesKeys = false;
};

class Scene : public Layer {
public:
    /// A scene that holds one layer.
    static std::shared_ptr<Scene> of(std::shared_ptr<Node> layer, int depth = 1);
};

} // namespace engine
