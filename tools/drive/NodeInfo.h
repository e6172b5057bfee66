// What can be seen of a scene, node by node: the driver's `nodes`, and what the journeys search.
#pragma once

#include "engine/Node.h"

namespace drive {

enum class Kind { layer, sprite, label, button, input, node };

struct NodeInfo {
    int id = 0;
    int parent = -1;       ///< -1 for the scene
    std::string className; ///< the most derived class, without its namespace
    Kind kind = Kind::node;
    int tag = engine::noTag;
    engine::Rect box;                   ///< in points of the scene, after every scale
    std::optional<std::string> picture; ///< of a sprite or a button
    std::optional<std::string> text;    ///< of a label or an input, as it is shown
    std::optional<bool> enabled;        ///< of a button or an input
    engine::Node* node = nullptr;       ///< good only until the game runs on
};

std::string_view nameOf(Kind kind);
std::string classNameOf(const engine::Node& node);
/// The root and every visible node under it, parents first and in drawing order.
std::vector<NodeInfo> listNodes(engine::Node& root);

} // namespace drive
