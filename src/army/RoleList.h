// What the three lists of roles share: a title, a status line, a row of buttons and role cards, the way from
// a card to the property panel and back, and the way to the server. While a request is out, or a notice or
// the property panel is open, the list's menus are off.
#pragma once

#include "army/ZvPropertyV2.h"
#include "model/ZvRoleData.h"

class RoleCard;

/// How requests name a group of the army's roles.
namespace TeamKind {
inline constexpr int reserve = 0;
inline constexpr int campaign = 1;
inline constexpr int defence = 2;

/// The team that goes out to fight in this play mode.
inline int fighting() {
    return ZvFunc::G_nFmMode == PlayMode::watch ? defence : campaign;
}
} // namespace TeamKind

class RoleList : public Panel {
public:
    static constexpr int firstCardTag = 6000; ///< plus the position

protected:
    static constexpr int contentDepth = 3;
    static constexpr int titleSize = 22;
    static constexpr int captionSize = 18;
    static constexpr int cardsPerRow = 5;
    /// In a request: no role, no team or no tactic.
    static constexpr int none = -1;

    explicit RoleList(std::string picture);

    /// Adds the two menus and the status line, and returns the title.
    Label* createTTF(Text title, Point anchor, Point at, Point statusAt);
    /// From right to left. The status line ends before the last one.
    void addMainButton(Text caption, int tag, Point at, TagHandler onPress);
    /// In rows of five, the first of them `top` points under the panel's upper edge.
    void addCards(int count, float top);
    /// A card was pressed.
    virtual void buttonPlayerList1Callback(int position) = 0;
    /// As a unit made from the record would stand. Null leaves the card blank.
    void showAsUnit(int position, const ZvRoleData* record);
    static std::shared_ptr<PlayerV2> unitOf(const ZvRoleData& record);

    void showStatus(const Wording& words);
    /// Ends a wait: the status line says how it went, and the player goes on.
    void resume(const Wording& status = {});
    void setMenuEnabled(bool enabled) override;

    /// With a handler, the notice is a question.
    void showNotice(Text text, std::function<void()> onYes = {});

    /// Hides the list behind the property panel of the role on that card, whose record is at `index` of its
    /// list.
    void openProperty(int position, int index, ZvPropertyV2::Type type, std::shared_ptr<PlayerV2> unit);
    /// The property panel has closed. The list is on show again, with its menus still off.
    virtual void popbuttonPlayerList1Callback(int /*position*/, int /*tag*/) { resume(); }

    /// Sends the request and waits. Unless it has a handler for that, a failure ends in the status line.
    void exchange(Request request);

    struct Page {
        int team;
        int direction = 0;
        int sortCode = 0;
        int number = 1;
    };
    /// Replaces the list by a page of the server's roles, up to the first that cannot be read, and then calls
    /// onHttpRequestCompletedData().
    void getRoleListFromNet(std::string name, Page page, std::vector<ZvRoleData>& list);
    /// `total` counts the roles of all pages.
    virtual void onHttpRequestCompletedData(int /*page*/, int /*total*/) {}
    virtual void rolesFailed() { resume(Text::networkFailed); }

    Menu* m_pMenu = nullptr;
    Menu* m_pSlotMenu = nullptr;
    std::vector<RoleCard*> m_cards;

private:
    Label* m_pStatusLabel = nullptr;
    float m_statusEnd = 0;
};
