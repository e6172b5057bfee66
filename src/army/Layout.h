// What the army's screens lay out alike: things in a line, and the cards of tools and equipment.
#pragma once

#include "ui/Widgets.h"

/// The point `gap` beyond the middle of the node's right edge.
Point rightOf(const Node& node, float gap);
/// For a node that is anchored on its right edge: where the next one stands, `gap` to its left.
Point leftOf(const Node& node, float gap);

/// The card of a tool or a piece of equipment.
namespace ItemCard {
inline constexpr float margin = 5;
inline constexpr int nameTag = 9901;
inline constexpr int pictureTag = 9909;

/// In the upper left corner, in `size` or as much smaller as it takes to fit the width.
void addName(Node& card, const std::string& name, int size, float width);
} // namespace ItemCard
