// The list exchange of the three shops whose offers the server sends a page at a time.
#pragma once

#include "core/Request.h"
#include "model/RecordText.h"

namespace Catalogue {

enum Field { total = 3, offers = 4 };
/// In a purchase reply: what was bought, for the status line.
inline constexpr int boughtField = 3;

Request request(std::string name, Text path, int page, bool forDiamonds);

/// The page's offers, up to the first that does not parse.
template <class Offer>
std::vector<Offer> readOffers(const ReplyLine& reply) {
    if (reply.number(total) < 1)
        return {};
    return readRecords(reply.text(offers), &Offer::readSaveDataFromString);
}

} // namespace Catalogue
