// The one modal pop-up: dialogs, notices, speech bubbles and the numbers that float over a battle. It shows
// its messages all at once (static mode) or types them one after another (queue mode), swallows every touch,
// and tells its owner which button or event closed it. When it is destroyed it moves a waiting battle on.
//
// Configure it, then add it. For a dialog or a bubble, ui/Dialogs.h does both.
#pragma once

#include "ui/Widgets.h"

namespace PopUpPicture {
inline constexpr const char* small = "popback.png";  ///< dark, for light text
inline constexpr const char* big = "popbackbig.png"; ///< light, for dark text
inline constexpr const char* bubble = "talkback.png";
inline constexpr const char* floating = "blood.png";
} // namespace PopUpPicture

/// One queued message.
struct ZvMsg {
    enum class Kind {
        close = -1, ///< closes the pop-up
        timed = 0,  ///< typed, then shown for its wait
        asking = 1, ///< typed, then the buttons appear
    };
    enum class State { fresh, typing, waiting, awaitingButton, done };

    Kind m_nMsgKind;
    int m_nWaitFrames;     ///< counts down while it waits
    std::string m_strShow; ///< with a line break for each "^"
    State m_nMsgState = State::fresh;

    static ZvMsg createMsg(Kind kind, int waitFrames, const std::string& text);
};

class PopMsgLayer : public Layer {
public:
    /// What the pop-up is for, which decides what its destruction does.
    enum class UseKind {
        dialog = 0, ///< moves a waiting battle on
        damage = 1, ///< reports destroyedTag
        hitWord = 2,
        silent = 3,
        experience = 4,
        notice = 99, ///< no touch and no message closes it
    };
    enum class PlaceX {
        left = 0,
        centre = 1,
        right = 2,
        mirroredPastPoint = 4,
        endingAtPointInset = 5, ///< with the buttons further in
        fromPoint = 6,
        besideRole = 7,
        endingAtPoint = 8,
        centredOnPoint = 9,
    };
    enum class PlaceY { top = 0, centre = 1, bottom = 2, underPoint = 4, atPoint = 6, besideRole = 7 };
    enum class TextY { top = 0, centre = 1, aboveMargin = 2, bottom = 6 };

    static constexpr int destroyedTag = 20;
    /// The end of the queue closes the pop-up, and is reported, only with a close tag from here up.
    static constexpr int firstReportedTag = 1000;

    explicit PopMsgLayer(const std::string& background);
    ~PopMsgLayer() override;

    void setUseKind(UseKind kind) { m_nUseKind = kind; }
    void setAlignX(PlaceX place) { m_nAlignX = place; }
    void setAlignY(PlaceY place) { m_nAlignY = place; }
    /// The point of the placements that have one.
    void setPos(Point point) { m_refPoint = point.truncated(); }
    /// Makes the pop-up a speech bubble of the role in that rectangle.
    void setRoleSize(Rect role);
    void setTextAlignX(AlignX align) { m_nTextAlignX = align; }
    void setTextAlignY(TextY align) { m_nTextAlignY = align; }
    void setBtnBottom(int points) { m_nBtnBottom = points; }
    /// Kept for a title, which no screen gives a pop-up.
    void setTitleColor(Color color) { m_titleColor = color; }
    void setTextColor(Color color) { m_pLabelContentText->setColor(color); }
    /// One more character every so many frames.
    void setShowSpeed(int frames) { m_nShowSpeed = frames; }
    /// In static mode a touch closes the pop-up with `closeTag`, unless `buttonOnly` is set.
    void setTyping(bool queueMode, bool buttonOnly, int closeTag);
    void setCallbackFunc(TagHandler handler) { m_onClose = std::move(handler); }
    /// A negative right margin takes the left one. Text that does not fit is shown smaller.
    void setContentText(std::string text, int fontSize, int left, int top, int right);

    void addMsg(ZvMsg::Kind kind, int waitSeconds, const Wording& words);
    /// A message for each "#"-separated piece. Returns how many there were.
    int addMsgArray(ZvMsg::Kind kind, int waitSeconds, const Wording& words);
    /// Buttons stand from right to left.
    void addButton(const Wording& caption, int tag, const ButtonPictures& pictures = Buttons::standard);
    void startShowMsg();
    void closeMsgLayer() { removeFromParent(); }

    Sprite* getSpriteBackGround() const { return m_pSpriteBackGround; }
    Menu* getMenuButton() const { return m_pMenuButton; }
    Label* getLabelContentText() const { return m_pLabelContentText; }
    /// A title and a second content label can be kept with the pop-up. No screen has either.
    Label* getLabelTitle() const { return m_pLabelTitle.get(); }
    void setLabelTitle(std::shared_ptr<Label> label) { m_pLabelTitle = std::move(label); }
    Label* getLabelContentTextBM() const { return m_pLabelContentTextBM.get(); }
    void setLabelContentTextBM(std::shared_ptr<Label> label) { m_pLabelContentTextBM = std::move(label); }

private:
    // PopMsgLayout.cpp
    void onEnter() override;
    void placeBody();
    void placeButtons();
    void placeText();
    Size roomForText(Size area) const;
    void startOpening();
    void actionFinished() { m_bOpened = true; }

    // PopMsgLayer.cpp
    void update() override;
    bool onTouchBegan(Point point) override;
    void buttonCallback(int tag);
    ZvMsg* currentMsg();
    bool isLastMsg() const { return m_nCurIndex + 1 == static_cast<int>(m_pMsgList.size()); }
    void beginMsg(ZvMsg& message);
    void typeMsg(ZvMsg& message);
    void endQueue();
    void showButtons(int firstTag, int lastTag, bool visible);
    void close(int tag);

    UseKind m_nUseKind = UseKind::dialog;
    bool m_bTyping = true;
    bool m_bBtnOnly = true;
    bool m_bOpened = false;
    int m_nCloseTag = 0;
    TagHandler m_onClose;
    Point m_touch;

    PlaceX m_nAlignX = PlaceX::left;
    PlaceY m_nAlignY = PlaceY::top;
    Point m_refPoint;
    Rect m_role;
    int m_nBtnBottom = 20;
    AlignX m_nTextAlignX = AlignX::left;
    TextY m_nTextAlignY = TextY::top;
    int m_nTextLeft = 0;
    int m_nTextTop = 0;
    int m_nTextRight = 0;
    Color m_titleColor;

    Sprite* m_pSpriteBackGround;
    Menu* m_pMenuButton;
    Label* m_pLabelContentText;
    std::shared_ptr<Label> m_pLabelTitle;
    std::shared_ptr<Label> m_pLabelContentTextBM;

    std::vector<ZvMsg> m_pMsgList;
    int m_nCurIndex = -1; ///< -1 unless the queue runs
    int m_nShowSpeed = 4;
    int m_nTypeFrames = 0;
    int m_nTypedSteps = 0;
};
