// Building the global state and taking it down again. After the teardown everything is as it was at launch,
// so one process can run the game many times.
#pragma once

/// Has `reset` called at every set-up and teardown. Global state outside core defines one of these beside
/// itself, at namespace scope:
///
///     const ResetHook emptyLists{[] { G_aRoleData.clear(); }};
struct ResetHook {
    explicit ResetHook(void (*reset)());
};

namespace ZvFunc {

/// The version of the protocol and of the data.
constexpr int getVerNo() {
    return 201;
}

/// The one-time set-up: anchors, slots, saved table, language, device, text table and the shared sheet. It
/// runs at launch, or when an anchor or a table is first asked for. Later calls do nothing.
void initStatic();
/// The teardown. The director must still exist.
void removeGArray();
/// Drops the tables and the pictures, and shuts the audio down.
void ReleaseAllResZV();
/// Ends the program.
void endGame();

} // namespace ZvFunc
