// The red line in which a panel says what it is waiting for, or what came of it. Red is hard to read on the
// dark panels, so the line lies on a slip of paper that is as long as its words and goes away with them. News
// that is no trouble, such as an empty log, is a plain note in pale ink instead.
#pragma once

#include "ui/Widgets.h"

class StatusLine : public Label {
public:
    StatusLine(Point anchor, Point at);

    /// Shrinks or cuts the words to fit the room, as setTextToFit() does.
    void show(const Wording& words, Size room = {});
    /// The same, without the slip and the red.
    void showNote(const Wording& words, Size room = {});

private:
    Node* m_pSlip;
};
