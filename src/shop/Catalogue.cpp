/*
 * Builds the request for one page of offers and tells when its reply is complete.
 */
#include "shop/Catalogue.h"

#include "model/Army.h"

Request Catalogue::request(std::string name, Text path, int page, bool forDiamonds) {
    return {.name = std::move(name),
            .path = path,
            .line = RequestLine::sessionHead().add(page, forDiamonds ? 1 : 0, ZvFunc::getTotalExpFromKey(),
                                                   ZvFunc::getMaxDiffExpFromKey(), Slot::languageCode,
                                                   TextSlot::deviceSerial, ZvFunc::G_nFmMode),
            .minFields = total + 1,
            .isComplete = [](const ReplyLine& reply) {
                // A catalogue without offers may leave out the offers field. With a total of 1 or
                // more, the reply needs at least five fields.
                return reply.number(total) < 1 || reply.size() > offers;
            }};
}
