// The base of the two panels that page through the server's message service: a title, the page buttons, a
// close button, and the request for one page of one of the service's functions.
#pragma once

#include "ui/Pager.h"
#include "ui/Panel.h"

class MessagePanel : public Panel {
public:
    static constexpr int perPage = 5;

protected:
    enum class Function { news = 15, guide = 16, eventLog = 31 };

    MessagePanel(std::string picture, float drop);

    void buildFrame(Text title, Color titleColor);
    /// Starts over at the function's first page.
    void open(Function function);
    void setMenuEnabled(bool enabled) override;

    virtual void showLoading() = 0;
    /// Returns how many entries all pages hold, which the server has given as `total`.
    virtual int showPage(const std::string& text, int total) = 0;
    /// Also for a refusal, and for the end of the login, which does not stop anyone from reading.
    virtual void showFailure(const ReplyLine& reply) = 0;

    /// For a label in the top row, which must end before the page buttons.
    Size roomFor(const Label& label) const { return m_pPager->roomBefore(label.position()); }
    void setTitle(const Wording& words);

    static constexpr int menuDepth = 3;
    static constexpr int textDepth = 5;

    Label* m_pTitle = nullptr;
    Menu* m_pMenu = nullptr;

private:
    void getHttpMsg(int page);
    void onHttpRequestCompletedMsg(int page, const ReplyLine& reply);

    Pager* m_pPager = nullptr;
    Function m_nFunction{};
};
