// Fetching the army's equipment anew, as the equipment chooser does on opening and the shop after a purchase.
#pragma once

#include "ui/Panel.h"

/// The exchange, for the panel to send. It replaces both equipment lists and calls `onSynced`. If it fails,
/// the panel shows a message, calls `onFailed`, and closes with Tag::failed once the player has read it.
Request equipmentSync(Panel& panel, std::function<void()> onSynced, std::function<void()> onFailed = {});
