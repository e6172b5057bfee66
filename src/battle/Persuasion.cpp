// Trying to win the enemy of a duel over. It costs no turn. The client only names the recruits in its report,
// and the server adds them to the army.
#include "battle/ZvPkOne.h"

#include "core/Format.h"
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "core/Time.h"
#include "core/ZvEnv.h"
#include "engine/Random.h"

namespace {

// The options take the tags just after this one, from 6001 on.
constexpr int cancelTag = 6000;
// Detail labels run from 201 to 205, one for each option. They are looked up inside their own
// button, not in the whole panel.
constexpr int firstDetailTag = 201;
constexpr int detailSize = 20;

// Panel choices count from 0 and options from 1, so choice 0 is ask and choice 4 is fortune.
PersuasionOption optionOf(int choice) {
    return static_cast<PersuasionOption>(choice + 1);
}

} // namespace

// Builds the panel once, with an empty detail label on each button. It must run before
// toSurrend(), which uses the panel without checking that it exists.
void ZvPkOne::initSurrend() {
    m_pSurrendPanel.emplace(
        *this, ChoicePanel::Description{
                   .title = Text::persuadeTitle,
                   .firstHeading = Text::persuadeOptionFirst,
                   .firstTag = cancelTag + 1,
                   .cancelTag = cancelTag,
                   .depth = 10,
                   .onChoice = guard(&ZvPkOne::btnSurrendMenuCallback),
                   .onCancel = guard([this] { btnChangeRoleCancelCallback(*m_pSurrendPanel); })});
    for (int choice = 0; choice < persuasionOptionCount; ++choice) {
        MenuItem& button = m_pSurrendPanel->button(choice);
        addLabel(button, {.anchor = Anchor::topLeft,
                          .at = {5, button.height() - 6},
                          .box = {button.width() - 8, 0},
                          .alignX = AlignX::left,
                          .tag = firstDetailTag + choice});
    }
}

// The details are written anew at each opening, because the prices belong to whichever enemy is
// fighting now.
void ZvPkOne::toSurrend() {
    setSurrendInfo();
    openPanel(*m_pSurrendPanel);
}

// The detail texts follow one another from persuadeDetailFirst in the order of the options. Asking
// and pleading get a price of 0. A '^' in a text stands for a line break.
void ZvPkOne::setSurrendInfo() {
    for (int choice = 0; choice < persuasionOptionCount; ++choice) {
        const MenuItem& button = m_pSurrendPanel->button(choice);
        const int money = costOf(optionOf(choice), m_pEnemy->m_aContractMoney).money;
        const std::string detail = ZvFunc::format(Text::persuadeDetailFirst + choice, money);
        setTextToFit(*button.childByTag<Label>(firstDetailTag + choice),
                     ZvFunc::replaceChar(detail, '^', '\n'), detailSize, {0, button.height() - 12});
    }
    m_pSurrendPanel->setInfo("");
}

// HP and MP are spent on the attempt itself, whether or not it succeeds. Money is only handed on
// to doSurrend(), which promises it if the enemy is won over. An unaffordable choice leaves the
// panel open with the reason and costs nothing.
void ZvPkOne::btnSurrendMenuCallback(int choice) {
    const PersuasionCost cost = costOf(optionOf(choice), m_pEnemy->m_aContractMoney);
    if (const auto reason = whyUnaffordable(cost))
        return m_pSurrendPanel->setInfo(*reason);
    // Paid before the chance is worked out, so the lower HP counts. A fighter with 105 HP against
    // an enemy with 100 drops to 95, is then the weaker one, and has the chance cut to a third.
    m_pPlayer->unit->m_nCurHp -= cost.hp;
    m_pPlayer->unit->m_nCurMp -= cost.mp;
    updateProfile();
    doSurrend(optionOf(choice), cost.money);
}

// Returns the first lack found, in the order HP, MP, money, or nothing when the cost can be met.
std::optional<Text> ZvPkOne::whyUnaffordable(PersuasionCost cost) const {
    // Money is paid when the battle is booked, so the balance still holds what has been promised so far.
    const auto spare = std::int64_t{shZvEvn.getIntegerForKey(EnvKey::money)} - m_nSurrendMoney;
    if (m_pPlayer->unit->m_nCurHp < cost.hp)
        return Text::persuadeNoHp;
    if (m_pPlayer->unit->m_nCurMp < cost.mp)
        return Text::persuadeNoMp;
    // An option without a price skips the balance test, so it stays open even when earlier
    // promises have used up the balance.
    if (cost.money > 0 && cost.money > spare)
        return Text::persuadeNoMoney;
    return std::nullopt;
}

// The try is counted first, because the rules expect a number that includes this attempt. The
// result has to be stored before setSurrenderMsg(), which picks the words by it.
void ZvPkOne::doSurrend(PersuasionOption option, int money) {
    ++m_nSurrendTries;
    m_nSurrendResult = chkSurrender(option);
    if (m_nSurrendResult == PersuasionResult::wonOver) {
        addToSurrendList(m_pEnemy->unit->roleId());
        m_nSurrendMoney += money;
        ++m_pPlayer->m_nActionCount;
    }
    setSurrenderMsg(option, money);
    closePanel(*m_pSurrendPanel);
    setProfileVisible(true);
    talk(BattleState::persuasion, *m_pPlayer, m_strPlayerTalk);
}

// Builds the list that goes into the report, with "_" between entries: 12 and then 7 give "12_7".
void ZvPkOne::addToSurrendList(int roleRow) {
    m_strSurrendList += (m_strSurrendList.empty() ? "" : "_") + std::to_string(roleRow);
}

// Gathers the state of both sides for the rules. An attempt whose outcome is already fixed returns
// before the random generator is touched.
PersuasionResult ZvPkOne::chkSurrender(PersuasionOption option) {
    const RoleV2& fighter = *m_pPlayer->unit;
    const RoleV2& enemy = *m_pEnemy->unit;
    const PersuasionAttempt attempt{.option = option,
                                    .code = m_pEnemy->m_nRecruitRate,
                                    .tries = m_nSurrendTries,
                                    .roleCount = shZvEvn.getIntegerForKey(EnvKey::roleCount),
                                    .vip = m_nVipLevel > 0,
                                    .closeness = closenessTo(Side::player, enemy.kind()),
                                    .fighterFame = fighter.fame(),
                                    .enemyFame = enemy.fame(),
                                    .fighterHp = fighter.m_nCurHp,
                                    .enemyHp = enemy.m_nCurHp,
                                    .enemyMaxHp = enemy.m_nMaxHp};
    if (const auto result = foregoneResult(attempt))
        return *result;
    engine::seedRandom(static_cast<std::uint32_t>(ZvFunc::getSecondZV()));
    return drawnResult(persuasionChance(attempt), engine::nextRandom());
}

void ZvPkOne::setSurrenderMsg(PersuasionOption option, int money) {
    // The table has a pair of rows, one for each play mode, for every option under every result.
    const int pair =
        static_cast<int>(m_nSurrendResult) * persuasionOptionCount + static_cast<int>(option) - 1;
    // For a gift that won the enemy over, the pair is 1 * 5 + 3 - 1 = 7, so the rows are 14 and 15
    // and the play mode picks one.
    readTalk(2 * pair + ZvFunc::G_nFmMode);
    // Only from gift upwards is there a price to fill into the fighter's line.
    if (option >= PersuasionOption::gift)
        m_strPlayerTalk = ZvFunc::formatList(m_strPlayerTalk, {money});
}

// Reads both sides of one exchange. doSurrend() has the fighter's line spoken, and the enemy's is
// kept beside it.
void ZvPkOne::readTalk(int row) {
    constexpr int fighterColumn = 1, enemyColumn = 2;
    const CsvTable& table = ZvFunc::getTable(Table::battleTalk);
    m_strPlayerTalk = table.get(row, fighterColumn);
    m_strEnemyTalk = table.get(row, enemyColumn);
}
