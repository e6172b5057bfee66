// The paths that the server answers, with the shape of each one's request and the function that handles it.
#pragma once

#include "server/Call.h"

namespace server {

/// What a request must prove before it reaches its handler.
enum class Proof { nothing, password, passwordAndSession };

struct Route {
    std::string_view path;
    Reply (*handler)(Call&);
    std::size_t fieldCount; ///< at least
    std::size_t languageField;
    std::size_t sessionField;
    Proof proof = Proof::passwordAndSession;
    /// The field with a password to be stored, which is hashed before the transaction begins; 0 for none.
    std::size_t newPasswordField = 0;
};

/// Every request but the version check begins with these.
namespace Head {
inline constexpr std::size_t email = 0;
inline constexpr std::size_t password = 1;
inline constexpr std::size_t armyName = 2;
} // namespace Head

/// Null for an unknown path.
const Route* findRoute(std::string_view path);

// Accounts.cpp
Reply checkVersion(Call& call);
Reply createArmy(Call& call);
Reply logIn(Call& call);
Reply syncArmy(Call& call);
Reply saveSettings(Call& call);
Reply saveProgress(Call& call);

// Map.cpp
Reply listScene(Call& call);
Reply pick(Call& call);
Reply signIn(Call& call);
Reply payTip(Call& call);
Reply raiseArmyLevel(Call& call);

// Information.cpp
Reply tell(Call& call);
Reply listRankings(Call& call);

// Teams.cpp
Reply listRoles(Call& call);
Reply saveTeam(Call& call);
Reply joinTeam(Call& call);
Reply deleteRole(Call& call);
Reply saveSkillSetup(Call& call);

// Shops.cpp
Reply listKami(Call& call);
Reply buyKami(Call& call);
Reply listTools(Call& call);
Reply buyTool(Call& call);
Reply listEquipment(Call& call);
Reply buyEquipment(Call& call);
Reply listOre(Call& call);
Reply buyOre(Call& call);

// Tools.cpp
Reply listOwnedTools(Call& call);
Reply useTool(Call& call);

// Equipment.cpp
Reply syncEquipment(Call& call);
Reply changeEquipment(Call& call);
Reply quoteEquipmentLevel(Call& call);
Reply raiseEquipmentLevel(Call& call);

// Reports.cpp
Reply reportBattle(Call& call);
Reply reportRaid(Call& call);

// Raids.cpp
Reply teleport(Call& call);
Reply describeEnemyArmy(Call& call);

// CampLog.cpp
Reply writeMessage(Call& call);
Reply readMessage(Call& call);

} // namespace server
