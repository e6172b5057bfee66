/*
 * Builds one panel with two pages, creation and login, and shows one of them at a time. The static
 * m_LoginRegFlag selects the page, and through isCreating also the checks and the request behind
 * the OK button. init builds from the back to the front: panel, menu with the two role pickers,
 * then the input boxes, whose captions are lined up with the pickers. setLoginReg101 comes last
 * because it fills and shows parts that all the earlier steps made.
 */
#include "account/ZvCreateArmy.h"

#include "core/Anchors.h"
#include "core/Pictures.h"
#include "core/Setup.h"
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "ui/Scenes.h"

#include <utility>

namespace {

constexpr int textSize = 20;
constexpr int titleLineLength = 100;
// Applies to the army's name and the home's name on the creation page, and to the name on the
// login page.
constexpr std::size_t longestName = 5;
constexpr std::size_t longestPassword = 50;
constexpr Size nameBox{150, 30};
/// Two lines, between the left margin and the OK button.
constexpr Size statusRoom{480, 48};

// The mode is static and outlives the scene, so without this a login page chosen earlier would
// still be chosen after a reset.
const ResetHook startsInCreation{[] { ZvCreateArmy::m_LoginRegFlag = ZvCreateArmy::Mode::creation; }};

// The point is the caption's right end, so captions of any length end at the same distance from
// what they describe.
void addCaptionAt(Node& page, Text caption, Point end) {
    addLabel(page, {.text = caption, .color = {0, 153, 204}, .anchor = Anchor::right, .at = end});
}

EditBox* addField(Node& page, Text caption, const EditBoxDescription& box) {
    // The caption ends 10 to the left of the box's own position.
    addCaptionAt(page, caption, box.at - Point{10, 0});
    return addEditBox(page, box);
}

} // namespace

std::shared_ptr<engine::Scene> ZvCreateArmy::scene() {
    return engine::Scene::of(make<ZvCreateArmy>());
}

void ZvCreateArmy::init() {
    ZvFunc::nSceneNumNow = SceneNumber::createArmy;
    // Must come before createMenu, because the role pickers draw their first portraits while they
    // are being built.
    ZvFunc::loadSheet(Sheet::faces);
    initBG();
    createMenu();
    createInputBox();
    setLoginReg101();
    enableKeys();
}

void ZvCreateArmy::initBG() {
    const Point centre = ZvFunc::getCenterDesion();
    addChild(make<Sprite>(ZvFunc::CreateImageFromFileByName("mg101.png")), 1)->setPosition(centre);
    // Parent of the labels, the menu and both pages, so their positions are relative to it.
    m_pPanel = addChild(make<Sprite>(ZvFunc::CreateImageFromFileByName("mg103.png")), 2);
    m_pPanel->setPosition(centre);

    // Taking 140 off the width leaves 70 on either side: a panel 800 wide gives lines of 660.
    m_pTitleLabel = addLabel(*m_pPanel, {.color = {0, 102, 204},
                                         .anchor = Anchor::topLeft,
                                         .at = fromTop(70, 60),
                                         .box = {m_pPanel->width() - 140, 0},
                                         .alignX = AlignX::left});
    // Uses the same width as the room to which showStatus fits its words.
    m_pStatusLabel = addLabel(*m_pPanel, {.color = Ink::red,
                                          .anchor = Anchor::topLeft,
                                          .at = fromTop(70, 330),
                                          .box = {statusRoom.width, 0},
                                          .alignX = AlignX::left});
}

void ZvCreateArmy::createMenu() {
    const float width = m_pPanel->width();
    const ButtonPictures sign{"lubiao100-60.png", "lubiao100-60p.png"};
    m_pMenu = addMenu(*m_pPanel, 0);
    // The caption has a tag but no text yet; setLoginReg101 writes it for the mode, as it does for
    // the mode button.
    m_pBtnOk = addButton(*m_pMenu, {.pictures = {"btn_10045.png", "btn_10045p.png"},
                                    .tag = okTag,
                                    .anchor = Anchor::bottom,
                                    .at = {width - 110, 135},
                                    .caption = {{.tag = 1011}},
                                    .onPress = guard(&ZvCreateArmy::okPressed)});
    m_pBtnMode = addButton(*m_pMenu, {.pictures = sign,
                                      .tag = modeTag,
                                      .anchor = Anchor::bottomLeft,
                                      .at = {10, 5},
                                      .caption = {{.size = textSize + 2, .tag = 1021}},
                                      .onPress = guard(&ZvCreateArmy::toggleMode)});
    addButton(*m_pMenu, {.pictures = sign,
                         .tag = backTag,
                         .anchor = Anchor::bottomRight,
                         .at = {width - 10, 5},
                         .caption = {{.text = Text::cancel, .size = textSize + 2, .tag = 1031}},
                         .onPress = guard(&ZvCreateArmy::backKeyPressed)});

    // Built in place, since a picker cannot be copied and its arrows hold its address. It also
    // needs the menu, which does not exist before createMenu.
    m_mainRole.emplace(*m_pMenu, RolePicker::Description{.rows = Text::leaderCandidateRows,
                                                         .names = Text::leaderCandidateNames,
                                                         .faceTag = mainRoleTag,
                                                         .nameTag = 9801,
                                                         .portraitTag = 9809,
                                                         .nameColor = {51, 255, 255},
                                                         .top = fromTop(width / 2, 130)});
    // Its face hangs 10 below the leader's, so the leader's picker must be built first.
    m_defRole.emplace(
        *m_pMenu, RolePicker::Description{.rows = Text::keeperCandidateRows,
                                          .names = Text::keeperCandidateNames,
                                          .faceTag = defRoleTag,
                                          .nameTag = 9901,
                                          .portraitTag = 9909,
                                          .nameColor = Ink::white,
                                          .top = m_mainRole->faceBox().at(Anchor::bottom) - Point{0, 10}});
}

void ZvCreateArmy::createInputBox() {
    const auto addNameField = [this](Node& page, Text caption, Text placeholder, Point at) {
        return addField(page, caption,
                        {.size = nameBox,
                         .at = at,
                         .placeholder = placeholder,
                         .maxLength = longestName,
                         .listener = this});
    };

    // Each page is a bare node, so hiding it hides its boxes and captions together.
    Node& creation = *(m_pCreatePage = m_pPanel->addChild(make<Node>()));
    m_pEditArmyName = addNameField(creation, Text::armyNameCaption, Text::namePlaceholder, fromTop(200, 100));
    m_pEditHomeName = addNameField(creation, Text::homeNameCaption, Text::namePlaceholder, fromTop(480, 100));
    // The captions take their height from the pickers' faces, which is why createMenu runs before
    // this.
    addCaptionAt(creation, Text::leaderCaption, {190, m_mainRole->faceBox().centre().y});
    addCaptionAt(creation, Text::keeperCaption, {190, m_defRole->faceBox().centre().y});

    Node& login = *(m_pLoginPage = m_pPanel->addChild(make<Node>()));
    m_pEditLoginName =
        addNameField(login, Text::armyNameCaption, Text::loginNamePlaceholder, fromTop(210, 177));
    addLabel(login, {.text = Text::loginNote,
                     .color = Ink::red,
                     .anchor = Anchor::left,
                     .at = fromTop(m_pPanel->width() / 2 + 77, 177)});
    m_pEditPassword = addField(login, Text::passwordCaption,
                               {.size = {260, 30},
                                .at = fromTop(210, 209),
                                .placeholder = Text::passwordPlaceholder,
                                .maxLength = longestPassword,
                                .mode = EditBox::Mode::email,
                                .masked = true,
                                .listener = this});
}

// Called by init and after each switch. It leaves the boxes' contents alone, so text typed on one
// page is still there when the player returns to it.
void ZvCreateArmy::setLoginReg101() {
    const bool creating = isCreating();
    const std::string& title = ZvFunc::getDataEnv(creating ? Text::createIntro : Text::loginIntro);
    m_pTitleLabel->setText(ZvFunc::addReturnChar(title, titleLineLength));
    setText(captionOf(*m_pBtnOk), creating ? Text::createButton : Text::loginButton);
    setText(captionOf(*m_pBtnMode), creating ? Text::switchToLogin : Text::switchToCreate);
    m_pCreatePage->setVisible(creating);
    // The pickers belong to the menu and not to the creation page, so they have to be hidden
    // separately.
    m_mainRole->setVisible(creating);
    m_defRole->setVisible(creating);
    m_pLoginPage->setVisible(!creating);
    // Clears an objection that was meant for the other page.
    showStatus({});
}

void ZvCreateArmy::toggleMode() {
    m_LoginRegFlag = isCreating() ? Mode::login : Mode::creation;
    setLoginReg101();
}

void ZvCreateArmy::setInputable(bool enabled) {
    // The menu holds OK, the mode switch, cancel and the pickers' arrows, so this one switch stops
    // them all. The back key does not pass through it and still leaves the scene.
    m_pMenu->setEnabled(enabled);
    for (EditBox* box : {m_pEditArmyName, m_pEditLoginName, m_pEditPassword})
        box->setEnabled(enabled);
}

void ZvCreateArmy::showStatus(const Wording& words) {
    // Goes through the fitting call each time because the words vary in length, the server's above
    // all. Empty words clear the line.
    setTextToFit(*m_pStatusLabel, words, textSize, statusRoom);
}

void ZvCreateArmy::backKeyPressed() {
    // Both the cancel button and the back key end here. The flag lets only the first call change
    // the scene, and nothing resets it because the scene is on its way out.
    if (std::exchange(m_bLeaving, true))
        return;
    m_pMenu->setEnabled(false);
    Scenes::show(Scenes::start);
}
