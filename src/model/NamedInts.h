// The numbers of a record, addressed by an enum: `item[EquKey::level]`. The enum counts from 0 and ends
// with `count`. IntsBy is the bare row of numbers; NamedInts adds access by the names that the server uses.
#pragma once

#include "core/TextUtil.h"
#include "model/Saturate.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

/// Every value of such an enum, in order: `for (Ability ability : allOf<Ability>)`.
template <class Key>
inline constexpr auto allOf = [] {
    std::array<Key, static_cast<std::size_t>(Key::count)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = static_cast<Key>(i);
    return keys;
}();

/// True if `number` is that of one of the enum's values.
template <class Key>
constexpr bool isKey(int number) {
    return number >= 0 && number < static_cast<int>(Key::count);
}

template <class Key>
struct IntsBy {
    std::array<int, static_cast<std::size_t>(Key::count)> numbers{};

    int& operator[](Key key) { return numbers[static_cast<std::size_t>(key)]; }
    int operator[](Key key) const { return numbers[static_cast<std::size_t>(key)]; }
    bool operator==(const IntsBy&) const = default;

    /// 0 if there is no such number.
    int getValueByIndex(int index) const { return isKey<Key>(index) ? numbers[index] : 0; }
    /// Returns the new value; 0, and nothing changes, if there is no such number.
    int plusValueByNo(int index, int amount) { return isKey<Key>(index) ? addTo(numbers[index], amount) : 0; }
};

/// Needs a function `keyNames(Key)` beside the enum. Names match in any letter case. An unknown name reads
/// as 0, and writing to it changes nothing and returns 0.
template <class Key>
struct NamedInts : IntsBy<Key> {
    static int getIndexByName(std::string_view name) { return ZvFunc::findName(keyNames(Key{}), name); }

    int getValueByName(std::string_view name) const { return this->getValueByIndex(getIndexByName(name)); }
    int setValueByName(std::string_view name, int value) {
        const int index = getIndexByName(name);
        return index < 0 ? 0 : this->numbers[index] = value;
    }
    int plusValueByName(std::string_view name, int amount) {
        return this->plusValueByNo(getIndexByName(name), amount);
    }
};
