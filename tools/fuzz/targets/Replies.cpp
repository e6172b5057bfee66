// A reply on its way in: Base64, the cipher, the fields, and the readers of the lists that it may hold.
#include "account/EventRecord.h"
#include "account/ZvRank.h"
#include "core/Cipher.h"
#include "fuzz/Harness.h"
#include "model/Army.h"
#include "model/BattleRules.h"
#include "model/Lists.h"

using namespace ZvFunc;

namespace fuzz {
namespace {

// Gives one field to every reader, whichever list it was meant for. The first call comes before
// those that work on the global roles.
void readAsEveryList(const std::string& field) {
    recoveryRoleData(field);
    getAllRoleDataTxt();
    getAllAblitySumString();
    getTotalHeadNum(G_aRoleData);
    getLiveFightRole();
    readEquM(field);
    readEquD(field);
    Fu_setAllCloseValue(field);
    for (const EventRecord& event : EventRecord::readPage(field, 8))
        event.line();
    for (const ZvRank& rank : ZvRank::readList(field))
        rank.valueText(RankKind::money);

    // Only a table that was taken is saved; a fresh one then loads it, and both must write the
    // same string.
    if (ZvEnv table; table.readSaveDataFromStringEnv(field) == 0) {
        table.saveEnvData();
        ZvEnv loaded;
        expect(loaded.readSaveData() == 0 && loaded.genSaveStringEnv() == table.genSaveStringEnv(),
               "a table that was taken can be saved and loaded");
    }
}

} // namespace

std::vector<std::string> examples() {
    return Playground().replies;
}

void run(std::string_view input) {
    // The raw input is decoded too, as a reply need not be valid Base64.
    DecodeForHttp(input);
    // A zero byte ends the line: "ab", a zero and "c" must come back as "ab".
    const std::string line = DecodeForHttp(EncodeForHttp(input));
    expect(line == StringUtil::untilZero(input), "a line survives the wire");

    const ReplyLine reply(line);
    reply.code();
    // Fields -1 and size() lie just outside the reply, and the getters have to cope with both.
    for (int field = -1; field <= reply.size(); ++field) {
        reply.number(field);
        reply.number64(field);
        if (reply.text(field).find_first_of("#_") != std::string::npos)
            readAsEveryList(reply.text(field));
    }
}

} // namespace fuzz
