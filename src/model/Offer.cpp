#include "model/Offer.h"

#include "core/StringUtil.h"

std::string Offer::getCommentS() const {
    const auto sentences = StringUtil::split(m_strComment, '.');
    return sentences.size() > 1 ? sentences.front() : m_strComment;
}
