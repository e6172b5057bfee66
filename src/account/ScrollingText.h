// A text of any length in a window that is dragged up and down.
#pragma once

#include "engine/ScrollView.h"
#include "ui/Widgets.h"

class ScrollingText : public engine::ScrollView {
public:
    static constexpr int viewTag = 201;
    static constexpr int viewDepth = 11;

    ScrollingText(Point topLeft, Size view, Color color);

    /// Shows the text from its first line.
    void show(const Wording& words);

private:
    Label* m_pLabel;
};
