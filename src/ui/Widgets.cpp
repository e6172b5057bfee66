/*
 * Turns descriptions into nodes on the screen. The builders of labels, sprites, buttons and edit
 * boxes set what is particular to their node, then leave anchor, position and depth to place(),
 * which gives the node to its parent. Both kinds of button pass through setUp(), which also adds
 * the caption. Texts that may be too long go through setTextToFit(), which shrinks first and cuts
 * last; the sort keys use it twice over to agree on one size.
 */
#include "ui/Widgets.h"

#include "core/StringUtil.h"
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int smallestReadableSize = 13;

// Works for any description with an anchor, a position and a depth. The parent takes over the
// node, so the returned pointer owns nothing and must not be used once the node is gone.
template <class T>
T* place(Node& parent, std::shared_ptr<T> node, const auto& description) {
    node->setAnchor(description.anchor);
    node->setPosition(description.at);
    return parent.addChild(std::move(node), description.depth);
}

// A negative limit counts as none, just as zero does, so a room worked out as less than nothing
// lets every text pass.
bool fits(const Label& label, Size room) {
    const Size size = label.textSize();
    return (room.width <= 0 || size.width <= room.width) && (room.height <= 0 || size.height <= room.height);
}

/// Keeps as much of the text's beginning as fits.
void elide(Label& label, const std::string& text, Size room) {
    const auto keep = [&](std::size_t characters) {
        label.setText(std::string(engine::utf8::prefix(text, characters)) + "…");
    };
    // Halves the span between a count taken to fit and one known not to; the caller has already
    // seen the whole text overflow. Of 10 characters where 6 fit, it tries 5, 7 and 6, then stops
    // at 6 and 7.
    std::size_t fitting = 0;
    for (std::size_t tooMany = engine::utf8::length(text); fitting + 1 < tooMany;) {
        const std::size_t middle = (fitting + tooMany) / 2;
        keep(middle);
        (fits(label, room) ? fitting : tooMany) = middle;
    }
    // The last trial may have been one that did not fit, so the best count is set again. If none
    // fits, the "…" stands alone.
    keep(fitting);
}

} // namespace

Wording::Wording(Text row) : text(ZvFunc::getDataEnv(row)) {}

std::string withLineBreaks(Text row) {
    return ZvFunc::replaceChar(ZvFunc::getDataEnv(row), '^', '\n');
}

Label* addLabel(Node& parent, const LabelDescription& description) {
    auto label = make<Label>("", ZvFunc::getFontName(), ZvFunc::getFontSizeZV(description.size));
    label->setBox(description.box);
    label->setText(description.text.text);
    label->setColor(description.color);
    label->setAlignX(description.alignX);
    label->setAlignY(description.alignY);
    label->setTag(description.tag);
    label->setVisible(description.visible);
    return place(parent, std::move(label), description);
}

void setText(Label& label, const Wording& words) {
    label.setText(words.text);
}

// The size is used as given, without the getFontSizeZV() that addLabel() applies. A size of 20
// goes down one by one to 13 before anything is cut; one that starts at 13 or less is cut straight
// away.
void setTextToFit(Label& label, const Wording& words, int size, Size room) {
    // No screen has room for more, and the trials below each lay the whole text out.
    constexpr std::size_t mostCharacters = 2000;
    const std::string text(engine::utf8::prefix(words.text, mostCharacters));
    label.setText(text);
    label.setFontSize(size);
    while (!fits(label, room) && size > smallestReadableSize)
        label.setFontSize(--size);
    if (!fits(label, room))
        elide(label, text, room);
}

Sprite* addSprite(Node& parent, const SpriteDescription& description) {
    auto sprite = make<Sprite>(description.picture);
    sprite->setScale(description.scale);
    sprite->setTag(description.tag);
    return place(parent, std::move(sprite), description);
}

// Looks the picture up before any node is made, so callers must be ready for null.
Sprite* addSpriteIfCached(Node& parent, const SpriteDescription& description) {
    return engine::director().textures().find(description.picture) ? addSprite(parent, description) : nullptr;
}

ButtonPictures buttonPictures(const std::string& stem, const std::string& joint) {
    return {stem + ".png", stem + joint + "p.png", stem + joint + "d.png"};
}

Menu* addMenu(Node& parent, int depth) {
    return parent.addChild(make<Menu>(), depth);
}

// The base is initialised before m_pictures, so it reads the plain pictures while they are still
// there to be moved.
ChoiceButton::ChoiceButton(Pictures pictures, TagHandler handler)
    : MenuItemImage(pictures.plain, std::move(handler)), m_pictures(std::move(pictures)) {}

void ChoiceButton::setChosen(bool chosen) {
    m_chosen = chosen;
    // A finger on the chosen one, where it can be pressed again, still sinks it.
    setPictures(chosen ? ButtonPictures{m_pictures.chosen, m_pictures.plain.pressed, m_pictures.chosen}
                       : m_pictures.plain);
}

namespace {

// Returns the button's own type, so addChoice() needs no cast.
template <class Button>
Button* setUp(Menu& menu, std::shared_ptr<Button> button, const ButtonDescription& description) {
    button->setTag(description.tag);
    button->setScale(description.scale);
    button->setEnabled(description.enabled);
    button->setVisible(description.visible);
    if (description.caption)
        addCaption(*button, *description.caption);
    return place(menu, std::move(button), description);
}

} // namespace

MenuItem* addButton(Menu& menu, const ButtonDescription& description) {
    return setUp(menu, make<engine::MenuItemImage>(description.pictures, description.onPress), description);
}

ChoiceButton* addChoice(Menu& menu, const ChoiceButton::Pictures& pictures,
                        const ButtonDescription& description) {
    return setUp(menu, make<ChoiceButton>(pictures, description.onPress), description);
}

// Plain buttons in the same menu are passed over. A tag that no choice has leaves them all
// unchosen.
void choose(const Menu& menu, int tag) {
    for (MenuItem* item : menu.items())
        if (auto* choice = dynamic_cast<ChoiceButton*>(item))
            choice->setChosen(choice->tag() == tag);
}

Label* addCaption(Node& button, const CaptionDescription& description) {
    return addLabel(button, {.text = description.text,
                             .size = description.size,
                             .color = description.color,
                             .at = button.size().at(Anchor::centre) + description.offset,
                             .tag = description.tag});
}

Label& captionOf(const Node& button) {
    for (const auto& child : button.children())
        if (auto* label = dynamic_cast<Label*>(child.get()))
            return *label;
    throw std::logic_error("the button has no caption");
}

namespace {

/// All in one size, the largest up to `size` in which each keeps clear of its button's rim.
void setCaptionsToFit(const std::vector<const MenuItem*>& buttons, const std::vector<Wording>& words,
                      int size) {
    constexpr float rim = 5;
    // Reads the shared size as it stands at the call, and returns the one the caption ended up
    // with.
    const auto fit = [&](std::size_t i) {
        const std::string bare(StringUtil::withoutSpacesAround(words.at(i).text));
        Label& caption = captionOf(*buttons[i]);
        setTextToFit(caption, bare, size, {buttons[i]->width() - 2 * rim, 0});
        return static_cast<int>(caption.fontSize());
    };
    // The first pass finds the size and the second applies it. If three captions would fit at 16,
    // 14 and 15, the first pass leaves them at 16, 14 and 14, and the second brings the first down
    // to 14 as well.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        size = std::min(size, fit(i));
    for (std::size_t i = 0; i < buttons.size(); ++i)
        fit(i);
}

} // namespace

void addSortKeys(Menu& menu, Point at, int firstTag, const std::vector<Wording>& captions, int captionSize,
                 const TagHandler& onPress) {
    constexpr float gap = 3;
    std::vector<const MenuItem*> keys;
    for (int i = 0; i < std::ssize(captions); ++i) {
        // The caption starts out empty, because captionOf() throws without a label; the words
        // follow once all the keys stand. Keys 50 wide starting at 10 stand at 10, 63 and 116.
        const MenuItem* key = addChoice(
            menu, Choices::sortKey,
            {.tag = firstTag + i, .anchor = Anchor::topLeft, .at = at, .caption = {{}}, .onPress = onPress});
        keys.push_back(key);
        at.x += key->width() + gap;
    }
    setCaptionsToFit(keys, captions, captionSize);
}

void InputListener::editingBegan(EditBox&) {
    engine::logInfo("begin");
}

void InputListener::editingEnded(EditBox&) {
    engine::logInfo("end");
}

void InputListener::textChanged(EditBox&) {
    engine::logInfo("change");
    onTextChanged();
}

void InputListener::returnPressed(EditBox&) {
    engine::logInfo("return");
}

// The listener goes in as a bare pointer, which does not keep it alive.
EditBox* addEditBox(Node& parent, const EditBoxDescription& description) {
    auto box = make<EditBox>(description.size, "inputbg.png", ZvFunc::getFontName());
    box->setText(description.text);
    box->setPlaceholder(description.placeholder.text);
    box->setMaxLength(description.maxLength);
    box->setMode(description.mode);
    box->setMasked(description.masked);
    box->setDelegate(description.listener);
    return place(parent, std::move(box), description);
}

// Rows go downwards, hence the minus. With 3 columns, buttons of 60 by 30 and a gap of 10 by 5,
// index 4 is in the second column of the second row, at 70, -35. The column count must not be
// zero.
Point gridOffset(const Node& button, int index, int columns, Size gap) {
    return {(index % columns) * (button.width() + gap.width),
            -(index / columns) * (button.height() + gap.height)};
}

// Sets the scale outright, so any scale the node had before is lost and it ends at 1. An empty
// `done` is left out of the sequence, since calling it would throw.
void unfold(Node& node, std::function<void()> done, float seconds) {
    node.setScale({0, 1});
    const Action widen = Action::scaleTo(seconds, {1, 1});
    node.runAction(done ? Action::sequence({widen, Action::call(std::move(done))}) : widen);
}
