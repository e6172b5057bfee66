// The panel in which a raider writes a few words to the army whose camp this is. It closes with Tag::done
// once the server has taken the message, and with Tag::closed if the player thinks better of it.
#pragma once

#include "ui/Form.h"

class ZvUserMsg : public Form {
public:
    enum class Use { write = 0, withoutSending = 1 };

    ZvUserMsg();

    // For the owner, before it adds the panel.

    void setTitleNo(Text title) { m_nTitleNo = title; }
    void setUseFlag(Use use) { m_nUseFlag = use; }

private:
    void build() override;
    void setInputable(bool enabled);
    /// True if the text may be sent.
    bool chkInput() const;
    void toOK() override;
    void toWriteMsg();
    void getHttpWriteMsg();
    void onHttpRequestCompletedWriteMsg() { closeZv(Tag::done); }
    void giveBack(const Wording& reason);

    Text m_nTitleNo = Text::writeMessage;
    Use m_nUseFlag = Use::write;
    EditBox* m_pEditBox = nullptr;
};
