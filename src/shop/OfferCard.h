// The face of one of a shop's offer buttons: name, picture, price and a short comment. A card is built once
// and refilled for every page.
#pragma once

#include "ui/Widgets.h"

class OfferCard {
public:
    /// A place on the card: a fraction of its size, and an offset from there.
    struct Spot {
        Point fraction;
        Point offset;
    };

    /// What differs between the shops. The defaults are the shrine's.
    struct Look {
        ButtonPictures pictures = buttonPictures("rolelongbtn");
        int nameSize = 22;
        Color nameColor = Ink::yellow;
        Spot name{Anchor::topLeft, {5, -5}}; ///< the fraction is also the name's anchor
        int priceSize = 17;
        float priceDrop = 18; ///< from the card's middle to the price's top
        int commentSize = 14;
        float pictureScale = 0.65f;
        Point pictureAnchor = Anchor::top;
        Spot picture{Anchor::centre, {0, 40}};
    };

    struct Face {
        std::string name;
        std::string picture; ///< left out if the shop's sheet lacks it
        std::string price;
        std::string comment;
        bool forSale = true;
    };

    /// The button and the look both belong to the shop that holds the card.
    OfferCard(MenuItem& button, const Look& look);

    /// Without a face the card is empty and cannot be pressed.
    void show(const std::optional<Face>& face);

private:
    Point place(Spot spot) const { return m_button.size().at(spot.fraction).truncated() + spot.offset; }

    MenuItem& m_button;
    const Look& m_look;
    Label* m_pName;
    Label* m_pPrice;
    Label* m_pComment;
};
