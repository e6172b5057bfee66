/*
 * Keeps children sorted by depth, passes entry and exit down the tree, and draws it from back to
 * front. Entering or leaving signs a node on or off with the director for updates and actions.
 * Hooks and actions run inside the director's handle(), since they may remove nodes, and a removed
 * node is passed to retire().
 */
#include "engine/Node.h"

#include "engine/Director.h"

#include <algorithm>

namespace engine {
namespace {

int lastId = 0;

Rect intersection(Rect a, Rect b) {
    const Point origin{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    return {origin,
            {std::max(0.f, std::min(a.right(), b.right()) - origin.x),
             std::max(0.f, std::min(a.top(), b.top()) - origin.y)}};
}

} // namespace

Node::Node() : m_id(++lastId) {}

// A child that is also held elsewhere outlives its parent and would be left with a dangling
// pointer.
Node::~Node() {
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::restartIds() {
    lastId = 0;
}

void Node::adopt(std::shared_ptr<Node> child, int depth) {
    // Leaving an old parent sets m_removed, so this must come before the flag is cleared.
    child->removeFromParent();
    Node& added = *child;
    added.m_parent = this;
    added.m_depth = depth;
    added.m_removed = false;
    insertByDepth(std::move(child));
    if (m_running)
        director().handle([&] { added.enter(); });
}

void Node::insertByDepth(std::shared_ptr<Node> child) {
    // Lands after its equals: depth 0 joining 0, 0, 1 becomes the third child.
    const auto place = std::ranges::upper_bound(m_children, child->m_depth, {}, &Node::m_depth);
    m_children.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::takeChild(Node& child) {
    const auto place = std::ranges::find(m_children, &child, &std::shared_ptr<Node>::get);
    auto taken = std::move(*place);
    m_children.erase(place);
    return taken;
}

void Node::removeFromParent() {
    if (!m_parent)
        return;
    director().handle([this] {
        // Needs m_parent, so the pointer is cleared only afterwards. exit() runs last, and
        // onExit() then sees the node already detached.
        director().retire(m_parent->takeChild(*this));
        m_parent = nullptr;
        m_removed = true;
        exit();
    });
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    director().handle([this] {
        while (!m_children.empty())
            m_children.back()->removeFromParent();
    });
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setDepth(int depth) {
    m_depth = depth;
    // Reinserting puts the node after siblings of equal depth, even if its own depth has not
    // changed.
    if (m_parent)
        m_parent->insertByDepth(m_parent->takeChild(*this));
}

// Both walk a copy of the children, because the hooks that they call may add and remove nodes.

void Node::enter() {
    if (m_running)
        return;
    m_running = true;
    if (m_updates)
        director().m_updating.add(*this);
    if (hasActions())
        director().m_acting.add(*this);
    listen(true);
    // A hook may have taken out this node or the child meanwhile, and such a child must not enter.
    for (const auto& child : std::vector(m_children))
        if (m_running && child->m_parent == this)
            child->enter();
    if (m_running)
        onEnter();
}

void Node::exit() {
    if (!m_running)
        return;
    // Cleared first, so that a nested call returns at once and a walk in enter() stops.
    m_running = false;
    director().m_updating.remove(*this);
    director().m_acting.remove(*this);
    listen(false);
    for (const auto& child : std::vector(m_children))
        child->exit();
    onExit();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

Transform Node::toParent() const {
    // With width 100, anchor 0.5, scale 2 and position 200, the left edge lies at 200 - 50 * 2 =
    // 100.
    const Point anchor = m_size.at(m_anchor);
    return {m_scale, m_position - Point{anchor.x * m_scale.x, anchor.y * m_scale.y}};
}

Transform Node::toScene() const {
    return m_parent ? m_parent->toScene().after(toParent()) : toParent();
}

bool Node::hits(Point scenePoint) const {
    const Rect box = sceneBox();
    return box.size.width > 0 && box.size.height > 0 && box.contains(scenePoint);
}

void Node::visit(const Canvas& parentCanvas) const {
    if (!m_visible)
        return;
    Canvas canvas{parentCanvas.list, parentCanvas.toScene.after(toParent()), parentCanvas.clip};
    if (canvas.toScene.collapsed())
        return;
    if (clipsChildren())
        canvas.clip = canvas.clippedTo({{}, m_size}).clip;

    // The depth order lets one iterator serve both passes: negative depths before the node's own
    // drawing, the rest after it.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_depth < 0; ++child)
        (*child)->visit(canvas);
    draw(canvas);
    for (; child != m_children.end(); ++child)
        (*child)->visit(canvas);
}

Canvas Canvas::clippedTo(Rect box) const {
    const Rect inScene = toScene.apply(box);
    return {list, toScene, clip ? intersection(*clip, inScene) : inScene};
}

void Node::runAction(Action action) {
    m_actions.emplace_back(std::make_shared<Action>(std::move(action)))->begin(*this);
    if (m_running)
        director().m_acting.add(*this);
}

void Node::stopAllActions() {
    // advanceActions() may be walking a copy of the list, where only this flag stops them.
    for (const auto& action : m_actions)
        action->m_over = true;
    m_actions.clear();
}

void Node::advanceActions() {
    // An action may destroy this node, after which no member may be touched; hence expired() is
    // asked before m_running.
    const std::weak_ptr<Node> self = weak_from_this();
    for (const auto& action : std::vector(m_actions)) {
        if (!action->m_over)
            director().handle([&] { action->advance(*this); });
        if (self.expired())
            return;
        if (!m_running)
            break;
    }
    // Actions started during the walk stay in the list and are first advanced in the next one.
    std::erase_if(m_actions, [](const auto& action) { return action->m_over; });
    if (!hasActions())
        director().m_acting.remove(*this);
}

void Node::scheduleUpdate() {
    m_updates = true;
    if (m_running)
        director().m_updating.add(*this);
}

} // namespace engine
