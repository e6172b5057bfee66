// The scene in which the player founds an army, or logs in to one. A new army gets a random password, which
// is shown once on the way into the home; a login leads back to the start scene. Nothing is stored until the
// server has agreed, so a refusal never costs the player the army that is saved already.
//
// ZvCreateArmy.cpp lays the scene out, and Registration.cpp checks the input and talks to the server.
#pragma once

#include "account/RolePicker.h"
#include "core/Request.h"

class ZvCreateArmy : public Layer, InputListener {
public:
    enum class Mode { login = 0, creation = 1 };

    static constexpr int okTag = 101;
    static constexpr int modeTag = 102;
    static constexpr int backTag = 103;
    /// Of the pickers' faces. Their arrows back and forward have the next two tags.
    static constexpr int mainRoleTag = 200;
    static constexpr int defRoleTag = 300;

    static inline Mode m_LoginRegFlag = Mode::creation;

    static std::shared_ptr<engine::Scene> scene();
    void init() override;

private:
    static bool isCreating() { return m_LoginRegFlag == Mode::creation; }

    /// What a request was sent with, which the boxes may no longer hold when its reply comes.
    struct Entered {
        std::string name;
        std::string password;
        std::string homeName; ///< of a new army
    };

    // ZvCreateArmy.cpp
    void initBG();
    void createMenu();
    void createInputBox();
    /// A point of the panel, measured from its top edge.
    Point fromTop(float x, float down) const { return {x, m_pPanel->height() - down}; }
    void setLoginReg101();
    void toggleMode();
    void setInputable(bool enabled);
    void showStatus(const Wording& words);
    void onTextChanged() override { showStatus({}); }
    void backKeyPressed() override;

    // Registration.cpp
    void okPressed();
    /// What is wrong with the boxes of this mode, if anything.
    std::optional<Text> chkInput() const;
    void send(Request request);
    void login();
    void getHttpLogin();
    void onHttpRequestCompletedLogin(const Entered& army, const ReplyLine& reply);
    /// Founds the army.
    void connectRegURL();
    void getHttpInfoReg();
    void onHttpRequestCompletedReg(const Entered& army, const ReplyLine& reply);
    void showPasswd();
    void showPasswdCallback();

    Sprite* m_pPanel = nullptr;
    Menu* m_pMenu = nullptr;
    MenuItem* m_pBtnOk = nullptr;
    MenuItem* m_pBtnMode = nullptr;
    std::optional<RolePicker> m_mainRole;
    std::optional<RolePicker> m_defRole;
    Label* m_pTitleLabel = nullptr;
    Label* m_pStatusLabel = nullptr;
    /// Each holds the captions and boxes of one mode.
    Node* m_pCreatePage = nullptr;
    Node* m_pLoginPage = nullptr;
    EditBox* m_pEditArmyName = nullptr;
    EditBox* m_pEditHomeName = nullptr;
    EditBox* m_pEditLoginName = nullptr;
    EditBox* m_pEditPassword = nullptr;
    bool m_bLeaving = false;
};
