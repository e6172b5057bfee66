// The home's shell: its start, its menus, its dialogs and the wait notice.
#include "home/ZvMyHome.h"

#include "core/Anchors.h"
#include "core/Pictures.h"
#include "core/Setup.h"
#include "core/TextUtil.h"
#include "home/ZvFoot.h"
#include "home/ZvHead.h"
#include "home/ZvSideBar.h"

#include <utility>

namespace {

/// Behind every menu and panel.
constexpr int touchPriority = 100;

} // namespace

std::shared_ptr<engine::Scene> ZvMyHome::scene() {
    return engine::Scene::of(make<ZvMyHome>());
}

void ZvMyHome::init() {
    ZvFunc::initStatic();
    ZvFunc::nSceneNumNow = SceneNumber::home;
    ZvFunc::setGInt(Slot::headPrice, 1);
    initBG();
    initEff();
    createInfoMsg();
    showZvHead();
    showZvSideBar();
    showZvFoot();
    doSync();
    enableKeys();
    enableTouch(touchPriority);
}

ZvMyHome::~ZvMyHome() {
    dropSheets(m_aRoleSheet);
    dropSheets(m_aBossSheet);
    if (m_nCurScene != Place::none)
        ZvFunc::removeFromSharedTextureCache(getSceneBgPic(m_nCurScene));
}

void ZvMyHome::onEnter() {
    // The side bar has only now made its menu.
    setMenuEnabled(isIdle());
}

void ZvMyHome::setMenuEnabled(bool enabled) {
    ZvFunc::setMenuChildrenEnable(m_aMenu[0], enabled);
    ZvFunc::setMenuChildrenEnable(m_aMenu[m_nCurScene], enabled);
    if (m_pHead)
        m_pHead->setMenuEnable(enabled);
    if (m_pSideBar)
        m_pSideBar->setMenuEnable(enabled);
}

void ZvMyHome::coverMap() {
    // A reply or the end of a talk can open something while the player is being asked whether to quit. The
    // question would lie under it, and its answer would free the map.
    if (const auto question = std::exchange(m_exitDialog, {}).lock())
        question->removeFromParent();
    setMenuEnabled(false);
    m_bPopOpen = true;
}

void ZvMyHome::backToMap() {
    m_bPopOpen = m_bLoginEnded;
    resumeMenus();
}

void ZvMyHome::resumeMenus() {
    if (isIdle())
        setMenuEnabled(true);
}

void ZvMyHome::openDialog(Dialog dialog) {
    coverMap();
    if (!dialog.onAnswer)
        dialog.onAnswer = guard(&ZvMyHome::backToMap);
    showDialog(*this, dialog);
}

void ZvMyHome::openNotice(const Wording& text, Color color, int buttonTag) {
    openDialog(
        {.picture = PopUpPicture::big, .text = text, .color = color, .buttons = {{Text::close, buttonTag}}});
}

void ZvMyHome::showInFoMsg(Text text) {
    coverMap();
    showRefusal(*this, text, guard(&ZvMyHome::backToMap));
}

void ZvMyHome::backKeyPressed() {
    if (m_bPopOpen)
        return;
    coverMap();
    m_exitDialog = showExitDialog(*this, guard(&ZvMyHome::popExitBtnCallback))->weak_from_this();
}

void ZvMyHome::popExitBtnCallback(int answer) {
    if (answer == Answer::yes)
        endGame();
    else
        backToMap();
}

void ZvMyHome::toRelogin() {
    m_bLoginEnded = true;
    openDialog({.picture = PopUpPicture::big,
                .text = Text::relogin,
                .color = Ink::red,
                .depth = Depth::relogin,
                .onAnswer = guard(&ZvMyHome::endGame)});
}

void ZvMyHome::endGame() {
    ZvFunc::endGame();
}

void ZvMyHome::resetHeader(HeadItem item) {
    m_pHead->resetInfo(item);
}

void ZvMyHome::resetFooter(int oreKind) {
    m_pFoot->resetInfo(oreKind);
}

void ZvMyHome::createInfoMsg() {
    m_pInfoBack = addChild(make<Sprite>(ZvFunc::addToSharedTextureCacheZV1("mg107.png")), Depth::notice);
    m_pInfoBack->setPosition(ZvFunc::getCenterDesion());
    m_pInfoBack->setVisible(false);
    m_pInfoText = addLabel(*m_pInfoBack, {.color = {0, 102, 204},
                                          .at = m_pInfoBack->size().at(Anchor::centre),
                                          .box = {m_pInfoBack->width() - 20, 0},
                                          .alignX = AlignX::left,
                                          .depth = 5,
                                          .tag = 990});
}

void ZvMyHome::p_showInfo(Text text) {
    setText(*m_pInfoText, text);
    m_pInfoBack->setVisible(true);
}

void ZvMyHome::p_hideInfo() {
    m_pInfoText->setText("");
    m_pInfoBack->setVisible(false);
}

void ZvMyHome::exchange(Request request, std::optional<Text> notice) {
    ++m_nBusy;
    setMenuEnabled(false);
    if (notice)
        p_showInfo(*notice);
    request.onFinished = hold([this, notice] {
        --m_nBusy;
        if (notice)
            p_hideInfo();
    });
    request.onRelogin = hold(&ZvMyHome::toRelogin);
    sendRequest(std::move(request));
}
