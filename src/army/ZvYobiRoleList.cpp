/*
 * Pages through the reserve, sorted by the server, and lets the player move a role into the
 * fighting team or delete it. The pager and the sort buttons both lead to getHttpYobiData(), whose
 * answer fills the shared reserve list and then the cards. Pressing a card opens the property
 * panel, and the tag with which that closes selects joining, deleting or simply going on. Joining
 * and deleting each need the server's consent before local data changes, and both then close the
 * list.
 */
#include "army/ZvYobiRoleList.h"

#include "core/Format.h"
#include "model/Lists.h"
#include "model/RecordText.h"
#include "ui/Pager.h"

namespace {

constexpr int rolesPerPage = 10;

/// What the server calls the sort keys, in the order of their buttons and of their names: the joining date,
/// the level, three attacks, three defences, speed, luck, experience and fame.
constexpr std::array sortCodes{0, 4, 6, 10, 8, 7, 11, 9, 13, 14, 21, 22};

// The size is read before the record is appended, so it is the index the new record will get: with
// 4 records present, the slot receives 4.
void joinFightTeamMem(const ZvRoleData& role, int slot) {
    ZvFunc::G_setFighterID(slot, static_cast<int>(G_aRoleData.size()));
    G_aRoleData.push_back(role);
}

} // namespace

ZvYobiRoleList::ZvYobiRoleList(std::string picture) : RoleList(std::move(picture)) {}

// The reserve list is global, so its records would otherwise outlive this screen.
ZvYobiRoleList::~ZvYobiRoleList() {
    G_aRoleDataYobi.clear();
}

void ZvYobiRoleList::build() {
    const auto addAfter = [this](const Label& before, float gap, const Wording& text) {
        return addLabel(*this, {.text = text,
                                .size = titleSize,
                                .anchor = Anchor::topLeft,
                                .at = before.position() + Point{before.width() + gap, 0},
                                .depth = contentDepth});
    };
    const Label* title = createTTF(Text::reserveTitle, Anchor::topLeft, leftTop(15, -15), leftBottom(18, 18));
    m_pSortLabel = addAfter(*addAfter(*title, 10, Text::sortCaption), 4, {});

    addMainButton(Text::close, Tag::closed, rightBottom(-15, 15), guard(&ZvYobiRoleList::closeZv));
    m_pPager = addChild(make<Pager>(Pager::Description{.at = rightTop(-15, -15),
                                                       .perPage = rolesPerPage,
                                                       .fontSize = titleSize,
                                                       .retries = true,
                                                       .onTurn = guard(&ZvYobiRoleList::getHttpYobiData)}),
                        contentDepth);
    createSortBtn();
    addCards(rolesPerPage, 90);
    // Stays off at first, for the cards have no records yet.
    setMenuEnabled(false);
}

void ZvYobiRoleList::createSortBtn() {
    std::vector<Wording> captions;
    // Each caption is found by counting on from the first sort text, so those texts and sortCodes
    // must keep the same order.
    for (int key = 0; key < std::ssize(sortCodes); ++key)
        captions.emplace_back(Text::sortKeyFirst + key);
    addSortKeys(*m_pMenu, leftTop(15, -50), firstSortTag, captions, captionSize,
                guard([this](int tag) { btnOrderbyClicked(tag - firstSortTag); }));
    // The chosen key can be pressed again: that turns the order round.
    choose(*m_pMenu, firstSortTag + m_nOrderBtn);
}

void ZvYobiRoleList::setMenuEnabled(bool enabled) {
    // The pager is a child of its own, outside the menu, and has to be switched separately.
    m_pPager->setEnabled(enabled);
    RoleList::setMenuEnabled(enabled);
}

// The chosen button is translated into the server's code here: button 2 is sent as 6, button 3 as
// 10.
void ZvYobiRoleList::getHttpYobiData(int page) {
    getRoleListFromNet("zv_sh_yobilist",
                       {.team = TeamKind::reserve,
                        .direction = m_nOrderDir,
                        .sortCode = sortCodes[m_nOrderBtn],
                        .number = page},
                       G_aRoleDataYobi);
}

void ZvYobiRoleList::onHttpRequestCompletedData(int page, int total) {
    // Goes through all ten positions, not just the records received, so that a short last page
    // also updates the cards left over.
    for (int position = 0; position < rolesPerPage; ++position)
        showAsUnit(position, recordAt(G_aRoleDataYobi, position));
    m_pPager->show(page, total);
    showOrderText();
    resume(total < 1 ? Text::reserveEmpty : Wording{});
}

void ZvYobiRoleList::rolesFailed() {
    // Keeps the page number but reports a total of 0, as no valid total came with the failed
    // answer.
    m_pPager->show(m_pPager->page(), 0);
    RoleList::rolesFailed();
}

void ZvYobiRoleList::btnOrderbyClicked(int key) {
    // Pressing the chosen key again flips the direction between 0 and 1. Another key keeps the
    // direction that was set.
    if (key == m_nOrderBtn)
        m_nOrderDir = 1 - m_nOrderDir;
    m_nOrderBtn = key;
    choose(*m_pMenu, firstSortTag + key);
    // The page and total of the old order no longer hold, and reading starts again at page 1.
    m_pPager->show(0, 0);
    getHttpYobiData(1);
}

void ZvYobiRoleList::showOrderText() {
    m_pSortLabel->setText(
        ZvFunc::format("[%s%s]", Text::sortKeyFirst + m_nOrderBtn, Text::sortDirectionFirst + m_nOrderDir));
    m_pSortLabel->setColor(m_nOrderDir == 1 ? Color{255, 204, 204} : Color{51, 204, 204});
}

void ZvYobiRoleList::buttonPlayerList1Callback(int position) {
    // The position is passed both as card and as record, because the list is indexed within the
    // page, without an offset for earlier pages.
    if (const ZvRoleData* role = recordAt(G_aRoleDataYobi, position))
        openProperty(position, position, ZvPropertyV2::Type::reserve, unitOf(*role));
}

void ZvYobiRoleList::popbuttonPlayerList1Callback(int position, int tag) {
    // Looked up anew by position, and the result may be null. That matters only for joining and
    // deleting, so a plain close is handled first.
    const ZvRoleData* role = recordAt(G_aRoleDataYobi, position);
    if (tag != Tag::done && tag != Tag::followUp)
        resume();
    else if (!role)
        resume(Text::nothingChosen);
    else if (tag == Tag::done)
        toJoinInFightTeam(*role);
    else
        toDeleteRole(role->roleId());
}

void ZvYobiRoleList::toJoinInFightTeam(const ZvRoleData& role) {
    const int slot = ZvFunc::getEmptyPosInFightTeam();
    // A negative slot means that no place is free. This is settled before the server is asked, so
    // no request goes out for a full team.
    if (slot < 0)
        resume(Text::teamFull);
    else
        joinFightTeamByNet(role, slot);
}

// The handler captures its own copy of the role, because the reference points into the reserve
// list, whose records may be replaced or cleared before the answer comes.
void ZvYobiRoleList::joinFightTeamByNet(const ZvRoleData& role, int slot) {
    exchange({.name = "zv_sh_jointeam",
              .path = Text::pathJoinTeam,
              .line = RequestLine::languageHead()
                          .add(TeamKind::fighting(), joinItems(role.roleId(), none))
                          .addDeviceTail(),
              .onSuccess = hold([this, slot, role] { onHttpRequestCompletedJoinTeam(role, slot); }),
              .onRefused = hold([this](const ReplyLine& reply) {
                  // Codes from firstShown upwards come with a text meant for the player. Lower
                  // ones are reported as a network failure.
                  resume(reply.code() >= ResultCode::firstShown ? Wording(reply.serverText())
                                                                : Text::networkFailed);
              })});
}

// The army's list and the fight slot change only now, so a refused request leaves both as they
// were.
void ZvYobiRoleList::onHttpRequestCompletedJoinTeam(const ZvRoleData& role, int slot) {
    joinFightTeamMem(role, slot);
    closeZv(Tag::done);
}

// Unlike joining, this request is marked for resending. It needs just the role's number, so no
// record has to be kept until the answer.
void ZvYobiRoleList::toDeleteRole(int roleId) {
    exchange({.name = "zv_sh_joinfteam",
              .path = Text::pathDeleteRole,
              .line = RequestLine::languageHead().add(roleId).addDeviceTail(),
              .resend = true,
              .onSuccess = hold([this, roleId] { onHttpRequestCompletedDeleteRole(roleId); })});
}

void ZvYobiRoleList::onHttpRequestCompletedDeleteRole(int roleId) {
    // Done after the server's consent and before closing, so that no equipment stays assigned to a
    // role that is gone.
    ZvFunc::clearEquFromRole(roleId);
    closeZv(Tag::done);
}
