// The base of every panel that opens over another screen. It places its background picture, has the subclass
// build on it, unfolds, and in the end tells its owner how it closed and removes itself. The layer has no
// size and stays at its parent's origin, so everything in it is placed from the background's corners.
#pragma once

#include "core/Request.h"
#include "ui/HomeLink.h"
#include "ui/Widgets.h"

namespace Tag {
// How a panel closed.
inline constexpr int done = 8;      ///< saved or confirmed; for a battle, won
inline constexpr int closed = 9;    ///< cancelled; for a battle, lost or fled
inline constexpr int followUp = 88; ///< the owner has something to do next
inline constexpr int failed = -1;   ///< something that the panel needs could not be loaded

// The two buttons of a form.
inline constexpr int cancel = 9997;
inline constexpr int ok = 9998;
} // namespace Tag

/// Where a panel stands in the visible area, on each axis.
enum class Placement { leftOrTop, centre, rightOrBottom };

/// Where the centre of a picture stands that is placed so.
Point placedCentre(Size picture, Placement across, Placement down);

/// The touch priority of the panels that stand back behind the other modal layers.
inline constexpr int formPriority = 10;

class Panel : public Layer {
public:
    struct Style {
        std::string picture;
        int pictureDepth = 0;
        /// False for a picture that leaves the texture cache with the panel.
        bool keepsPicture = true;
        /// How far below the centre a centred panel stands, to leave room for the head bar.
        float drop = 0;
        /// With a priority the panel swallows every touch that reaches it.
        std::optional<int> touchPriority;
        bool takesKeys = true;
    };

    ~Panel() override;

    // For the owner, before it adds the panel. A panel is centred unless told otherwise.

    void setAlignX(Placement placement) { m_nAlignX = placement; }
    void setAlignY(Placement placement) { m_nAlignY = placement; }
    void setCallbackFunc(TagHandler handler) { m_onClose = std::move(handler); }

    /// Tells the owner, and removes the panel. A panel that has closed already does neither.
    void closeZv(int tag);
    bool hasClosed() const { return m_closed; }
    Sprite* getSpriteBackGround() const { return m_pSpriteBackGround; }
    /// The background's rectangle, where the panel stands once it has unfolded.
    Rect frame() const { return m_pSpriteBackGround->boundingBox(); }

protected:
    explicit Panel(Style style);

    /// Called once, on entry, when the background stands.
    virtual void build() = 0;
    /// Called when the panel has unfolded.
    virtual void actionFinished() {}
    /// Subclasses switch their menus, and call this.
    virtual void setMenuEnabled(bool enabled) { m_bMenuEnabled = enabled; }
    /// Closes with Tag::closed, unless the menus are off or a dialog is open.
    void backKeyPressed() override;

    /// For news that arrives after the panel has closed.
    void tellOwner(int tag) const;

    /// The home that the panel was opened in, also after the panel has closed.
    HomeLink& home() const;
    /// Sends the request, and has the home show its relogin dialog if the login has ended.
    void send(Request request);

    /// Points at an offset from the background's corners.
    Point leftTop(float dx, float dy) const { return frame().at(Anchor::topLeft) + Point{dx, dy}; }
    Point centreTop(float dx, float dy) const { return frame().at(Anchor::top) + Point{dx, dy}; }
    Point rightTop(float dx, float dy) const { return frame().at(Anchor::topRight) + Point{dx, dy}; }
    Point leftBottom(float dx, float dy) const { return frame().at(Anchor::bottomLeft) + Point{dx, dy}; }
    Point rightBottom(float dx, float dy) const { return frame().at(Anchor::bottomRight) + Point{dx, dy}; }

    bool m_bMenuEnabled = true;
    bool m_bDialogOpen = false;

private:
    void onEnter() final;

    Style m_style;
    Placement m_nAlignX = Placement::centre;
    Placement m_nAlignY = Placement::centre;
    TagHandler m_onClose;
    Sprite* m_pSpriteBackGround = nullptr;
    std::weak_ptr<Node> m_home;
    bool m_closed = false;
};
