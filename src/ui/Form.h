// A small panel that asks something: a title with a status line beside it, and OK and cancel buttons in its
// lower right corner. Cancel does what the back key does.
#pragma once

#include "ui/Panel.h"

class Form : public Panel, protected InputListener {
protected:
    explicit Form(std::string picture);

    /// Adds the title, the status line and the two buttons.
    void buildForm(Text title, Text okCaption, Color statusColor = Ink::white);
    virtual void toOK() = 0;
    void showStatus(const Wording& words);

    void setMenuEnabled(bool enabled) override;
    /// Typing clears the status line.
    void onTextChanged() override { showStatus({}); }

    static constexpr int contentDepth = 3;

    Menu* m_pMenu = nullptr;
    MenuItem* m_pBtnOk = nullptr;

private:
    void createTTF(Text title, Color statusColor);
    void createMenuInfo(Text okCaption);

    Label* m_pStatusLabel = nullptr;
};
