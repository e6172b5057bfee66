// The page buttons of a list, with the page number between them. It only shows where the list stands and
// asks for another page: the list turns when it has that page, and then calls show(). Pages count from 1.
#pragma once

#include "ui/Widgets.h"

/// The tags of a pager's two buttons, and of the page number.
struct PagerTags {
    int previous;
    int next;
    int label = noTag;
};

namespace Tag {
inline constexpr PagerTags listPages{7100, 7300}; ///< of the shops, the reserve and the rankings
inline constexpr PagerTags textPages{9996, 9995};
} // namespace Tag

class Pager : public Node {
public:
    struct Description {
        Point at; ///< of the next button's anchor; the rest stands to its left
        Point anchor = Anchor::topRight;
        int perPage = 10;
        PagerTags tags = Tag::listPages;
        int fontSize = 18;
        Color color = Ink::white;
        bool blankWhenEmpty = false; ///< in place of "0/0"
        /// Before any page has arrived, the previous button asks for the first one again.
        bool retries = false;
        std::function<void(int page)> onTurn;
    };

    explicit Pager(Description description);

    /// `total` counts the entries of all pages.
    void show(int page, int total);
    /// While it is off, both buttons are; when it is on, those that lead somewhere.
    void setEnabled(bool enabled);
    int page() const { return m_page; }
    int pageCount() const;
    /// For a line of text that begins at `start`, on the pager's left, and stays clear of it on any page.
    Size roomBefore(Point start) const;

private:
    void setPageNoInfo();

    Description m_description;
    Menu* m_pMenu;
    MenuItem* m_pBtnNext;
    MenuItem* m_pBtnPre;
    Label* m_pLabelPage;
    int m_page = 0;
    int m_nTotal = 0;
};
