#include "model/Offer.h"

#include <array>
#include <string_view>

std::string Offer::getCommentS() const {
    // Chinese sentences end in their own full stop.
    constexpr std::array<std::string_view, 2> fullStops{".", "。"};
    std::size_t stop = std::string::npos;
    std::size_t stopLength = 0;
    for (const std::string_view fullStop : fullStops)
        if (const std::size_t at = m_strComment.find(fullStop); at < stop) {
            stop = at;
            stopLength = fullStop.size();
        }
    // A full stop at the very end closes the only sentence.
    const bool moreFollows = stop != std::string::npos && stop + stopLength < m_strComment.size();
    return moreFollows ? m_strComment.substr(0, stop) : m_strComment;
}
