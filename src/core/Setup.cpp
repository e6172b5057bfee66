/*
 * Brings the game's global state up and takes it down again. initStatic() does its work once,
 * until removeGArray() frees the resources, empties the state and clears the flag. Both go through
 * emptyState(), which also runs the reset functions that other code registered.
 */
#include "core/Setup.h"

#include "core/Anchors.h"
#include "core/HostBridge.h"
#include "core/Pictures.h"
#include "core/Settings.h"
#include "core/Slots.h"
#include "core/Sound.h"
#include "core/Tables.h"
#include "core/ZvEnv.h"
#include "engine/Director.h"

namespace {

bool isSetUp = false;

/// Inside a function, because hooks sign up before main() and in no particular order.
std::vector<void (*)()>& resetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

void emptyState() {
    ZvFunc::initGString();
    ZvFunc::initGInt();
    ZvFunc::G_initFighterID();
    ZvFunc::G_initOreNum();
    shZvEvn.initData();
    for (const auto reset : resetHooks())
        reset();
}

} // namespace

// Nothing takes a hook off the list, so its function runs at set-up as well as at take-down and
// must suit both.
ResetHook::ResetHook(void (*reset)()) {
    resetHooks().push_back(reset);
}

namespace ZvFunc {

void initStatic() {
    if (isSetUp)
        return;
    isSetUp = true;

    initAnchors();
    // This must come before the host's facts are fetched, or it would wipe the slots they have
    // just filled.
    emptyState();
    getLanguageCodeFromSet();
    getChaNoFromMeta();
    getPhoneInfoFromMeta();
    getSerialNoFromMeta();
    initCsv();
    loadSheet(Sheet::shared);
}

void removeGArray() {
    ReleaseAllResZV();
    emptyState();

    nSceneNumNow = SceneNumber::none;
    G_nFmMode = PlayMode::campaign;
    G_lnTotalExp = G_lnExpOneBattle = G_S_lnMaxExp = 0;
    bMusic = bEff = true;
    setServerAddress({});
    releaseSettings();
    isSetUp = false;
}

void ReleaseAllResZV() {
    ReleaseCsv();
    engine::director().platform().audio.shutDown();
    releasePictures();
}

void endGame() {
    engine::director().end();
}

} // namespace ZvFunc
