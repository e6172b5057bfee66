// Putting figures on the map: the army's own in three slots that outlive a move, and the bosses that the
// server lists for one visit.
#include "core/Anchors.h"
#include "core/Pictures.h"
#include "core/Tables.h"
#include "core/ZvEnv.h"
#include "home/ZvMyHome.h"
#include "model/BattleRules.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"
#include "model/RoleTable.h"

namespace {

constexpr int sceneRequestFailed = -2;
constexpr Point keeperInTent{335, -315};

namespace Field {
enum : int { closedScenes = 2, firstBoss = 3 };
} // namespace Field

/// The row of the role table, or 0.
int rowOfRoleCode(int code) {
    if (code == RoleCode::leader || code == RoleCode::keeper)
        return shZvEvn.getIntegerForKey(code == RoleCode::leader ? EnvKey::firstRoleId
                                                                 : EnvKey::secondRoleId);
    // A code of 0 or below is a row with its sign turned: -12 means row 12. Widening to 64 bits
    // first lets even the lowest int be negated without overflow.
    if (code <= 0)
        return saturate(-std::int64_t{code});
    // Positive codes count the army's roles from 1, so code 1 is the first record of the list.
    const ZvRoleData* role = recordAt(G_aRoleData, code - 1);
    return role ? role->oldId() : 0;
}

void stand(PlayerV2& figure, int scene, Point offset, Facing facing) {
    figure.setVisible(true);
    figure.plusScaleN(getRoleScale(scene));
    figure.setPosition(ZvFunc::leftTopDesion() + offset);
    figure.setDirection(facing);
}

} // namespace

// Fills a scene in two steps: the army's own figures at once, then the others, from the server or
// from the boss data already at hand. The menus come back at the end of the second step, through
// setRolesWithNetData() or, in the keeper's tent, through getHttpRole2Msg().
void ZvMyHome::setSceneRoles(int scene) {
    setRolesWithLocal(scene);
    if (mapScene(scene).asksServer) {
        getHttpSceneRoleList(scene);
        return;
    }
    m_bSceneDataOk = true;
    if (scene == Place::keepersTent)
        getHttpRole2Msg();
    else
        setRolesWithNetData(scene); // nobody, or the other army's guard
}

// Hides the figures of the last scene before placing those of this one. The first slot's figure is
// reused if there is one, while the keeper is made anew on each call that needs him.
void ZvMyHome::setRolesWithLocal(int scene) {
    for (PlayerV2* figure : m_pRole)
        if (figure)
            figure->setVisible(false);
    if (PlayerV2* own = m_pRole[0] ? m_pRole[0] : createRole(0, RoleCode::firstOfArmy))
        stand(*own, scene, mapScene(scene).figureAt, mapScene(scene).facing);
    // On watch the keeper is the player's own figure.
    if (scene == Place::keepersTent && ZvFunc::G_nFmMode == PlayMode::campaign)
        if (PlayerV2* keeper = createRole(1, RoleCode::keeper))
            stand(*keeper, scene, keeperInTent, Facing::left);
}

PlayerV2* ZvMyHome::createRole(int slot, int code) {
    if (slot < 0 || slot >= roleSlotCount)
        return nullptr;
    // The new figure is made before the old one is removed, so if it cannot be made the slot keeps
    // what it had.
    PlayerV2* figure = addFigure(rowOfRoleCode(code), firstRoleTag + slot, m_aRoleSheet);
    if (!figure)
        return nullptr;
    if (m_pRole[slot])
        m_pRole[slot]->removeFromParent();
    return m_pRole[slot] = figure;
}

PlayerV2* ZvMyHome::roleAt(int slot) const {
    const auto* figure = recordAt(m_pRole, slot);
    return figure ? *figure : nullptr;
}

// Null has two meanings here: the index is out of range, or that boss's figure could not be made.
// Callers have to allow for both.
PlayerV2* ZvMyHome::bossAt(int index) const {
    const auto* figure = recordAt(m_aBossRole, index);
    return figure ? *figure : nullptr;
}

PlayerV2* ZvMyHome::addFigure(int row, int tag, std::set<int>& sheets) {
    // Row 0 is refused, which also catches the 0 that rowOfRoleCode() returns for an unknown role.
    if (row <= 0 || row >= ZvFunc::getTable(Table::roles).rows())
        return nullptr;
    // The pictures are loaded before the figure gets its data and starts to idle.
    loadRoleBmp(ZvFunc::getRoleRow(row).values.picture(), sheets);

    PlayerV2* figure = addChild(make<PlayerV2>(), Depth::figure);
    figure->setTag(tag);
    figure->setDataEnemy(row, 1, true);
    figure->idle();
    return figure;
}

// The caller's set records what was loaded, so that dropSheets() can release it later. The army
// and the bosses keep separate sets, since the bosses' sheets go after a visit and the army's
// figures stay.
void ZvMyHome::loadRoleBmp(int sheet, std::set<int>& sheets) {
    sheets.insert(sheet);
    ZvFunc::addSpriteToCacheV2(sheet);
}

void ZvMyHome::dropSheets(std::set<int>& sheets) {
    for (const int sheet : sheets)
        ZvFunc::removeSpriteFromCache(sheet);
    sheets.clear();
}

// Asks for the bosses of a scene. Until the answer is in, m_bSceneDataOk is false, and only a
// reply that belongs to the present visit may change the map.
void ZvMyHome::getHttpSceneRoleList(int scene) {
    p_showInfo(Text::loading);
    m_nNetState = 0;
    m_bSceneDataOk = false;
    const auto ifStillHere = [this](ReplyHandler handler) {
        // The visit's number is captured when the request is made. If the player moves on from
        // visit 7 to visit 8, a late reply for 7 is dropped and leaves the loading message of
        // visit 8 alone.
        return hold([this, handler, visit = m_nVisit](const ReplyLine& reply) {
            if (visit != m_nVisit)
                return;
            p_hideInfo();
            handler(reply);
        });
    };
    sendRequest(
        {.name = "zv_sh_scenerole",
         .path = Text::pathScene,
         .line = RequestLine::sessionHead().add(Slot::languageCode, scene, TextSlot::deviceSerial,
                                                ZvFunc::getMaxLvInTeam(G_aRoleData), ZvFunc::G_nFmMode, "e"),
         .onSuccess = ifStillHere(guard(&ZvMyHome::onHttpRequestCompletedSceneRoleList)),
         .onFailed = ifStillHere([this](const ReplyLine&) {
             m_nNetState = sceneRequestFailed;
             // Under an open panel it would take every touch unseen. The signposts will tell.
             if (!m_bPopOpen)
                 openNotice(Text::serverUnreachable, NoticeInk::blue);
         }),
         .onRelogin = hold([this] {
             p_hideInfo();
             toRelogin();
         })});
}

void ZvMyHome::onHttpRequestCompletedSceneRoleList(const ReplyLine& reply) {
    readNextForceScene(reply.text(Field::closedScenes));
    // The last field only marks the end.
    for (int field = Field::firstBoss; field < reply.size() - 1; ++field)
        if (ZvBossData boss; boss.createFromString(reply.text(field)) == 0)
            G_aBossData.push_back(std::move(boss));
    m_bSceneDataOk = true;
    setRolesWithNetData(m_nCurScene);
}

// Makes one entry in m_aBossRole for each boss record, in the same order, so that one index serves
// both lists. This needs m_aBossRole to be empty at the start, which clearBossData() sees to.
void ZvMyHome::setRolesWithNetData(int scene) {
    for (const ZvBossData& boss : G_aBossData) {
        const int tag = firstBossTag + static_cast<int>(m_aBossRole.size());
        PlayerV2* figure = addFigure(boss.members[0].m_nMemberRoleId, tag, m_aBossSheet);
        // A null is stored as well when no figure could be made; skipping it would shift the later
        // bosses onto the wrong records.
        m_aBossRole.push_back(figure);
        if (!figure)
            continue;
        figure->setName(boss.m_strBossName);
        stand(*figure, scene, {boss.m_nMapX, boss.m_nMapY}, facingOf(boss.m_nMapFacing));
    }
    // Runs for an empty list too, or a scene without bosses would leave the menus off.
    resumeMenus();
}

// Empties the records and the figures together, because they share their indices. The figures
// leave the map before their sheets are dropped, and the list is cleared so that no pointer to a
// removed figure remains.
void ZvMyHome::clearBossData() {
    G_aBossData.clear();
    for (PlayerV2* figure : m_aBossRole)
        if (figure)
            figure->removeFromParent();
    m_aBossRole.clear();
    dropSheets(m_aBossSheet);
}
