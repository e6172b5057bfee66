#include "engine/Input.h"

#include "engine/Director.h"
#include "engine/Utf8.h"

#include <utility>

namespace engine {
namespace {

bool takesInput() {
    return !director().hasEnded() && !director().isPaused();
}

} // namespace

void Input::touchBegan(Point point) {
    touchCancelled();
    if (!takesInput())
        return;
    if (const EditBox* box = focusedBox(); box && !box->hits(point))
        dropFocus();

    // Weak, so that a layer which an earlier one removes dies at once and is not asked.
    std::vector<std::pair<int, std::weak_ptr<Node>>> queue;
    m_touchLayers.forEach(
        [&](Layer& layer) { queue.emplace(queue.begin(), *layer.m_touchPriority, layer.weak_from_this()); });
    std::ranges::stable_sort(queue, {}, [](const auto& entry) { return entry.first; });

    for (const auto& entry : queue) {
        bool claimed = false;
        tellToucher(entry.second, [&](Layer& layer) { claimed = layer.onTouchBegan(point); });
        if (claimed) {
            m_toucher = entry.second;
            return;
        }
    }
}

void Input::touchMoved(Point point) {
    tellToucher(m_toucher, [&](Layer& layer) { layer.onTouchMoved(point); });
}

void Input::touchEnded(Point point) {
    tellToucher(std::exchange(m_toucher, {}), [&](Layer& layer) { layer.onTouchEnded(point); });
}

void Input::touchCancelled() {
    tellToucher(std::exchange(m_toucher, {}), [](Layer& layer) { layer.onTouchCancelled(); });
}

void Input::tellToucher(std::weak_ptr<Node> toucher, const std::function<void(Layer&)>& tell) {
    director().handle([&] {
        if (const auto node = toucher.lock(); node && node->isRunning() && !director().hasEnded())
            tell(static_cast<Layer&>(*node));
    });
}

void Input::backKey() {
    pressKey(&Layer::backKeyPressed);
}

void Input::menuKey() {
    pressKey(&Layer::menuKeyPressed);
}

void Input::pressKey(void (Layer::*key)()) {
    // A finger that is down would otherwise go on to press a button under whatever the key opens.
    touchCancelled();
    m_keyLayers.forEach([&](Layer& layer) {
        if (takesInput())
            director().handle([&] { (layer.*key)(); });
    });
}

EditBox* Input::focusedBox() const {
    const auto box = m_tappedBox.lock();
    return box && box->m_focused && box->isEditable() ? box.get() : nullptr;
}

void Input::focus(EditBox& box) {
    if (focusedBox() != &box)
        dropFocus();
    m_tappedBox = std::static_pointer_cast<EditBox>(box.shared_from_this());
    box.setFocused(true);
}

void Input::dropFocus() {
    director().handle([this] {
        if (const auto box = m_tappedBox.lock())
            box->setFocused(false);
    });
}

void Input::withFocusedBox(const std::function<void(EditBox&)>& use) {
    if (EditBox* box = focusedBox(); box && takesInput())
        director().handle([&] { use(*box); });
}

void Input::insertText(std::string_view text) {
    withFocusedBox([&](EditBox& box) { box.edit(box.text(), text); });
}

void Input::replaceText(std::string_view text) {
    director().handle([&] {
        if (const auto box = m_tappedBox.lock(); box && box->isEditable() && takesInput())
            box->edit({}, text);
    });
}

void Input::deleteBackward() {
    withFocusedBox([](EditBox& box) {
        if (!box.text().empty())
            box.edit(utf8::prefix(box.text(), utf8::length(box.text()) - 1), {});
    });
}

void Input::setComposition(std::string_view text) {
    withFocusedBox([&](EditBox& box) { box.m_composition = text; });
}

void Input::returnKey() {
    withFocusedBox([](EditBox& box) {
        box.setFocused(false);
        if (box.m_delegate)
            box.m_delegate->returnPressed(box);
    });
}

} // namespace engine
