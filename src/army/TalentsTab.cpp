/*
 * Lays out the talents as rows of caption and value, going down the tab, and ends with a row for
 * their sum. One running position, `at`, serves all of it: each caption is put there, and adding
 * the value then moves it on to the next row. The total's caption is made first because its size
 * sets the grid.
 */
#include "army/TalentsTab.h"

#include "core/Tables.h"
#include "model/PlayerV2.h"

namespace {

constexpr int fontSize = 18;
constexpr int totalTag = 395;

struct Talent {
    int index;
    Color color;
};

/// From the top, which is the order of the attributes and not that of the record.
constexpr Talent talents[] = {{0, {234, 232, 26}},  {1, {242, 255, 143}}, {4, {115, 174, 239}},
                              {5, {153, 255, 255}}, {2, {241, 172, 235}}, {3, {240, 214, 238}}};

} // namespace

void TalentsTab::createTianFu() {
    Label* totalCaption =
        addLabel(*this, {.text = Text::talentTotal, .size = fontSize, .anchor = Anchor::topLeft});
    // The width of this caption is the caption column of every row, and its height the row height.
    const Point cell = totalCaption->size().at(Anchor::topRight).truncated();
    Point at = halfTop(15, -62);
    const auto addValue = [&](const std::string& text, Color color, int tag) {
        Label* value = addLabel(
            *this, {.color = color, .anchor = Anchor::topLeft, .at = at + Point{cell.x + 4, 0}, .tag = tag});
        // The room runs from the value's left edge to 10 points short of the panel's right edge,
        // so the label has to be in place before it is measured.
        setTextToFit(*value, text, fontSize, {m_panel.frame().right() - 10 - value->position().x, 0});
        at.y -= cell.y + 10;
    };

    int total = 0;
    for (const auto& [index, color] : talents) {
        const Text caption = Text::talentFirst + index;
        addLabel(*this,
                 {.text = caption, .size = fontSize, .color = color, .anchor = Anchor::topLeft, .at = at});
        addValue(ZvFunc::getStarString(role().talent(index)), color, static_cast<int>(caption));
        addTo(total, role().talent(index));
    }
    // After the six talents `at` stands at the seventh row.
    totalCaption->setPosition(at);
    addValue(std::to_string(total), Ink::white, totalTag);
}
