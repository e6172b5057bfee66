/*
 * Maps each path to its handler and to the places in the request where the session, the language
 * and a new password stand. The table is built at compile time, and findRoute is the only way into
 * it. Two helpers write the entries, one for each usual layout of the head, and the version check,
 * which has neither, is spelled out in full.
 */
#include "server/Routes.h"

namespace server {
namespace {

/// A line that has its session in its head and its language further on.
constexpr Route sessionHead(std::string_view path, Reply (*handler)(Call&), std::size_t fieldCount,
                            std::size_t languageField, Proof proof = Proof::passwordAndSession,
                            std::size_t newPasswordField = 0) {
    // The session is always field 4 here, and the caller gives the language: "sync" with 18 and 8
    // has at least 18 fields and its language in field 8.
    return {path, handler, fieldCount, languageField, 4, proof, newPasswordField};
}

/// The other way round.
constexpr Route languageHead(std::string_view path, Reply (*handler)(Call&), std::size_t fieldCount,
                             std::size_t sessionField, Proof proof = Proof::passwordAndSession,
                             std::size_t newPasswordField = 0) {
    // Here the language is always field 5, and the second number is the session: "login" with 9
    // and 6 has its session in field 6. Both helpers take the same types, so the compiler won't
    // notice an entry that uses the wrong one.
    return {path, handler, fieldCount, 5, sessionField, proof, newPasswordField};
}

// The version check and the creation end in texts that may be empty, and so count fewer fields than they
// have.
constexpr Route routes[] = {
    {"version", checkVersion, 16, 15, 10, Proof::nothing},
    sessionHead("create", createArmy, 13, 8, Proof::nothing, Head::password),
    languageHead("login", logIn, 9, 6, Proof::password),
    sessionHead("sync", syncArmy, 18, 8, Proof::password),
    languageHead("settings", saveSettings, 13, 6, Proof::passwordAndSession, 8),
    languageHead("progress", saveProgress, 12, 8),

    sessionHead("scene", listScene, 12, 6),
    languageHead("pick", pick, 14, 8),
    sessionHead("sign-in", signIn, 11, 8),
    languageHead("tip", payTip, 12, 8),
    sessionHead("army-level", raiseArmyLevel, 11, 8),

    sessionHead("message", tell, 11, 10),
    languageHead("rankings", listRankings, 12, 6),

    languageHead("roles", listRoles, 14, 10),
    languageHead("save-team", saveTeam, 13, 9),
    languageHead("join-team", joinTeam, 12, 8),
    languageHead("delete-role", deleteRole, 11, 7),
    languageHead("skill-setup", saveSkillSetup, 12, 8),

    sessionHead("kami-list", listKami, 13, 10),
    sessionHead("kami-buy", buyKami, 13, 9),
    sessionHead("tool-list", listTools, 13, 10),
    sessionHead("tool-buy", buyTool, 13, 9),
    sessionHead("equipment-list", listEquipment, 13, 10),
    sessionHead("equipment-buy", buyEquipment, 14, 10),
    sessionHead("ore-list", listOre, 11, 8),
    sessionHead("ore-buy", buyOre, 13, 10),

    sessionHead("tools", listOwnedTools, 15, 10),
    sessionHead("use-tool", useTool, 19, 12),

    languageHead("equipment-sync", syncEquipment, 12, 8),
    sessionHead("equipment-change", changeEquipment, 16, 12),
    sessionHead("equipment-level-info", quoteEquipmentLevel, 10, 9),
    sessionHead("equipment-level", raiseEquipmentLevel, 12, 9),

    sessionHead("report", reportBattle, 29, 10),
    sessionHead("report-army", reportRaid, 30, 10),

    languageHead("teleport", teleport, 15, 10),
    languageHead("enemy-army", describeEnemyArmy, 11, 7),
    languageHead("write-message", writeMessage, 14, 8),
    languageHead("read-message", readMessage, 11, 6),
};

} // namespace

const Route* findRoute(std::string_view path) {
    // The path must match exactly, and the first match wins, so a second entry with the same path
    // would never be reached.
    const Route* found = std::ranges::find(routes, path, &Route::path);
    // The pointer leads into the constant table, so it stays valid while the program runs and
    // nobody has to free it.
    return found == std::end(routes) ? nullptr : found;
}

} // namespace server
