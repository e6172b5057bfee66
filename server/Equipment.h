// The equipment that an army owns. An item is stored as its kind, level, experience and wearer; its bonuses
// follow from the world's table.
#pragma once

#include "server/Call.h"

namespace server {

/// Every kind of item, and every item of the sender's, as the client's lists read them.
std::string masterRowsText(const Call& call);
std::string ownedItemsText(const Call& call);

/// Adds experience to all that one of the sender's roles is wearing.
void addEquipmentExp(const Call& call, int roleId, int amount);

} // namespace server
