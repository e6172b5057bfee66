// Nodes that show a picture. A sprite is as large as its texture. A nine-patch stretches the middle third
// of its texture to any size and keeps the corners as they are.
#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
public:
    /// Anchored at its centre.
    explicit Sprite(Texture texture = {});
    /// The picture comes from the texture cache; one that is not there is a fault and draws nothing.
    explicit Sprite(const std::string& picture);

    const Texture& texture() const { return m_texture; }
    void setTexture(Texture texture);

    /// Flips mirror the picture only: children stay as they are.
    bool isFlippedX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlippedY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }

protected:
    void draw(const Canvas& canvas) const override;

private:
    Texture m_texture;
    bool m_flipX = false;
    bool m_flipY = false;
};

class NinePatch : public Sprite {
public:
    NinePatch(const std::string& picture, Size size);

protected:
    void draw(const Canvas& canvas) const override;
};

/// Draws a node that has no parent, as it stands, into a new texture of the given size.
Texture renderToTexture(const Node& node, Size size, float density);

} // namespace engine
