// The texts that a tool offer and an equipment offer have in common.
#pragma once

#include <string>

struct Offer {
    std::string m_strName;
    std::string m_strImage; ///< a frame of the shop's sheet
    std::string m_strComment;

    const std::string& getName() const { return m_strName; }
    const std::string& getImage() const { return m_strImage; }
    /// The whole comment.
    const std::string& getCommentD() const { return m_strComment; }
    /// Its first sentence without the full stop (either language's), if more follows; otherwise the whole
    /// comment.
    std::string getCommentS() const;
};
