// The screens that the home opens over the map, and what it does when they close.
#include "account/ZvInfoRank.h"
#include "account/ZvInfoSceneV2.h"
#include "account/ZvMyInfoSceneV2.h"
#include "account/ZvSetSceneV2.h"
#include "account/ZvSign.h"
#include "account/ZvUserMsg.h"
#include "army/ZvDeRoleList.h"
#include "army/ZvRoleList.h"
#include "army/ZvYobiRoleList.h"
#include "home/ZvMyHome.h"
#include "shop/ToolShops.h"
#include "shop/ZvEquShopV2.h"
#include "shop/ZvOreShopV2.h"

// Without a handler of its own a panel closes through backToMap(). A handler that is passed in has
// to uncover the map itself, as the callbacks below do.
void ZvMyHome::openPanel(std::shared_ptr<Panel> panel, int depth, TagHandler onClose) {
    coverMap();
    // The callback is set first because the panel is moved away on the next line and the pointer
    // is empty after that.
    panel->setCallbackFunc(onClose ? std::move(onClose) : guard(&ZvMyHome::backToMap));
    addChild(std::move(panel), depth);
}

void ZvMyHome::showRoleList() {
    openPanel(make<ZvRoleList>("mg011.png"), Depth::panel);
}

void ZvMyHome::showYobiRoleList() {
    openPanel(make<ZvYobiRoleList>("mg104.png"), Depth::panel);
}

void ZvMyHome::showDeRoleList() {
    openPanel(make<ZvDeRoleList>("mg011.png"), Depth::panel);
}

// showShopCallback() is the counterpart: it calls showHFS_ByGInt() once the shop closes, after the
// forced state set here.
void ZvMyHome::openShop(std::shared_ptr<Panel> shop) {
    showHF_Force(true);
    openPanel(std::move(shop), Depth::panel, guard(&ZvMyHome::showShopCallback));
}

void ZvMyHome::showToolShop() {
    openShop(make<ZvToolShopV2>("mg113.png"));
}

void ZvMyHome::showOreShop() {
    openShop(make<ZvOreShopV2>("mg113.png"));
}

void ZvMyHome::showKamiShop() {
    openShop(make<ZvShopV2>("mg113.png"));
}

void ZvMyHome::showEquShop() {
    openShop(make<ZvEquShopV2>("mg113.png"));
}

void ZvMyHome::showShopCallback(int tag) {
    // The equipment shop could not learn what the army owns, so nothing that follows could be trusted.
    if (tag < 0) {
        // Returns with the map still covered, since the game ends here.
        endGame();
        return;
    }
    showHFS_ByGInt();
    backToMap();
}

void ZvMyHome::showInfoCenter() {
    openPanel(make<ZvInfoSceneV2>("mg111.png"), Depth::messages);
}

void ZvMyHome::showInfoMySelf() {
    openPanel(make<ZvMyInfoSceneV2>("mg113.png"), Depth::messages,
              guard(&ZvMyHome::popShowInfoMySelfCallBack));
}

// Tag::followUp starts a teleport with the type, numbers and target already held in the fields, so
// they must be set before the panel closes with that tag. Other tags just lead back to the map.
void ZvMyHome::popShowInfoMySelfCallBack(int tag) {
    backToMap();
    if (tag == Tag::followUp)
        prepChuanSong();
}

void ZvMyHome::showInfoRank() {
    openPanel(make<ZvInfoRank>("mg104.png"), Depth::panel);
}

void ZvMyHome::showSetting() {
    openPanel(make<ZvSetSceneV2>(), Depth::form);
}

// One message is allowed for each raid: the flag is set when the writer closes with Tag::done and
// cleared by the next teleport reply. Closing with another tag leaves the flag alone, so the
// player can try again.
void ZvMyHome::showInputUserMsg() {
    if (m_bUserMsgSent)
        return;
    auto writer = make<ZvUserMsg>();
    writer->setTitleNo(Text::writeMessage);
    writer->setUseFlag(ZvUserMsg::Use::write);
    openPanel(std::move(writer), Depth::form, guard(&ZvMyHome::popshowInputUserMsgCallBack));
}

void ZvMyHome::popshowInputUserMsgCallBack(int tag) {
    if (tag == Tag::done)
        m_bUserMsgSent = true;
    backToMap();
}

void ZvMyHome::showSignResult() {
    openPanel(make<ZvSign>(), Depth::signIn);
}
