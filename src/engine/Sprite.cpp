/*
 * Turns textures into picture entries on the draw list. A sprite takes its size from each texture
 * it is given and draws it in one piece, while a nine-patch is given a size and cuts the texture
 * into nine. A node can also be drawn outside the scene, into a bitmap that becomes a texture.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"

#include <array>

namespace engine {
namespace {

/// One axis of a nine-patch: where its three bands begin and end, in pixels and in points.
struct Bands {
    std::array<int, 4> pixels;
    std::array<float, 4> points;

    // Extent 32, density 2 and length 100 give caps of 10 pixels, or 5 points, and a middle of 12
    // pixels over 90 points. A length too short for both caps is halved between them.
    Bands(int start, int extent, float density, float length) {
        const int cap = extent / 3;
        const float capLength = std::min(cap / density, length / 2);
        pixels = {start, start + cap, start + extent - cap, start + extent};
        points = {0, capLength, length - capLength, length};
    }
};

} // namespace

Sprite::Sprite(Texture texture) {
    setAnchor(Anchor::centre);
    setTexture(std::move(texture));
}

Sprite::Sprite(const std::string& picture) : Sprite(director().textures().get(picture)) {}

void Sprite::setTexture(Texture texture) {
    m_texture = std::move(texture);
    setSize(m_texture.size());
}

void Sprite::draw(const Canvas& canvas) const {
    if (m_texture)
        canvas.add({{}, size()}, DrawPicture{m_texture.bitmap, m_texture.area, m_flipX, m_flipY});
}

NinePatch::NinePatch(const std::string& picture, Size size) : Sprite(picture) {
    // Must follow the base constructor, which has just set the texture's size.
    setSize(size);
}

void NinePatch::draw(const Canvas& canvas) const {
    if (!texture())
        return;
    const PixelRect area = texture().area;
    const Bands across(area.x, area.width, texture().density, width());
    const Bands down(area.y, area.height, texture().density, height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const PixelRect source{across.pixels[column], down.pixels[row],
                                   across.pixels[column + 1] - across.pixels[column],
                                   down.pixels[row + 1] - down.pixels[row]};
            // Bands count down from the top but boxes stand on their lower edge: at height 60, a
            // top band of 5 starts at 55.
            const Rect box{
                {across.points[column], height() - down.points[row + 1]},
                {across.points[column + 1] - across.points[column], down.points[row + 1] - down.points[row]}};
            canvas.add(box, DrawPicture{texture().bitmap, source});
        }
    }
}

Texture renderToTexture(const Node& node, Size size, float density) {
    DrawList list;
    node.visit({list});
    auto bitmap = director().platform().graphics.render(list, size, density);
    if (!bitmap)
        return {};
    const PixelRect whole{0, 0, bitmap->width(), bitmap->height()};
    return {.bitmap = std::move(bitmap), .area = whole, .density = density};
}

} // namespace engine
