// The scene graph. A node has a place, a scale and children, and can run actions and a per-frame update.
// A parent owns its children, so code that has added a child keeps a plain pointer to it.
//
// Any handler may remove any node, its own included. A removed node that nobody else holds is destroyed as
// soon as the running handler returns, and before any other handler runs.
#pragma once

#include "engine/Action.h"
#include "engine/DrawList.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// How buttons, pop-ups and panels answer: with the tag of what happened.
using TagHandler = std::function<void(int tag)>;

inline constexpr int noTag = -1;

/// Where a node is drawing: the list, the way from its own space to the scene, and what clips it.
struct Canvas {
    DrawList& list;
    Transform toScene;
    std::optional<Rect> clip;

    void add(Rect box, decltype(DrawItem::what) what) const {
        list.push_back({toScene.apply(box), std::move(what), clip});
    }
    /// The same canvas, showing only what lies inside the box.
    Canvas clippedTo(Rect box) const;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// The second step of make(), for what a constructor cannot do: virtual calls and guard().
    virtual void init() {}

    // The tree. Children are drawn by depth, and at equal depth in the order added; those of negative
    // depth lie behind their parent.

    template <std::derived_from<Node> T>
    T* addChild(std::shared_ptr<T> child, int depth = 0) {
        T* added = child.get();
        adopt(std::move(child), depth);
        return added;
    }
    void removeFromParent();
    /// Does nothing if there is no such child.
    void removeChildByTag(int tag);
    void removeAllChildren();
    Node* parent() const { return m_parent; }
    const std::vector<std::shared_ptr<Node>>& children() const { return m_children; }
    /// Null if there is no such child, or it is of another class.
    template <std::derived_from<Node> T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// True while the node is part of the running scene.
    bool isRunning() const { return m_running; }
    /// True once the node was itself taken from its parent, as opposed to going down with an ancestor.
    bool wasRemoved() const { return m_removed; }

    /// Never the same for two nodes of a run.
    int id() const { return m_id; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int depth() const { return m_depth; }
    void setDepth(int depth);

    // Place and look. The anchor is the point of the node, in fractions of its size, that stands at its
    // position and that it scales about. Children are placed from its lower left corner.

    Point position() const { return m_position; }
    void setPosition(Point position) { m_position = position; }
    Point anchor() const { return m_anchor; }
    void setAnchor(Point anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    void setSize(Size size) { m_size = size; }
    Point scale() const { return m_scale; }
    void setScale(Point scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// True if the node and all its ancestors are visible.
    bool isShown() const;

    virtual Transform toParent() const;
    Transform toScene() const;
    /// The node's rectangle in its parent's space, after its own scale.
    Rect boundingBox() const { return toParent().apply(Rect{{}, m_size}); }
    /// The node's rectangle in the scene, after every scale.
    Rect sceneBox() const { return toScene().apply(Rect{{}, m_size}); }
    bool hits(Point scenePoint) const;

    /// Adds the node and its children to the list, if it is visible.
    void visit(const Canvas& parentCanvas) const;

    // Time. Actions and updates run only while the node is running: all actions first, then all updates.

    void runAction(Action action);
    void stopAllActions();
    bool hasActions() const { return !m_actions.empty(); }
    /// Has update() called once a frame.
    void scheduleUpdate();

    /// Wraps a member function or a lambda into a handler that is not called once this node is gone. The
    /// wrapped function takes either the handler's arguments or none.
    template <class Function>
    auto guard(Function function) {
        return [owner = std::weak_ptr<Node>(shared_from_this()), function]<class... Args>(Args&&... args) {
            if (const auto alive = owner.lock())
                invoke(*alive, function, std::forward<Args>(args)...);
        };
    }
    /// Like guard(), but keeps this node alive for as long as the handler exists. It is meant for the
    /// completions of requests: a node must never store such a handler itself.
    template <class Function>
    auto hold(Function function) {
        return [owner = shared_from_this(), function]<class... Args>(Args&&... args) {
            invoke(*owner, function, std::forward<Args>(args)...);
        };
    }

protected:
    /// Called on joining the running scene, after the children that the node already has.
    virtual void onEnter() {}
    /// Called on leaving it, after the children.
    virtual void onExit() {}
    virtual void update() {}
    virtual void draw(const Canvas&) const {}
    /// True for a node that shows its children only inside its own rectangle.
    virtual bool clipsChildren() const { return false; }

private:
    friend class Director;
    friend class Layer;

    template <class Function, class... Args>
    static void invoke(Node&, const Function& function, Args&&... args) {
        if constexpr (std::invocable<const Function&, Args...>)
            function(std::forward<Args>(args)...);
        else
            function();
    }
    template <class Owner, class Result, class... Params, class... Args>
    static void invoke(Node& node, Result (Owner::*method)(Params...), [[maybe_unused]] Args&&... args) {
        if constexpr (sizeof...(Params) == 0)
            (static_cast<Owner&>(node).*method)();
        else
            (static_cast<Owner&>(node).*method)(std::forward<Args>(args)...);
    }

    static void restartIds();
    void adopt(std::shared_ptr<Node> child, int depth);
    void insertByDepth(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeChild(Node& child);
    Node* findChild(int tag) const;
    void enter();
    void exit();
    /// Lets a layer sign up for input on entry, and off on exit.
    virtual void listen(bool) {}
    void advanceActions();

    int m_id;
    int m_tag = noTag;
    int m_depth = 0;
    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_size;
    bool m_visible = true;
    bool m_running = false;
    bool m_removed = false;
    bool m_updates = false;
    Node* m_parent = nullptr;
    std::vector<std::shared_ptr<Node>> m_children;
    std::vector<std::shared_ptr<Action>> m_actions;
};

/// The one way to make a node.
template <std::derived_from<Node> T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

} // namespace engine
