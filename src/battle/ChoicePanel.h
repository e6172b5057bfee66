// A titled row of five tall buttons and a cancel button, which covers a duel while the player picks a way of
// persuading or the next fighter. Its nodes are the battle's children, hidden until it is shown.
#pragma once

#include "ui/Widgets.h"

class ChoicePanel {
public:
    static constexpr int choiceCount = 5;
    static constexpr const char* picture = "mg011.png";

    struct Description {
        Text title;
        Text firstHeading; ///< of a run of rows, one over each button
        int firstTag;
        int cancelTag;
        int depth;
        std::function<void(int choice)> onChoice; ///< 0 to 4
        TagHandler onCancel;
    };

    ChoicePanel(Node& battle, const Description& description);

    void setVisible(bool visible);
    /// For the owner to fill.
    MenuItem& button(int choice) const { return *m_buttons[choice]; }
    /// A line beside the title.
    void setInfo(const Wording& words);

private:
    Sprite* m_pPanel;
    Menu* m_pMenu;
    Label* m_pInfo;
    std::array<MenuItem*, choiceCount> m_buttons{};
};
