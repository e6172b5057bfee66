// The nodes that have signed up for something, in the order in which they did. Any of them may sign on or
// off while the roster is being walked: one that has left is skipped, and a newcomer waits for the next walk.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Roster {
public:
    void add(T& member) {
        if (std::ranges::find(m_members, &member) == m_members.end())
            m_members.push_back(&member);
    }

    void remove(T& member) { std::ranges::replace(m_members, &member, static_cast<T*>(nullptr)); }

    void forEach(auto visit) {
        std::erase(m_members, nullptr);
        for (std::size_t i = 0, count = m_members.size(); i < count; ++i)
            if (m_members[i])
                visit(*m_members[i]);
    }

private:
    std::vector<T*> m_members;
};

} // namespace engine
