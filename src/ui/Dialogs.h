// The pop-ups that screens show most, each from a description: a centred dialog that a button closes, and a
// role's speech bubble.
#pragma once

#include "ui/PopMsgLayer.h"

/// The tags of a dialog's usual buttons.
namespace Answer {
inline constexpr int no = 0; ///< also the only button of a notice
inline constexpr int yes = 1;
} // namespace Answer

struct Dialog {
    struct Margins {
        int left;
        int top;
        int right = -1; ///< as the left one
    };
    struct Button {
        Wording caption;
        int tag = Answer::no;
    };

    const char* picture = PopUpPicture::small;
    Wording text; ///< "^" breaks a line
    Color color = Ink::yellow;
    int fontSize = 22;
    Margins margins{15, 25};
    std::vector<Button> buttons{{Text::close}}; ///< from right to left
    int buttonBottom = 20;
    /// With a speed the text is typed, a character every so many frames, and the buttons come after it.
    std::optional<int> typingSpeed;
    int depth = 10;
    int tag = noTag;
    TagHandler onAnswer;
};

PopMsgLayer* showDialog(Node& parent, const Dialog& dialog);
/// Asks whether to quit the game. The answer is Answer::yes or Answer::no.
PopMsgLayer* showExitDialog(Node& parent, TagHandler onAnswer);
/// Says in large letters why something cannot be done.
void showRefusal(Node& parent, Text reason, TagHandler onAnswer);

struct Bubble {
    Rect speaker;
    Wording text; ///< "#" begins a new page, which a touch turns to
    Color color = Ink::green;
    int fontSize = 28;
    int closeTag = PopMsgLayer::firstReportedTag;
    int depth = 10;
    TagHandler onEnd;
};

PopMsgLayer* showBubble(Node& parent, const Bubble& bubble);
