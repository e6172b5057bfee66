// The text form of a record: its fields in order, joined by "_". A record names its fields once for reading
// and once for writing, and these two functions do the rest. A field is a number, a text or a row of numbers.
#pragma once

#include "core/StringUtil.h"

#include <array>
#include <span>

/// What stands between the items of a record, and between the records of a list.
inline constexpr char itemSeparator = '_';
inline constexpr char recordSeparator = '#';

template <class... Fields>
std::string joinItems(const Fields&... fields) {
    const auto text = []<class Field>(const Field& field) -> std::string {
        if constexpr (std::integral<Field>)
            return std::to_string(field);
        else if constexpr (std::convertible_to<Field, std::string>)
            return field;
        else
            return StringUtil::join(field, itemSeparator);
    };
    const std::array pieces{text(fields)...};
    std::string joined = StringUtil::join(pieces, itemSeparator);
    // Splitting drops an empty last piece, unless a separator follows it.
    if (pieces.back().empty())
        joined += itemSeparator;
    return joined;
}

/// Hands out the items of a record, one field after the other. An item that is no number reads as 0.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : m_items(StringUtil::split(text, itemSeparator)) {}

    /// Fills all the fields, or none if there are too few items left for them.
    template <class... Fields>
    bool read(Fields&&... fields) {
        if (m_items.size() - m_next < (width(fields) + ...))
            return false;
        (take(fields), ...);
        return true;
    }
    /// Fills the fields as far as there are items.
    template <class... Fields>
    void readOptional(Fields&... fields) {
        (read(fields), ...);
    }

private:
    static std::size_t width(int) { return 1; }
    static std::size_t width(const std::string&) { return 1; }
    static std::size_t width(std::span<int> row) { return row.size(); }

    void take(int& number) { number = StringUtil::toInt(m_items[m_next++]); }
    void take(std::string& text) { text = m_items[m_next++]; }
    void take(std::span<int> row) {
        for (int& number : row)
            take(number);
    }

    std::vector<std::string> m_items;
    std::size_t m_next = 0;
};

/// Returns 0, or -1 with nothing changed if the text has too few items. Further items are ignored.
template <class... Fields>
int readItems(std::string_view text, Fields&&... fields) {
    return ItemReader(text).read(fields...) ? 0 : -1;
}

/// The records of a list, up to the first for which `read` does not return 0.
template <class Record>
std::vector<Record> readRecords(std::string_view list, int (Record::*read)(std::string_view)) {
    std::vector<Record> records;
    for (const std::string& text : StringUtil::split(list, recordSeparator)) {
        Record record;
        if ((record.*read)(text) != 0)
            break;
        records.push_back(std::move(record));
    }
    return records;
}
