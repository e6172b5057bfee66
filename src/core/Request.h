// The one road to the server. A screen describes an exchange, and sendRequest() enciphers and posts its line,
// reads the reply, sends once more if asked to, and calls the handler of the outcome:
//
//     sendRequest({.name = "zv_sh_orelist",
//                  .path = Text::pathOreList,
//                  .line = RequestLine::languageHead().add(page, Slot::oreId).addDeviceTail(),
//                  .minFields = 4,
//                  .resend = true,
//                  .onSuccess = hold(&ZvOreShopV2::showOffers),
//                  .onFailed = hold([this] { showFailure(); }),
//                  .onRelogin = hold([this] { home().toRelogin(); })});
//
// Handlers wrapped in Node::hold() keep their screen alive until the exchange is over, and may leave out the
// reply. No request is ever cancelled. The lines hold passwords, so they are never logged.
#pragma once

#include "core/Slots.h"
#include "core/Text.h"

#include <concepts>
#include <functional>
#include <string_view>
#include <vector>

inline constexpr char fieldSeparator = '^';

namespace ResultCode {
inline constexpr int success = 0;
inline constexpr int relogin = 8055;    ///< the login is no longer valid
inline constexpr int none = -1;         ///< of a reply that has no code, or never came
inline constexpr int firstShown = 8000; ///< some screens show the server's text only from this code up
} // namespace ResultCode

/// The fields of a request, joined by "^".
class RequestLine {
public:
    /// Address, password, army name, channel, session, version.
    static RequestLine sessionHead();
    /// Address, password, army name, channel, version, language.
    static RequestLine languageHead();

    /// Adds a field for each integer or text, and for each Slot or TextSlot what it holds now.
    template <class... Fields>
    RequestLine& add(const Fields&... fields) {
        (addField(fields), ...);
        return *this;
    }
    /// Session, device serial, play mode, "e".
    RequestLine& addDeviceTail();

    const std::string& text() const { return m_text; }

private:
    void addField(std::string_view text);
    void addField(std::integral auto number) { addField(std::to_string(number)); }
    void addField(Slot slot) { addField(ZvFunc::getGInt(slot)); }
    void addField(TextSlot slot) { addField(ZvFunc::getGString(slot)); }

    std::string m_text;
    bool m_hasFields = false;
};

/// The fields of a reply, counted from 0. One that is not there reads as "" or 0.
class ReplyLine {
public:
    ReplyLine() = default;
    /// From the deciphered line. An empty last field does not count, unless the reply is one of the few whose
    /// last field may rightly be empty: then a closing "^" stands for that field.
    explicit ReplyLine(std::string_view line, bool emptyLastCounts = false);

    int size() const { return static_cast<int>(m_fields.size()); }
    const std::string& text(int field) const;
    int number(int field) const;
    std::int64_t number64(int field) const;

    /// True if field 0 is a number and a second field follows it.
    bool hasCode() const;
    /// Field 0, or ResultCode::none.
    int code() const;
    /// Field 1: what the server has to say to the player.
    const std::string& serverText() const { return text(1); }

private:
    std::vector<std::string> m_fields;
};

using ReplyHandler = std::function<void(const ReplyLine&)>;

/// One exchange. It ends in exactly one of the last four handlers, any of which may be left out.
struct Request {
    std::string name; ///< for the log
    Text path;
    RequestLine line;
    /// A success with fewer fields, the code and the server's text included, is a failure.
    int minFields = 2;
    /// The same for a reply whose need depends on what it says.
    std::function<bool(const ReplyLine&)> isComplete;
    /// Only for the few replies whose last field may rightly be empty, such as a list with nothing in it: a
    /// closing "^" then counts as that field. Every other reply drops an empty last field, as every split
    /// does, so that a reply which ends early is short however it ends.
    bool emptyLastCounts = false;
    /// Whether a first failure is answered by sending the line once more, which calls no handler.
    bool resend = false;

    /// Called just before the handler of the outcome, whichever that is: the place to hide a wait notice.
    std::function<void()> onFinished;
    ReplyHandler onSuccess;
    /// For a code other than 0. Without this handler a refusal is a failure, and is resent like one.
    ReplyHandler onRefused;
    /// For no answer, a short one or an unhandled refusal. It gets the last reply, which may have no fields.
    ReplyHandler onFailed;
    /// For ResultCode::relogin. Without this handler that code is a refusal like any other.
    std::function<void()> onRelogin;
};

void sendRequest(Request request);

/// One send and no judging, for a reply that has no result code. A failed exchange gives a reply without
/// fields.
void postLine(const std::string& name, Text path, const RequestLine& line, ReplyHandler onReply);
