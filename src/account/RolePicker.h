// A face between two arrows, with which the founder of an army steps through the candidates for one of its
// two main roles. The face sheet must be loaded.
#pragma once

#include "ui/Widgets.h"

class RolePicker {
public:
    struct Description {
        Text rows;   ///< of the role table, joined by "-"
        Text names;  ///< one for each row
        int faceTag; ///< the arrows back and forward have the next two
        int nameTag;
        int portraitTag;
        Color nameColor;
        Point top; ///< of the face button
    };

    /// The buttons call back into the picker, so it must last as long as the menu.
    RolePicker(Menu& menu, const Description& description);
    RolePicker(const RolePicker&) = delete;
    RolePicker& operator=(const RolePicker&) = delete;

    /// The role table's row of the candidate on show; 0 if there is no candidate.
    int roleId() const;
    Rect faceBox() const { return m_pFace->boundingBox(); }
    void setVisible(bool visible);

private:
    void toNextRole(bool back);
    void setRoleBtn();

    std::vector<int> m_aRoleIds;
    std::vector<std::string> m_aRoleNames;
    std::size_t m_nIndex = 0;
    int m_portraitTag;
    MenuItem* m_pFace;
    MenuItem* m_pBack;
    MenuItem* m_pForward;
    Label* m_pName;
};
