/*
 * Finds the home that a node stands in by climbing its ancestors, and otherwise gives one shared
 * home that does nothing, so callers need no null test.
 */
#include "ui/HomeLink.h"

#include "engine/Node.h"

namespace {

class NoHome : public HomeLink {
    void toRelogin() override {}
    void resetHeader(HeadItem) override {}
    void resetFooter(int) override {}
    void p_showInfo(Text) override {}
    void p_hideInfo() override {}
    void setChuanSongInfo(int, int, int, const std::string&, const std::string&) override {}
    void makeRoomForPanels() override {}
};

} // namespace

HomeLink& HomeLink::of(const engine::Node* node) {
    // Tests the parent, not the node itself, so a home passed in is given the next home above it.
    // A null node goes straight to the fallback.
    for (; node; node = node->parent())
        if (auto* home = dynamic_cast<HomeLink*>(node->parent()))
            return *home;
    static NoHome none;
    return none;
}
