/*
 * Builds the whole panel once, in the constructor, and afterwards only shows it, hides it or
 * changes the line beside its title. The buttons are tagged in a run from the owner's first tag,
 * and a press is turned back into a choice before the owner hears of it. Cancelling goes to the
 * owner directly, with its tag as it is.
 */
#include "battle/ChoicePanel.h"

#include "core/Anchors.h"
#include "core/Pictures.h"

namespace {

constexpr int fontSize = 24;
constexpr int margin = 10;

} // namespace

ChoicePanel::ChoicePanel(Node& battle, const Description& description)
    : m_pPanel(battle.addChild(make<Sprite>(ZvFunc::addToSharedTextureCacheZV1(picture)), description.depth)),
      m_pMenu(addMenu(*m_pPanel, 8)) {
    m_pPanel->setPosition(ZvFunc::getCenterDesion());
    const auto addHeadline = [&](const Wording& words, Color ink, float left) {
        return addLabel(*m_pPanel, {.text = words,
                                    .size = fontSize,
                                    .color = ink,
                                    .anchor = Anchor::topLeft,
                                    .at = {left + margin, m_pPanel->height() - margin},
                                    .depth = 2});
    };
    const Label* title = addHeadline(description.title, {102, 204, 255}, 0);
    // Begins where the title ends, so the title must have its text by now.
    m_pInfo = addHeadline("", {255, 255, 0}, title->boundingBox().right());

    // With a first tag of 50, the third button has tag 52 and reports choice 2. Both values are
    // copied, as the description need not outlive the constructor.
    const auto choose = [firstTag = description.firstTag, onChoice = description.onChoice](int tag) {
        onChoice(tag - firstTag);
    };
    Point corner{13, m_pPanel->height() - 75};
    for (int choice = 0; choice < choiceCount; ++choice) {
        MenuItem* button = addButton(*m_pMenu, {.pictures = buttonPictures("rolelongbtn"),
                                                .tag = description.firstTag + choice,
                                                .anchor = Anchor::topLeft,
                                                .at = corner,
                                                .onPress = choose});
        // The five headings must be consecutive rows of the text table.
        addLabel(*button, {.text = description.firstHeading + choice,
                           .size = fontSize,
                           .color = {255, 153, 51},
                           .anchor = Anchor::bottom,
                           .at = button->size().at(Anchor::top) + Point{0, 6}});
        // Buttons 100 wide would have their left edges at 13, 116 and 219.
        corner.x += button->width() + 3;
        m_buttons[choice] = button;
    }
    addButton(*m_pMenu, {.pictures = buttonPictures("btn_10045"),
                         .tag = description.cancelTag,
                         .anchor = Anchor::bottomRight,
                         .at = {m_pPanel->width() - 20, 8},
                         .caption = {{.text = Text::close, .size = fontSize}},
                         .onPress = description.onCancel});
    setVisible(false);
}

// The menu is switched together with the picture, so that a hidden panel takes no presses.
void ChoicePanel::setVisible(bool visible) {
    m_pPanel->setVisible(visible);
    m_pMenu->setEnabled(visible);
    // To the front of its depth, which the last striker may share.
    m_pPanel->setDepth(m_pPanel->depth());
}

// The line may reach from its own left edge to the right margin: in a panel 600 wide, with the
// line at 150, that is 440.
void ChoicePanel::setInfo(const Wording& words) {
    setTextToFit(*m_pInfo, words, fontSize, {m_pPanel->width() - margin - m_pInfo->position().x, 0});
}
