/*
 * Shows the server's news or guide as a title over a scrolling text, with a row of four tabs
 * below. A page tab is lit and its function opened through openTab, while a web tab only opens an
 * address. Loading, a page and a failure each replace title and body together through showInfo.
 */
#include "account/ZvInfoSceneV2.h"

#include "core/HostBridge.h"
#include "core/Tables.h"

namespace {

constexpr int firstCaptionTag = 8971;

} // namespace

ZvInfoSceneV2::ZvInfoSceneV2(std::string picture) : MessagePanel(std::move(picture), 0) {}

void ZvInfoSceneV2::build() {
    buildFrame(Text::infoCentreTitle, {255, 255, 153});

    Point at = leftBottom(10, 11);
    for (const auto& [tab, caption] : {std::pair{newsTab, Text::newsTab},
                                       {guideTab, Text::guideTab},
                                       {websiteTab, Text::websiteTab},
                                       {helpTab, Text::helpTab}}) {
        // Caption tags follow the tabs' order: helpTab is 8904, so its caption gets 8974.
        const ButtonDescription description{
            .tag = tab,
            .anchor = Anchor::bottomLeft,
            .at = at,
            .caption = {{.text = caption, .tag = firstCaptionTag + (tab - newsTab)}},
            .onPress = guard(&ZvInfoSceneV2::menuCallback)};
        // The two tabs that show the server's pages are a choice; the other two only open a web page.
        const MenuItem* button = tab == newsTab || tab == guideTab
                                     ? addChoice(*m_pMenu, Choices::standard, description)
                                     : addButton(*m_pMenu, description);
        // Each button starts 10 after the one before, whose width is cut to a whole number.
        at.x += std::trunc(button->width()) + 10;
    }

    // The height gives up 105: 65 above the view and 40 below it for the tabs.
    const Size view{std::trunc(frame().size.width - 20), std::trunc(frame().size.height - 105)};
    m_pBody = addChild(make<ScrollingText>(leftTop(15, -65), view, Ink::white), ScrollingText::viewDepth);
    m_pBody->show(Text::infoCentreBody);
    // Comes after m_pBody is made, because whatever the request shows is written into it.
    openTab(newsTab, Function::news);
}

void ZvInfoSceneV2::openTab(Tab tab, Function function) {
    choose(*m_pMenu, tab);
    open(function);
}

void ZvInfoSceneV2::menuCallback(int tab) {
    switch (tab) {
    case newsTab: return openTab(newsTab, Function::news);
    case guideTab: return openTab(guideTab, Function::guide);
    case websiteTab: return ZvFunc::openUrlZV(ZvFunc::getDataEnv(Text::websiteAddress));
    case helpTab: return ZvFunc::openUrlZV(ZvFunc::getDataEnv(Text::helpAddress));
    }
}

void ZvInfoSceneV2::showLoading() {
    showInfo(Text::loading, {});
}

// "News.One. Two" gives the title "News" and the body "One. Two". Without a full stop the whole
// text is both title and body; with one at the very start the title is empty and the body keeps
// it.
int ZvInfoSceneV2::showPage(const std::string& text, int total) {
    // The first full stop ends the title. Without a title before it, the body is the whole text.
    const std::size_t stop = text.find('.');
    showInfo(text.substr(0, stop), stop == 0 || stop == text.npos ? text : text.substr(stop + 1));
    return total;
}

void ZvInfoSceneV2::showFailure(const ReplyLine& reply) {
    // The server's own words are used only for a code other than success. A reply without a code,
    // or one with the success code, gets the general message.
    const bool refused = reply.hasCode() && reply.code() != ResultCode::success;
    showInfo(refused ? Wording(reply.serverText()) : Text::messageFailed, {});
}

void ZvInfoSceneV2::showInfo(const Wording& title, const Wording& body) {
    setTitle(title);
    m_pBody->show(body);
}
