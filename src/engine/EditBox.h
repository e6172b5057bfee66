// A single-line input box. A tap gives it the keyboard; what is typed goes in at its end, as far as its
// limits allow. Unlike other layers it is placed by its anchor, which starts at its centre.
#pragma once

#include "engine/Layer.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingBegan(EditBox&) {}
    virtual void editingEnded(EditBox&) {}
    virtual void textChanged(EditBox&) {}
    virtual void returnPressed(EditBox&) {}
};

class EditBox : public Layer {
public:
    enum class Mode { singleLine, email, numeric };

    EditBox(Size size, const std::string& background, std::string font);

    const std::string& text() const { return m_text; }
    /// Sets the text as it is, without the limits and without telling the delegate.
    void setText(std::string text) { m_text = std::move(text); }
    /// The text, or an asterisk for each character of a masked one.
    std::string shownText() const;
    void setPlaceholder(std::string text) { m_placeholder = std::move(text); }
    void setTextColor(Color color) { m_color = color; }
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    /// In place of the size that suits the box's height.
    void setFontSize(float size) { m_fontSize = size; }
    void setMode(Mode mode) { m_mode = mode; }
    void setMasked(bool masked) { m_masked = masked; }
    /// The delegate is the screen that holds the box, and so outlives it.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    Transform toParent() const override { return Node::toParent(); }

protected:
    bool onTouchBegan(Point point) override;
    void onTouchEnded(Point point) override;
    void update() override;
    void draw(const Canvas& canvas) const override;

private:
    friend class Input;

    bool isEditable() const { return m_enabled && isRunning() && isShown(); }
    void setFocused(bool focused);
    /// Keeps `kept`, and adds as much of `typed` as the limits allow.
    void edit(std::string_view kept, std::string_view typed);

    std::string m_text;
    std::string m_placeholder;
    std::string m_composition;
    std::string m_font;
    float m_fontSize;
    Color m_color = black;
    std::size_t m_maxLength = 256;
    Mode m_mode = Mode::singleLine;
    bool m_masked = false;
    bool m_enabled = true;
    bool m_focused = false;
    int m_caretFrames = 0;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine
