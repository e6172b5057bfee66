/*
 * Lays out one offer button and refills it. The constructor adds three labels to the button once
 * and keeps pointers to them; show() changes their texts, but makes the picture anew each time.
 * The card holds references to the button and the look, so both must outlive it.
 */
#include "shop/OfferCard.h"

namespace {

constexpr int pictureTag = 9901, nameTag = 9902, priceTag = 9904, commentTag = 9905;
constexpr int labelDepth = 3;
constexpr float margin = 5;
constexpr Color priceColor{53, 225, 207};

} // namespace

OfferCard::OfferCard(MenuItem& button, const Look& look) : m_button(button), m_look(look) {
    m_pName = addLabel(button, {.color = look.nameColor,
                                .anchor = look.name.fraction,
                                .at = place(look.name),
                                .depth = labelDepth,
                                .tag = nameTag});
    // The price hangs below the card's middle by its top edge, so a longer drop leaves less room
    // for the comment.
    m_pPrice = addLabel(button, {.color = priceColor,
                                 .anchor = Anchor::top,
                                 .at = place({Anchor::centre, {0, -look.priceDrop}}),
                                 .depth = labelDepth,
                                 .tag = priceTag});
    m_pComment = addLabel(button, {.anchor = Anchor::bottomLeft,
                                   .at = {margin, margin},
                                   .box = {button.width() - 8, 0},
                                   .alignX = AlignX::left,
                                   .depth = labelDepth,
                                   .tag = commentTag});
}

void OfferCard::show(const std::optional<Face>& face) {
    m_button.setEnabled(face && face->forSale);
    // The old picture goes first, since the new one may not be added at all and the former offer's
    // would then stay.
    m_button.removeChildByTag(pictureTag);

    // An absent face becomes a default one, whose empty texts clear the labels.
    const Face shown = face.value_or(Face{});
    addSpriteIfCached(m_button, {.picture = shown.picture,
                                 .anchor = m_look.pictureAnchor,
                                 .at = place(m_look.picture),
                                 .scale = m_look.pictureScale,
                                 .depth = 2,
                                 .tag = pictureTag});
    // Both sides keep the margin: a button 200 wide leaves 190 for a line.
    const Size line{m_button.width() - 2 * margin, 30};
    setTextToFit(*m_pName, shown.name, m_look.nameSize, line);
    setTextToFit(*m_pPrice, shown.price, m_look.priceSize, line);
    // Measured after the price has been set, since its final box decides the height left: a bottom
    // edge at 45 leaves 40.
    const float commentRoom = m_pPrice->boundingBox().bottom() - margin;
    setTextToFit(*m_pComment, shown.comment, m_look.commentSize, {0, commentRoom});
}
