// What the figures of the map do when they are touched, and their speech bubbles.
#include "core/ZvEnv.h"
#include "home/Residents.h"
#include "home/ZvBtnList.h"
#include "home/ZvMyHome.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

namespace {

/// The first visible figure at the point, or -1.
int figureAt(std::span<PlayerV2* const> figures, Point point) {
    // An empty slot is a null pointer and is passed over without closing the gap, so the result is
    // the slot's own number. Where figures overlap, the lower number wins.
    const auto found = std::ranges::find_if(figures, [point](const PlayerV2* figure) {
        return figure && figure->isVisible() && figure->hits(point);
    });
    return found == figures.end() ? -1 : static_cast<int>(found - figures.begin());
}

bool isKeeper(const PlayerV2* figure) {
    return figure && figure->oldId() == shZvEvn.getIntegerForKey(EnvKey::secondRoleId);
}

} // namespace

// The player's side is tried before the bosses. A figure that is hit uses up the touch even when
// clicking it does nothing; only a touch beside them all is remembered and returns true.
bool ZvMyHome::onTouchBegan(Point point) {
    if (!isIdle())
        return false;
    if (const int slot = figureAt(m_pRole, point); slot >= 0) {
        roleClicked(slot);
        return false;
    }
    if (const int index = figureAt(m_aBossRole, point); index >= 0) {
        bossClicked(index);
        return false;
    }
    m_ptTouch = point;
    m_bTouchMoved = false;
    return true;
}

// Slot 0 opens the role list, and other slots react only if the keeper stands there. In the
// keeper's tent the defence list comes after two bubbles: keepersLine leads to
// showRole2TalkNormal, whose bubble leads through defenceList to showDeRoleList. Elsewhere it
// opens at once.
void ZvMyHome::roleClicked(int slot) {
    if (slot == 0)
        showRoleList();
    else if (!isKeeper(roleAt(slot)))
        return;
    else if (m_nCurScene == Place::keepersTent)
        talk(roleAt(slot), ZvFunc::getGString(TextSlot::role2Talk), After::keepersLine);
    else
        showDeRoleList();
}

// Figures and records are matched by index, and the first member's role id must agree as well.
// Otherwise the result is null, so that a figure is not paired with another boss's record.
const ZvBossData* ZvMyHome::recordOfBoss(int index) const {
    const PlayerV2* figure = bossAt(index);
    const ZvBossData* record = recordAt(G_aBossData, index);
    return figure && record && figure->oldId() == record->members[0].m_nMemberRoleId ? record : nullptr;
}

void ZvMyHome::bossClicked(int index) {
    // Kept for later, because the fight button of the list and the After::battle callback both
    // take the boss from here.
    m_nBossIndex = index;
    if (!recordOfBoss(index))
        return;
    // recordOfBoss gives a record only when the figure exists, so the pointer is not null here.
    const PlayerV2& figure = *bossAt(index);
    if (const Resident* resident = residentOfScene(m_nCurScene); resident && resident->role == figure.oldId())
        showListBtn(figure, resident->useFlag());
    else
        bossBattle(index);
}

void ZvMyHome::showListBtn(const PlayerV2& figure, int useFlag) {
    coverMap();
    auto list = make<ZvBtnList>("mg115.png");
    // The setters must come before addChild, because the box works out its place and captions from
    // these values when it enters.
    list->setRoleSize(figure.boundingBox());
    list->setWinWidth(110);
    list->setWinHeight(220);
    list->setUseFlag(useFlag);
    list->setCallbackFunc(guard(&ZvMyHome::getMsgFromListBtn));
    addChild(std::move(list), Depth::dialog);
}

// A use flag that belongs to no resident is treated like the close button. The last branch is left
// with the service button, whose effect depends on the resident.
void ZvMyHome::getMsgFromListBtn(int useFlag, int tag) {
    const Resident* resident = residentOfUseFlag(useFlag);
    if (!resident || tag == ZvBtnList::close) {
        backToMap();
    } else if (tag == ZvBtnList::tip) {
        askPayTip();
    } else if (tag == ZvBtnList::fight) {
        bossBattle(m_nBossIndex);
    } else {
        switch (resident->service) {
        case Resident::Service::signIn: signIn(); break;
        case Resident::Service::chat: toChat(resident->chatTopic); break;
        case Resident::Service::kamiShop: showKamiShop(); break;
        case Resident::Service::equipmentShop: showEquShop(); break;
        }
    }
}

// Without a speaker the callback runs at once, so a script goes on past a talk for an empty slot.
// Otherwise it runs when the bubble ends.
void ZvMyHome::talk(const PlayerV2* figure, const Wording& text, After after) {
    if (!figure) {
        talkCallback(after);
        return;
    }
    const bool isLong = after == After::keepersLine || after == After::defenceList || after == After::chat;
    showBubble(*this, {.speaker = figure->boundingBox(),
                       .text = text,
                       .color = figure == m_pRole[0] ? Ink::grey : Ink::green,
                       .fontSize = isLong ? 20 : 28,
                       .closeTag = static_cast<int>(after),
                       .onEnd = guard([this, after] { talkCallback(after); })});
}

void ZvMyHome::talkCallback(After after) {
    switch (after) {
    case After::scriptTalk: nextScriptStep(); break;
    case After::battle: toBattle(m_nBossIndex); break;
    case After::nobodyCanFight:
    case After::chat: backToMap(); break;
    case After::enemyArmy: toGetEnemyTeamData(); break;
    case After::keepersLine: showRole2TalkNormal(); break;
    case After::defenceList: showDeRoleList(); break;
    }
}

// Scene and keeper are looked at again, since this runs only after the first bubble has ended. If
// either no longer fits, the chain stops and no list opens.
void ZvMyHome::showRole2TalkNormal() {
    if (m_nCurScene == Place::keepersTent && isKeeper(m_pRole[1]))
        talk(m_pRole[1], Text::keeperShowsDefence, After::defenceList);
}
