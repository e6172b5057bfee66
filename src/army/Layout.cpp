/*
 * Works out where to put a node beside another one, and writes the name on a card.
 */
#include "army/Layout.h"

Point rightOf(const Node& node, float gap) {
    return node.boundingBox().at(Anchor::right) + Point{gap, 0};
}

// Takes the position as the right edge: at x 100, with a width of 40 and a gap of 5, the result is
// x 55.
Point leftOf(const Node& node, float gap) {
    return node.position() - Point{node.width() + gap, 0};
}

void ItemCard::addName(Node& card, const std::string& name, int size, float width) {
    Label* label = addLabel(card, {.color = {255, 204, 51},
                                   .anchor = Anchor::topLeft,
                                   .at = {margin, card.height() - margin},
                                   .tag = nameTag});
    setTextToFit(*label, name, size, {width, 0});
}
