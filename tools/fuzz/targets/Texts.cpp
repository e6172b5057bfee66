// The formatter, the text helpers, and laying a text out in a label.
#include "core/Tables.h"
#include "core/TextUtil.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"
#include "fuzz/Harness.h"
#include "ui/Widgets.h"

using namespace ZvFunc;

namespace fuzz {

std::vector<std::string> examples() {
    return {"%d of %-5s, %+08.2f%% %lld", "五面旗，“军”。 Five^Banners#a\nb", "ann@example.org"};
}

void run(std::string_view input) {
    // The last byte serves as a number from -128 to 127, so 0xFF gives -1, and the fuzzer can
    // steer it.
    const int number = input.empty() ? 0 : static_cast<signed char>(input.back());
    placeholders(input);
    // The arguments are fixed while the format is not, so their number and types often disagree
    // with its placeholders.
    formatList(input, {INT64_MIN, input, -1e308, number});
    formatList(input, {input, number});
    formatList(input, {0.5, INT64_MAX});

    const int length = GetLenUnicode(input);
    // Five characters split into 2 and 3; INT32_MAX asks for all that remain.
    expect(substrUnicode(input, 0, length / 2) + substrUnicode(input, length / 2, INT32_MAX) == input,
           "the halves make the whole");
    substrUnicode(input, number, number);
    addReturnChar(input, number);
    replaceDeli(input, ' ');
    isEmail(input);
    isCanInput3(input);

    // takeFirst() shortens rest at each step, which is what ends the inner loop.
    for (const engine::TextLine& line : engine::layOutText(input, getFontName(), 20, number))
        for (std::string_view rest = line.text; !rest.empty();)
            expect(!engine::utf8::isControl(engine::utf8::takeFirst(rest).code), "a line can be drawn");
    const auto parent = make<Node>();
    setTextToFit(*addLabel(*parent, {.box = {200, 0}}), std::string(input), 24, {200, 60});
}

} // namespace fuzz
