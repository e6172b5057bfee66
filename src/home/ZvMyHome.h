// The home: the one layer of the scene in which the game is played. It shows a scene of the map with its
// figures and bars, opens every other screen as its child, and is never left.
//
// Two things keep the player from starting a second thing while one is under way. m_bPopOpen is set while a
// panel, a dialog or a battle is open, and m_nBusy counts what the player has to wait for: an exchange or a
// rest. Whatever ends calls backToMap() or resumeMenus(), and the menus return once neither holds them.
//
// Each job has a file of its own, which the sections below name.
#pragma once

#include "home/SceneTable.h"
#include "home/ZvScript.h"
#include "ui/Dialogs.h"
#include "ui/Panel.h"

#include <set>

class PlayerV2;
class ZvEffect;
class ZvFoot;
class ZvHead;
class ZvSideBar;
struct ZvBossData;

class ZvMyHome : public Layer, public HomeLink {
public:
    /// The depths of the home's children.
    struct Depth {
        static constexpr int background = 2, menu = 3, figure = 6, bar = 10, dialog = 10, form = 10,
                             panel = 11, signIn = 12, effect = 20, offer = 30, messages = 30, battle = 30,
                             notice = 119, relogin = 120;
    };
    static constexpr int roleSlotCount = 3;
    static constexpr int firstRoleTag = 4000; ///< plus the slot
    static constexpr int firstBossTag = 3000; ///< plus the index of the record
    static constexpr int firstMenuTag = 6000; ///< plus the scene
    static constexpr int footToggleTag = 9998;
    static constexpr int headToggleTag = 9999;

    static std::shared_ptr<engine::Scene> scene();
    void init() override;
    ~ZvMyHome() override;

    void toRelogin() override;
    void resetHeader(HeadItem item) override;
    void resetFooter(int oreKind) override;
    void p_showInfo(Text text) override;
    void p_hideInfo() override;
    void setChuanSongInfo(int type, int heads, int cost, const std::string& targetArmyId,
                          const std::string& targetText) override;
    void makeRoomForPanels() override;

    int currentScene() const { return m_nCurScene; }
    /// True while nothing is open and nothing is being waited for.
    bool isIdle() const { return !m_bPopOpen && m_nBusy == 0; }
    /// With `check`, bosses that bar the way and a scene whose bosses never arrived can refuse the move.
    void toSceneZv(int scene, bool check);
    /// The lists of the fighting team, the reserve and the defence team.
    void showRoleList();
    void showYobiRoleList();
    void showDeRoleList();
    /// The four shops.
    void showToolShop();
    void showOreShop();
    void showKamiShop();
    void showEquShop();

private:
    struct NoticeInk {
        static constexpr Color brown{153, 51, 51}, blue{51, 102, 153};
    };

    // ZvMyHome.cpp: the menus, the dialogs and the wait notice.

    void onEnter() override;
    void backKeyPressed() override;
    void setMenuEnabled(bool enabled);
    /// For whatever opens over the map, and for its closing.
    void coverMap();
    void backToMap();
    /// Enables the menus, unless something else still holds them.
    void resumeMenus();
    /// Without a handler of its own, any answer leads back to the map.
    void openDialog(Dialog dialog);
    /// A dialog on the light ground, with one button.
    void openNotice(const Wording& text, Color color, int buttonTag = Answer::no);
    void showInFoMsg(Text text);
    void popExitBtnCallback(int answer);
    void endGame();
    void createInfoMsg();
    /// Sends a request that the player waits for, under the wait notice if there is a text for it.
    void exchange(Request request, std::optional<Text> notice = Text::loading);

    // Panels.cpp: the screens that open over the map.

    /// Without a handler of its own, closing leads back to the map.
    void openPanel(std::shared_ptr<Panel> panel, int depth, TagHandler onClose = {});
    void openShop(std::shared_ptr<Panel> shop);
    void showInfoCenter();
    void showInfoMySelf();
    void showInfoRank();
    void showSetting();
    void showInputUserMsg();
    void showSignResult();
    void showShopCallback(int tag);
    void popShowInfoMySelfCallBack(int tag);
    void popshowInputUserMsgCallBack(int tag);

    // Bars.cpp: the three bars and their toggles.

    void createMenu00();
    void menuCallback00(int tag);
    void showZvHead();
    void showZvSideBar();
    void showZvFoot();
    void setHeadVisableForce(bool shown);
    void setFootVisableForce(bool shown);
    void setSideBarVisableForce(bool shown);
    void setHeadVisableByGInt();
    void setFootVisableByGInt();
    void setSideBarVisableByGInt();
    void changeHeadVisable();
    void changeFootVisable();
    void changeSideBarVisable();
    void showHF_Force(bool shown);
    void showHFS_ByGInt();
    void getMsgFromHeader(int tag);
    void getMsgFromSideBar(int tag);
    /// Shows or hides a bar or a toggle as the player or a shop wants it, so that it stands aside no longer.
    void setShown(Node& piece, bool shown);
    /// Hides a bar or a toggle that would be on show, if the panels cover it or `anyway`, or shows it again.
    /// True if it is hidden for them.
    bool standAside(Node& piece, const std::vector<Rect>& frames, const Node* background, bool anyway);

    // Sync.cpp: fetching the army.

    void doSync();
    void getHttpArmySync();
    void onHttpRequestCompletedArmySync(const ReplyLine& reply);
    void failSync(int state, Text text);
    void showSyncResult(const Wording& text);
    void popButtonCallbackSync();

    // Map.cpp: moving between scenes.

    void initBG();
    void rmBG();
    void doSpecialToScene();
    void clearNextForceScene() { m_aForceScene.clear(); }
    void readNextForceScene(std::string_view list);
    bool isBossAllDied() const;
    /// Both are true if the way is open.
    bool isLimitGoTo(int scene) const;
    bool isLimitWithOutNet(int scene) const;
    void showLimitGoTo(Text text);
    /// Says that the scene's bosses have not come from the server.
    void showLimitWithOutNet();
    void toGoHome();
    void popToGoHomeCallBack(int answer);
    void goHome();

    // SceneMenu.cpp: signposts and objects.

    void createMenu(int scene);
    void menuCallback(SceneAction action);
    void showScenePlus(int scene, bool visible);
    void createScenePlus(int scene) { showScenePlus(scene, true); }
    void showScenePlusAuto();

    // Figures.cpp: putting roles and bosses on the map.

    void setSceneRoles(int scene);
    void setRolesWithLocal(int scene);
    /// Null, with the slot left as it was, for a slot or a RoleCode that does not exist.
    PlayerV2* createRole(int slot, int code);
    /// Null if there is no such figure.
    PlayerV2* roleAt(int slot) const;
    PlayerV2* bossAt(int index) const;
    /// The figure's sheet goes into `sheets`. Null for a row that the role table lacks.
    PlayerV2* addFigure(int row, int tag, std::set<int>& sheets);
    void getHttpSceneRoleList(int scene);
    void onHttpRequestCompletedSceneRoleList(const ReplyLine& reply);
    void setRolesWithNetData(int scene);
    void clearBossData();
    static void loadRoleBmp(int sheet, std::set<int>& sheets);
    static void dropSheets(std::set<int>& sheets);

    // Touches.cpp: what figures do and say when they are touched.

    /// What follows a speech bubble.
    enum class After {
        scriptTalk = 1000,
        battle = 2000,
        nobodyCanFight = 2001,
        enemyArmy = 2002,
        keepersLine = 2003,
        defenceList = 2004,
        chat = 2007,
    };

    bool onTouchBegan(Point point) override;
    void onTouchMoved(Point) override { m_bTouchMoved = true; }
    void roleClicked(int slot);
    void bossClicked(int index);
    /// Null unless the figure and the record of that index belong together.
    const ZvBossData* recordOfBoss(int index) const;
    void showListBtn(const PlayerV2& figure, int useFlag);
    void getMsgFromListBtn(int useFlag, int tag);
    /// Without a figure the bubble is skipped, and what follows it happens at once.
    void talk(const PlayerV2* figure, const Wording& text, After after);
    void talkCallback(After after);
    void showRole2TalkNormal();

    // Battles.cpp

    void bossBattle(int index);
    void toBattle(int index);
    void toBattleWithUser(int index);
    template <class Battle>
    void openBattle(int index, TagHandler onEnd);
    /// True if the boss has left the map.
    bool hideBeatenBoss(int tag);
    void popBattleOneCallBack(int tag);
    void popBattleAllCallBack(int tag);
    void popBattleAllWithUserCallBack(int tag);

    // Rest.cpp

    void initEff();
    void toSleepZV(int scene);
    void toSleepEff();
    void showEffEnd(int tag);

    // Story.cpp: the stage script.

    enum class Steps { creationsOnly, any };

    void readStageInfo();
    void clearScriptArrayStage();
    /// Runs on until a step has to wait.
    void execScript(Steps steps);
    void nextScriptStep(Steps steps = Steps::any);
    void createRoleByScript(const ZvScript& step);
    void createTalk(const ZvScript& step);
    void turnDirection(const ZvScript& step);
    void hideRole(const ZvScript& step);
    void plusStageNo();
    void getHttpSaveData(int value, const std::string& item);

    // Exchanges.cpp: sign-in, army level, tips and chats.

    struct PricedOffer {
        int cost;
        std::string text;
        std::string tooDear; ///< shown in its place to an army that cannot pay
        Text accept = Text::ok;
        Text decline = Text::no;
        void (ZvMyHome::*send)();
    };

    void openOffer(const PricedOffer& offer);
    void openNoOffer(const Wording& reason);
    void openResult(const Wording& text);
    /// An exchange that hands `show` the server's refusal, or the text for a failure.
    void exchangeShowing(Request request, void (ZvMyHome::*show)(const Wording&),
                         Text failure = Text::noAnswer);
    void setMoney(int money);
    void signIn();
    void onHttpRequestCompletedSignIn(const ReplyLine& reply);
    void showSignAnswer(const Wording& text);
    void showArmyLvUp();
    void getHttpArmyLevelUp();
    void onHttpRequestCompletedArmyLevelUp(const ReplyLine& reply);
    void askPayTip();
    void getHttpPayTip();
    void onHttpRequestCompletedPayTip(const ReplyLine& reply);
    void toChat(int topic);
    void onHttpRequestCompletedChat(const ReplyLine& reply);
    /// Fetches what the keeper has to say in the tent.
    void getHttpRole2Msg();
    static void onHttpRequestCompletedRole2Msg(const ReplyLine& reply);

    // Raids.cpp: teleports, the other army, and picking things up.

    void showChuanSongInfo();
    void clearChuanSongTargetArmyID();
    void prepChuanSong();
    void getHttpPreChuanSong();
    void onHttpRequestCompletedPreChuanSong(const ReplyLine& reply);
    void toGetEnemyTeamData();
    void getHttpEnemyTeamData();
    void onHttpRequestCompletedEnemyTeamData(const ReplyLine& reply);
    void showRaidFailure(const Wording& text);
    /// Picks up the stele, and likewise the chest and the mushroom.
    void clickShibeiOfS20(int kind);
    void pickMoneyFromEnemy();
    void toPickThing(int kind, int amount);
    void getHttpPickThing(int kind, int amount);
    void onHttpRequestCompletedPickThing(const ReplyLine& reply);
    void showPickResult(const Wording& text);

    // The shell.
    bool m_bPopOpen = false;
    int m_nBusy = 0;
    bool m_bLoginEnded = false; ///< its dialog stays, whatever closes under it
    std::weak_ptr<Node> m_exitDialog;
    bool m_bUserMsgSent = false; ///< to the army that is being raided
    int m_nNetState = 0;         ///< negative after a failed sync or scene request
    ZvHead* m_pHead = nullptr;
    ZvFoot* m_pFoot = nullptr;
    ZvSideBar* m_pSideBar = nullptr;
    MenuItem* m_pBtnHead = nullptr;
    MenuItem* m_pBtnFoot = nullptr;
    std::set<Node*> m_aAside; ///< bars and toggles that are hidden only because a panel covers them
    Sprite* m_pInfoBack = nullptr;
    Label* m_pInfoText = nullptr;

    // The map.
    int m_nCurScene = Place::none;
    int m_nLastScene = -1;
    int m_nVisit = 0; ///< counts the moves, so that a late reply can tell that its scene was left
    Sprite* m_pBG = nullptr;
    std::array<Menu*, Place::last + 1> m_aMenu{}; ///< the bars' toggles, and the menu of the scene on show
    std::array<std::vector<Node*>, Place::last + 1> m_aScenePlus; ///< decorations that outlive a visit
    std::vector<int> m_aForceScene;                               ///< closed while a boss stands
    bool m_bSceneDataOk = true;
    struct Picked {
        bool object = false; ///< the stele, the chest or the mushroom
        bool bed = false;
    } m_nPicked;

    // The figures.
    std::array<PlayerV2*, roleSlotCount> m_pRole{};
    std::vector<PlayerV2*> m_aBossRole; ///< in step with G_aBossData; null for a record without a figure
    std::set<int> m_aRoleSheet;
    std::set<int> m_aBossSheet;
    int m_nBossIndex = -1;
    int m_nBossHideOnWin = 0;
    ZvEffect* m_pEffect = nullptr;
    int m_nEffCount = 0;
    int m_nEffStep = 0;
    Point m_ptTouch{-1, -1};
    bool m_bTouchMoved = false;

    // The story.
    int m_nPassNum = 0;
    std::vector<ZvScript> m_aScript;
    int m_nScriptStep = -1;

    // The offer on show, and the raid.
    int m_nOfferNum1 = 0; ///< the price; of a revenge, the head count
    int m_nOfferNum2 = 0; ///< of a teleport, the other of the two
    int m_nChuanSongType = 0;
    std::string m_strTargetArmyId;
    std::string m_strTargetText;
    bool m_bEnemyBaseCleared = false;
};
