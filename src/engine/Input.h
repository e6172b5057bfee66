// Hands the finger, the keys and typed text to the running scene. Points are in the scene's space.
#pragma once

#include "engine/EditBox.h"
#include "engine/Roster.h"

namespace engine {

class Input {
public:
    void touchBegan(Point point);
    void touchMoved(Point point);
    void touchEnded(Point point);
    void touchCancelled();
    void backKey();
    void menuKey();

    /// The input box that has the keyboard, if there is one and it can be typed into.
    EditBox* focusedBox() const;
    void insertText(std::string_view text);
    /// Replaces the text of the box that was last tapped.
    void replaceText(std::string_view text);
    void deleteBackward();
    /// Shows what an input method is still putting together.
    void setComposition(std::string_view text);
    void returnKey();

private:
    friend class Layer;
    friend class EditBox;

    void focus(EditBox& box);
    void dropFocus();
    void tellToucher(std::weak_ptr<Node> toucher, const std::function<void(Layer&)>& tell);
    void pressKey(void (Layer::*key)());
    void withFocusedBox(const std::function<void(EditBox&)>& use);

    Roster<Layer> m_touchLayers;
    Roster<Layer> m_keyLayers;
    std::weak_ptr<Node> m_toucher;
    std::weak_ptr<EditBox> m_tappedBox;
};

} // namespace engine
