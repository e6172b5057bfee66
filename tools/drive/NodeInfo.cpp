/*
 * Walks the scene's tree and turns each visible node into a plain record. listNodes() starts
 * collect(), which goes depth first and puts a node before its children, and describe() fills in
 * just the fields that suit the node's type.
 */
#include "drive/NodeInfo.h"

#include "desktop/Owned.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"

#include <cxxabi.h>
#include <typeindex>
#include <unordered_map>

namespace drive {
namespace {

using namespace engine;

std::string bareName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. If it fails, the raw name is used.
    const desktop::Owned<char, std::free> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    std::string_view name = full ? full.get() : type.name();
    // Template arguments go first, as they may hold colons too: "a::Box<b::Item>" becomes "a::Box"
    // and then "Box".
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

NodeInfo describe(Node& node) {
    NodeInfo info{.id = node.id(),
                  .parent = node.parent() ? node.parent()->id() : -1,
                  .className = classNameOf(node),
                  .tag = node.tag(),
                  .box = node.sceneBox(),
                  .node = &node};
    // The first match wins, so a class must be tested before any base of it that is also tested
    // here.
    if (const auto* button = dynamic_cast<MenuItem*>(&node)) {
        info.kind = Kind::button;
        info.picture = button->picture();
        info.enabled = button->isUsable();
    } else if (const auto* input = dynamic_cast<EditBox*>(&node)) {
        info.kind = Kind::input;
        info.text = input->shownText();
        info.enabled = input->isEnabled();
    } else if (const auto* label = dynamic_cast<Label*>(&node)) {
        info.kind = Kind::label;
        info.text = label->text();
    } else if (const auto* sprite = dynamic_cast<Sprite*>(&node)) {
        info.kind = Kind::sprite;
        info.picture = sprite->texture().name;
    } else if (dynamic_cast<Layer*>(&node)) {
        info.kind = Kind::layer;
    }
    return info;
}

void collect(Node& node, std::vector<NodeInfo>& nodes) {
    // A hidden node hides its whole subtree, even children that are visible themselves.
    if (!node.isVisible())
        return;
    nodes.push_back(describe(node));
    for (const auto& child : node.children())
        collect(*child, nodes);
}

} // namespace

std::string_view nameOf(Kind kind) {
    // Indexed by the enumerator's value, so the order must follow that of Kind.
    constexpr std::string_view names[] = {"layer", "sprite", "label", "button", "input", "node"};
    return names[static_cast<int>(kind)];
}

std::string classNameOf(const Node& node) {
    static std::unordered_map<std::type_index, std::string> names;
    // typeid gives the node's actual class, not Node. Each class is demangled once and then looked
    // up.
    std::string& name = names[typeid(node)];
    if (name.empty())
        name = bareName(typeid(node));
    return name;
}

std::vector<NodeInfo> listNodes(Node& root) {
    std::vector<NodeInfo> nodes;
    collect(root, nodes);
    return nodes;
}

} // namespace drive
