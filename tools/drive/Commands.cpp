/*
 * Turns one line of text into calls on the Driver, and their outcome into one line of JSON.
 * answer() starts the reply, carryOut() finds the command in a table and runs it, and a command
 * may add a field of its own. A misused or unknown command becomes an error text in the same
 * reply. The help text is built from the same table.
 */
#include "drive/Commands.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// Thrown by a command whose arguments do not fit it.
struct Misused {};

/// What a command is carried out with.
struct Call {
    Driver& driver;
    std::string rest; ///< the line after the command's name and one space
    Json& answer;

    /// The rest of the line, which has to be exactly so many numbers.
    template <class Number, std::size_t count>
    std::array<Number, count> numbers() const {
        std::istringstream in(rest);
        std::array<Number, count> values{};
        for (Number& value : values)
            in >> value;
        // Too few numbers, unreadable ones and leftovers all fail. As one int, "3" passes, but
        // "1.5" reads as 1 and leaves ".5", so it throws.
        if (std::string more; !in || in >> more)
            throw Misused{};
        return values;
    }
    /// For a command without arguments.
    Driver& bare() const {
        // With a count of 0 nothing is read and just the check for leftovers remains, so "back
        // now" is refused.
        numbers<int, 0>();
        return driver;
    }
};

/// A float as a double would bring seventeen digits of noise with it.
double rounded(float points) {
    // 0.1f widened to a double is 0.100000001490116. Times 1000 and rounded it is 100, which gives
    // 0.1 again.
    return std::round(points * 1000.0) / 1000;
}

Json toJson(const NodeInfo& node) {
    const auto [origin, size] = node.box;
    Json json{{"id", node.id},
              {"parent", node.parent},
              {"class", node.className},
              {"kind", nameOf(node.kind)},
              {"tag", node.tag},
              {"box", {rounded(origin.x), rounded(origin.y), rounded(size.width), rounded(size.height)}}};
    // The optional keys are left out where they do not apply, so a missing "text" differs from an
    // empty one.
    if (node.picture)
        json["picture"] = *node.picture;
    if (node.text)
        json["text"] = *node.text;
    if (node.enabled)
        json["enabled"] = *node.enabled;
    return json;
}

void tick(const Call& call) {
    const auto [frames] = call.numbers<int, 1>();
    // Zero is accepted and runs no frame.
    if (frames < 0)
        throw Misused{};
    call.driver.tick(frames);
}

void tap(const Call& call) {
    const auto [x, y] = call.numbers<float, 2>();
    call.driver.tap({x, y});
}

void drag(const Call& call) {
    const auto [x0, y0, x1, y1] = call.numbers<float, 4>();
    call.driver.drag({x0, y0}, {x1, y1});
}

void nodes(const Call& call) {
    Json list = Json::array();
    for (const NodeInfo& node : call.bare().nodes())
        list.push_back(toJson(node));
    call.answer["nodes"] = std::move(list);
}

void shot(const Call& call) {
    // The whole rest is the file name, so it may contain spaces.
    if (call.rest.empty())
        throw Misused{};
    call.driver.shot(call.rest);
}

// The first word of usage is also the name that carryOut() looks for. The full usage appears in
// the help and in the error for wrong arguments.
struct Command {
    std::string_view usage;
    std::string_view effect;
    void (*run)(const Call&);
};

constexpr Command commands[] = {
    {"tick N", "runs N frames", tick},
    {"wait", "runs one frame, then more until no request is out",
     [](const Call& call) { call.bare().wait(); }},
    {"tap X Y", "a touch down and up at that point of the scene; then one frame", tap},
    {"drag X0 Y0 X1 Y1", "a touch that moves; then one frame", drag},
    {"type TEXT", "replaces the text of the input box that was last tapped",
     [](const Call& call) { call.driver.type(call.rest); }},
    {"back", "the back key; then one frame", [](const Call& call) { call.bare().back(); }},
    {"background", "goes into the background; then one frame",
     [](const Call& call) { call.bare().background(); }},
    {"foreground", "comes back; then one frame", [](const Call& call) { call.bare().foreground(); }},
    {"nodes", "lists every visible node", nodes},
    {"shot FILE", "draws the scene into a PNG file", shot},
};

void carryOut(Driver& driver, std::string_view line, Json& answer) {
    // Lines that end in CR LF would otherwise carry the CR into the last argument.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::string_view name = line.substr(0, line.find(' '));
    // Drops the name and one space: "tap 10 20" leaves "10 20". A bare "back" has 4 characters, so
    // the minimum keeps it from dropping 5. Further spaces stay, which matters to "type".
    line.remove_prefix(std::min(name.size() + 1, line.size()));
    for (const Command& command : commands) {
        if (name != command.usage.substr(0, command.usage.find(' ')))
            continue;
        try {
            return command.run({driver, std::string(line), answer});
        } catch (const Misused&) {
            throw std::runtime_error("expected: " + std::string(command.usage));
        }
    }
    // An empty line ends here too, with an empty name.
    throw std::runtime_error("unknown command: " + std::string(name));
}

} // namespace

std::string answer(Driver& driver, std::string_view line) {
    Json json{{"ok", true}};
    try {
        carryOut(driver, line, json);
    } catch (const std::runtime_error& error) {
        json["ok"] = false;
        json["error"] = error.what();
    }
    // These are read after a failed command as well. Taking the events empties their list, so each
    // is reported once.
    json["ended"] = driver.hasEnded();
    json["faults"] = engine::takeFaults();
    json["events"] = driver.takeEvents();
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, because the
    // default handler would throw, and here that would be outside the try block.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string describeCommands() {
    // Has to be no less than the longest usage, or the unsigned difference wraps round to a huge
    // padding. "drag X0 Y0 X1 Y1" has 16 characters and gets 4 spaces.
    constexpr std::size_t usageWidth = 20;
    std::string text = "Commands, one a line on standard input, each answered with one line of JSON:";
    for (const Command& command : commands)
        text.append("\n  ")
            .append(command.usage)
            .append(usageWidth - command.usage.size(), ' ')
            .append(command.effect);
    return text;
}

} // namespace drive
