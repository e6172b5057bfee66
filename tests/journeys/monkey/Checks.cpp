// What must hold whatever the monkey does.
#include "core/HostBridge.h"
#include "core/TextUtil.h"
#include "core/ZvEnv.h"
#include "engine/Log.h"
#include "journeys/monkey/Monkey.h"

#include <utility>

namespace journey {

/// The store keeps its army until the server grants another, or another password, that the player asked for.
void Monkey::checkStoredArmy() {
    const std::string stored = ZvFunc::getStringForKey(HostKey::savedTable);
    if (std::exchange(m_storedTable, stored) == stored)
        return;
    ZvEnv table;
    if (table.readSaveData() != 0)
        fail("the saved table cannot be read");
    const Credentials now{table.getStringForKey(EnvKey::armyName), table.getStringForKey(EnvKey::password)};
    const Credentials before = std::exchange(m_credentials, now);
    const auto isSameName = [&](const std::string& name) { return ZvFunc::stricmpZV(name, now.first) == 0; };
    if (isSameName(before.first) && (now.second == before.second || now.first.empty()))
        return;

    const auto grants = [&](const Exchange& exchange) {
        constexpr int passwordField = 1, nameField = 2, newPasswordField = 8;
        const ReplyLine request(exchange.request);
        return (exchange.path == "create" || exchange.path == "login" || exchange.path == "settings") &&
               ReplyLine(exchange.reply).code() == ResultCode::success &&
               isSameName(request.text(nameField)) &&
               request.text(exchange.path == "settings" ? newPasswordField : passwordField) == now.second;
    };
    if (std::ranges::none_of(wire().exchanges(), grants))
        fail("the stored army \"" + before.first + "\" with password \"" + before.second +
             "\" has become \"" + now.first + "\" with \"" + now.second + '"');
}

void Monkey::checkFaults() {
    const std::vector<std::string> faults = engine::takeFaults();
    if (!faults.empty() && m_temper != Gremlin::Temper::hostile)
        fail("the game met a fault: " + faults.front());
}

void Monkey::checkStack(const ZvMyHome& home, const std::vector<Node*>& screens) {
    const auto isPopUp = [](const Node* screen) {
        return dynamic_cast<const PopMsgLayer*>(screen) != nullptr;
    };
    std::set<std::string> panels;
    for (const Node* screen : screens)
        if (screen->parent() == &home && !isPopUp(screen) &&
            !panels.insert(drive::classNameOf(*screen)).second)
            fail("a panel has opened twice");
    if (!panels.empty() && home.isIdle())
        fail("the map is free under a panel");
    // The youngest layer is the first to be offered a touch.
    const Node* youngest = std::ranges::max(screens, {}, &Node::id);
    if (isPopUp(youngest) && youngest != screens.back())
        fail("a pop-up takes the touches from under another screen");
}

/// On an honest wire, some input must lead to the bare map or to the game's end. In the home, quitting by the
/// back key does not count, since it would hide a map that never takes touches again.
void Monkey::checkWayOn() {
    constexpr int mostInputs = 3000;
    constexpr int framesBetweenInputs = 25;
    m_trail.note(Trail::event, "looking for a way on");
    driver().foreground();
    m_gremlin.setTemper(Gremlin::Temper::honest);
    releaseReply();

    for (int inputs = 0; !hasEnded(); ++inputs) {
        const Sight sight = look();
        if (sight.home ? sight.isAtRest : sight.asksToQuit)
            break;
        if (inputs == mostInputs)
            fail("there is no way on");
        if (sight.asksToQuit) {
            declineToQuit();
        } else if (m_dice.oneIn(3)) {
            noteInput("back");
            back();
        } else {
            tapTarget(sight);
        }
        tick(framesBetweenInputs);
        checkStoredArmy();
    }
    m_trail.note(Trail::event, "found a way on");
    m_gremlin.setTemper(m_temper);
}

} // namespace journey
