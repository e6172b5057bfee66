// The first scene. On entry it checks the data files, loads or creates the save, and asks the server whether
// this version may still be played. Then it shows three buttons, which lead to a new army, to the login or
// into the home.
#pragma once

#include "core/Request.h"
#include "ui/Widgets.h"

class StartScene : public Layer {
public:
    /// What each button does without an army, and with one.
    static constexpr int agreeOrWatchTag = 101;
    static constexpr int policyOrLoginTag = 102;
    static constexpr int quitOrCampaignTag = 103;

    static std::shared_ptr<engine::Scene> scene();
    /// For a game that cannot go on: the scene shows these words alone, and closing them ends the game.
    static std::shared_ptr<engine::Scene> refusal(Wording words);
    void init() override;

    /// The working label.
    Label* getLabelContentText1() const { return m_pLabelContentText1; }

private:
    /// Why a message is shown. From dataFilesWrong up, closing it ends the game.
    enum class StartMode {
        none = 0,
        updateOffered = 2,
        notice = 3,
        dataFilesWrong = 11,
        updateRequired = 12,
        saveUnreadable = 14,
        refused = 15,
    };

    void createMenu();
    void onEnter() override;
    /// False if there is a save that cannot be read.
    bool chkSaveFileOnStart();
    void getHttpInfo();
    void onHttpRequestCompleted(const ReplyLine& reply);
    void showStartMsg(StartMode mode, const Wording& words);
    void popButtonCallback2();
    void startReady();
    void setMenuWithPolicy();
    void menuCallback(int tag);
    void backKeyPressed() override;
    void popButtonCallback(int answer);

    Label* m_pLabelContentText1 = nullptr;
    Menu* m_pStartMenu = nullptr;
    bool m_bPopOpen = false;
    StartMode m_nStartMode = StartMode::none;
    std::optional<Wording> m_refusal;
};
