// What screens are built of. Each call takes a description, makes the node, adds it to its parent and returns
// it, so that a screen reads like its layout:
//
//     m_pTitle = addLabel(*this, {.text = Text::rankings, .size = 22, .color = Ink::yellow,
//                                 .anchor = Anchor::topLeft, .at = leftTop(15, -15), .depth = 3});
#pragma once

#include "core/Text.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"

using engine::Action, engine::AlignX, engine::AlignY, engine::ButtonPictures, engine::Color, engine::EditBox,
    engine::Label, engine::Layer, engine::make, engine::Menu, engine::MenuItem, engine::Node, engine::noTag,
    engine::Point, engine::Rect, engine::Size, engine::Sprite, engine::TagHandler;
namespace Anchor = engine::Anchor;

/// The colours that many screens write in.
namespace Ink {
using engine::black, engine::white;
inline constexpr Color yellow{255, 255, 102};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 153, 51};
inline constexpr Color grey{102, 102, 102};
} // namespace Ink

/// Words to show: a row of the text table, or a text as it stands.
struct Wording {
    Wording() = default;
    Wording(Text row);
    Wording(std::string words) : text(std::move(words)) {}
    Wording(const char* words) : text(words) {}

    std::string text;
};

/// The row, with a line break for each "^".
std::string withLineBreaks(Text row);

struct LabelDescription {
    Wording text;
    int size = 20;
    Color color = Ink::white;
    Point anchor = Anchor::centre;
    Point at;
    Size box; ///< a width makes the text wrap; a height of zero follows the text
    AlignX alignX = AlignX::centre;
    AlignY alignY = AlignY::top;
    int depth = 0;
    int tag = noTag;
    bool visible = true;
};

Label* addLabel(Node& parent, const LabelDescription& description);
void setText(Label& label, const Wording& words);
/// For texts of unknown length, such as the server's and other players'. Sets the text in `size`, or as much
/// smaller as it takes to fit the room, and ends it in "…" if the smallest readable size is still too large.
/// A width or height of zero is no limit.
void setTextToFit(Label& label, const Wording& words, int size, Size room);

struct SpriteDescription {
    std::string picture; ///< in the texture cache
    Point anchor = Anchor::centre;
    Point at;
    float scale = 1;
    int depth = 0;
    int tag = noTag;
};

Sprite* addSprite(Node& parent, const SpriteDescription& description);
/// For a name that came from outside: null, and no fault, if the cache has no such picture.
Sprite* addSpriteIfCached(Node& parent, const SpriteDescription& description);

/// "stem.png", "stemp.png" and "stemd.png", or with the joint "_", "stem.png", "stem_p.png" and "stem_d.png".
ButtonPictures buttonPictures(const std::string& stem, const std::string& joint = "");

namespace Buttons {
/// OK, cancel, close and their like.
inline const ButtonPictures standard{"btn6630p.png", "btn6630.png", "btn6630d.png"};
inline const ButtonPictures next = buttonPictures("btntonext");
inline const ButtonPictures previous = buttonPictures("btntopre");
} // namespace Buttons

struct CaptionDescription {
    Wording text;
    int size = 20;
    Color color = Ink::white;
    Point offset; ///< from the button's centre
    int tag = noTag;
};

struct ButtonDescription {
    ButtonPictures pictures = Buttons::standard;
    int tag = noTag;
    Point anchor = Anchor::centre;
    Point at;
    std::optional<CaptionDescription> caption;
    TagHandler onPress;
    float scale = 1;
    int depth = 0;
    bool enabled = true;
    bool visible = true;
};

/// One of a row of tabs, filters or sort keys, of which one is the chosen one. The chosen one shows a lit
/// picture of its own, whether it can be pressed again or not, so that it never looks switched off; a choice
/// that cannot be made now is grey, as any button is.
class ChoiceButton : public engine::MenuItemImage {
public:
    /// The pictures of a kind of choice: those of its plain button, and the lit one of the chosen.
    struct Pictures {
        ButtonPictures plain;
        std::string chosen;
    };

    ChoiceButton(Pictures pictures, TagHandler handler);

    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);

private:
    Pictures m_pictures;
    bool m_chosen = false;
};

namespace Choices {
inline const ChoiceButton::Pictures tab{buttonPictures("btn_4030"), "btn_4030s.png"};
inline const ChoiceButton::Pictures sortKey{buttonPictures("btn_empty5030"), "btn_empty5030s.png"};
inline const ChoiceButton::Pictures wideKey{{"btn7630p.png", "btn7630.png", "btn7630d.png"}, "btn7630s.png"};
inline const ChoiceButton::Pictures standard{Buttons::standard, "btn6630s.png"};
} // namespace Choices

/// A menu at its parent's origin, so that its buttons are placed in the parent's space.
Menu* addMenu(Node& parent, int depth);
MenuItem* addButton(Menu& menu, const ButtonDescription& description);
/// A choice that is not chosen yet; the description's pictures are passed over.
ChoiceButton* addChoice(Menu& menu, const ChoiceButton::Pictures& pictures,
                        const ButtonDescription& description);
/// Makes the menu's choice of that tag the chosen one, and every other choice of the menu not chosen.
void choose(const Menu& menu, int tag);
Label* addCaption(Node& button, const CaptionDescription& description);
/// The button's first label. It must have one.
Label& captionOf(const Node& button);
/// A row of sort keys from `at` rightwards, one for each caption, tagged from `firstTag` on. The captions
/// share one size, the largest up to `captionSize` in which each keeps clear of its key's rim; spaces around
/// their words are left out, since a centred caption needs none.
void addSortKeys(Menu& menu, Point at, int firstTag, const std::vector<Wording>& captions, int captionSize,
                 const TagHandler& onPress);

/// The delegate of a screen's input boxes. It logs what happens in them, and passes on changes of text.
class InputListener : public engine::EditBoxDelegate {
protected:
    virtual void onTextChanged() = 0;

private:
    void editingBegan(EditBox&) final;
    void editingEnded(EditBox&) final;
    void textChanged(EditBox&) final;
    void returnPressed(EditBox&) final;
};

struct EditBoxDescription {
    Size size;
    Point anchor = Anchor::left;
    Point at;
    std::string text;
    Wording placeholder;
    std::size_t maxLength = 0;
    EditBox::Mode mode = EditBox::Mode::singleLine;
    bool masked = false;
    InputListener* listener = nullptr;
    int depth = 0;
};

EditBox* addEditBox(Node& parent, const EditBoxDescription& description);

/// How far button `index` of a grid of equal buttons stands from the first, filling row by row.
Point gridOffset(const Node& button, int index, int columns, Size gap);

/// Widens the node from nothing, as panels open, and then calls `done`.
void unfold(Node& node, std::function<void()> done = {}, float seconds = 0.5f);
