// Playing a stage of the story, and saving the progress. A step for an empty slot is skipped, but a figure
// that cannot be made stops the stage, which then plays again on the next run.
#include "core/Anchors.h"
#include "core/CsvUtil.h"
#include "core/Format.h"
#include "core/Tables.h"
#include "core/ZvEnv.h"
#include "home/ZvMyHome.h"
#include "model/Lists.h"
#include "model/PlayerV2.h"

using Step = ZvScript::Step;

// The play mode picks the table and m_nPassNum the stage in it. The step number stays at -1 when
// the stage has no rows, and becomes 0, the first row, only when there is something to play.
void ZvMyHome::readStageInfo() {
    clearScriptArrayStage();
    const Table table = ZvFunc::G_nFmMode == PlayMode::watch ? Table::watchStages : Table::campaignStages;
    m_aScript = ZvScript::readStage(ZvFunc::getTable(table), m_nPassNum);
    ZvFunc::getCsv()->releaseFile(ZvFunc::getEnvFileName(table));
    if (!m_aScript.empty())
        m_nScriptStep = 0;
}

void ZvMyHome::clearScriptArrayStage() {
    m_aScript.clear();
    m_nScriptStep = -1;
}

// Runs the one step that m_nScriptStep points to. The handlers go on by calling nextScriptStep, so
// a row of steps runs as nested calls until a talk waits for its bubble to end. With
// creationsOnly, any other step is left unplayed and the number stays on it, so that a later call
// with Steps::any takes it up. For create, create, talk the sync makes both figures and stops at
// number 2, the talk.
void ZvMyHome::execScript(Steps steps) {
    const ZvScript* step = recordAt(m_aScript, m_nScriptStep);
    if (!step || (steps == Steps::creationsOnly && step->m_nStepType != Step::create))
        return;
    switch (step->m_nStepType) {
    case Step::create: createRoleByScript(*step); break;
    case Step::talk: createTalk(*step); break;
    case Step::turn: turnDirection(*step); break;
    case Step::skip: nextScriptStep(); break;
    case Step::nextStage: plusStageNo(); break;
    case Step::hide: hideRole(*step); break;
    }
}

void ZvMyHome::nextScriptStep(Steps steps) {
    ++m_nScriptStep;
    execScript(steps);
}

// Without a figure the number is not moved on, which is what stops the stage here.
void ZvMyHome::createRoleByScript(const ZvScript& step) {
    PlayerV2* figure = createRole(step.m_nRoleSlot, step.m_nRoleCode);
    if (!figure)
        return;
    figure->setPosition(ZvFunc::leftTopDesion() + Point{step.m_nPosX, step.m_nPosY});
    figure->setDirection(facingOf(step.m_nDirection));
    nextScriptStep(Steps::creationsOnly);
}

void ZvMyHome::createTalk(const ZvScript& step) {
    talk(roleAt(step.m_nRoleSlot), step.m_strMsg, After::scriptTalk);
}

void ZvMyHome::turnDirection(const ZvScript& step) {
    if (PlayerV2* figure = roleAt(step.m_nRoleSlot))
        figure->setDirection(facingOf(step.m_nDirection));
    nextScriptStep();
}

void ZvMyHome::hideRole(const ZvScript& step) {
    if (PlayerV2* figure = roleAt(step.m_nRoleSlot))
        figure->setVisible(false);
    nextScriptStep();
}

// The new number is saved locally before the request goes out, and the script goes on without
// waiting for the reply. The number is read back after the increase, so leaving stage 4 sends a
// text that ends in _5.
void ZvMyHome::plusStageNo() {
    shZvEvn.plusValueByKey(EnvKey::stage, 1);
    shZvEvn.saveEnvData();
    getHttpSaveData(0, ZvFunc::format("%d_%d", static_cast<int>(Step::nextStage),
                                      shZvEvn.getIntegerForKey(EnvKey::stage)));
    nextScriptStep();
}

// Success and failure both lead to resumeMenus, so a lost request does not hold up the menus.
void ZvMyHome::getHttpSaveData(int value, const std::string& item) {
    // If the progress is lost, the worst that happens is that the stage plays again.
    exchange({.name = "zv_sh_savedata",
              .path = Text::pathProgress,
              .line = RequestLine::languageHead().add(value, item).addDeviceTail(),
              .onSuccess = hold(&ZvMyHome::resumeMenus),
              .onFailed = hold(&ZvMyHome::resumeMenus)},
             std::nullopt);
}
