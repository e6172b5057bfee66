// One request while it is being answered: its fields, the sender's army, and what a handler works with. A
// handler returns a Reply or throws a Refusal, which undoes whatever it had done. Changes to `army` are saved
// for it.
#pragma once

#include "core/Format.h"
#include "core/Request.h"
#include "model/RecordText.h"
#include "server/Roles.h"

#include <limits>

namespace server {

struct Refusal {
    int code = 0;
    std::string text;
};

/// Joins texts and numbers into a line.
template <class... Items>
std::string joinFields(const Items&... items) {
    const auto write = []<class Item>(const Item& item) {
        if constexpr (std::integral<Item>)
            return std::to_string(item);
        else
            return std::string(item);
    };
    return StringUtil::join(std::array{write(items)...}, fieldSeparator);
}

/// A whole reply line.
using Reply = std::string;

/// The code of success, a text for the player, and the fields from 2 on. A closing field follows them,
/// because the client drops an empty last field, and in places asks for one more than it reads.
template <class... Fields>
Reply successSaying(const std::string& text, const Fields&... fields) {
    return joinFields(ResultCode::success, text, fields..., "e");
}
template <class... Fields>
Reply success(const Fields&... fields) {
    return successSaying("", fields...);
}

/// Page 1, 2, ... of a list. A page that the list does not reach is empty.
template <class Item>
std::span<const Item> pageOf(const std::vector<Item>& list, int page, std::size_t perPage) {
    const std::size_t first = page < 1 ? list.size() : std::min(list.size(), (page - 1) * perPage);
    return std::span(list).subspan(first, std::min(perPage, list.size() - first));
}

struct Call {
    const World& world;
    Database& db;
    std::vector<std::string> fields;
    Tongue tongue = Tongue::english;
    std::int64_t now = 0;
    Growth::Random random;
    Army army;
    std::string session;
    std::string newPasswordHash; ///< of the password that the request asks for; empty if that is not valid

    /// Fields count from 0. These refuse a field that is missing, no number, or out of range.
    const std::string& text(std::size_t field) const;
    int number(std::size_t field, int least = std::numeric_limits<int>::min(),
               int most = std::numeric_limits<int>::max()) const;
    int quantity(std::size_t field, int most) const;
    /// The team of the play mode in that field.
    Team team(std::size_t modeField) const;

    /// One of the sender's roles, or a refusal.
    ZvRoleData role(int id) const;
    void save(const ZvRoleData& role) const { saveRole(db, army.id, role); }

    void payCoins(std::int64_t amount);
    void payGems(std::int64_t amount);

    std::string today() const;
    /// Day and minute, short enough for a line of the log.
    static std::string timeText(std::int64_t time);

    const std::string& in(const Words& words) const { return words.in(tongue); }
    template <class... Args>
    std::string format(const Words& pattern, const Args&... arguments) const {
        return ZvFunc::formatList(std::string_view(in(pattern)), {FormatArgument(arguments)...});
    }
    template <class... Args>
    std::string say(Say name, const Args&... arguments) const {
        return format(world.texts.at(name), arguments...);
    }

    template <class... Args>
    [[noreturn]] void refuse(Say why, const Args&... arguments) const {
        throw Refusal{refusedCode, say(why, arguments...)};
    }
    void require(bool condition, Say otherwise = Say::badRequest) const {
        if (!condition)
            refuse(otherwise);
    }

private:
    /// High enough for every screen that can show the server's text to show it.
    static constexpr int refusedCode = ResultCode::firstShown + 1;
};

/// The local date, as yyyy-mm-dd.
std::string dateText(std::int64_t time);

} // namespace server
