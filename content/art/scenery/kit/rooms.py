"""Walls, floors and furniture."""

from picture import BLOSSOM, BLUE, GOLD, INK, JADE, NIGHT, PAPER, PINE, RED, SKY, WOOD

from .buildings import BANNERS, DARK, pillars
from .pen import (
    at,
    box,
    clipped,
    flat,
    graded,
    inked,
    mirrored,
    mix,
    oval,
    poly,
    rod,
    shadow,
    solid,
    spread,
    stroke,
)
from .plants import pine, tree
from .props import jar, teapot
from .scene import BOTTOM, LEFT, RIGHT, TOP, WIDTH, band


def floorboards(scene, top, tone=WOOD):
    """Boards that run away towards a point high above the room."""

    def corner(x, y):
        return 360 + (x - 360) * (1 + (y - top) / 620), y

    rng = scene.rng
    for x in range(LEFT, RIGHT, 30):
        ends = [top, top + rng.uniform(30, 130), top + rng.uniform(160, 260), BOTTOM]
        for far, near in zip(ends, ends[1:]):
            board = poly([corner(x, far), corner(x + 30, far), corner(x + 30, near), corner(x, near)])
            scene.paint(inked(board, mix(tone.light, tone.base, rng.uniform(0.1, 0.5)), 1.1, tone.base))
    scene.paint(graded(band(top, top + 46), INK, INK, (0.3, 0)))


def timber_wall(scene, foot, beam, posts, wall=PAPER, timber=WOOD):
    """Plaster between posts, with panelling below and rafters above the beam."""
    scene.paint(
        graded(band(TOP, foot), wall.shade, wall.base),
        inked(box(LEFT - 5, foot - 34, WIDTH + 10, 34), WOOD.base),
    )
    scene.paint(
        *(inked(box(x, foot - 27, 34, 20, 2), WOOD.light, 1.2, WOOD.shade) for x in range(LEFT, RIGHT, 42))
    )
    scene.paint(flat(band(TOP, beam), DARK), flat(band(beam, beam + 22), INK, 0.15))
    scene.paint(
        *(inked(box(x, TOP - 5, 12, beam - TOP + 5), WOOD.shade, 1.5) for x in range(LEFT, RIGHT, 40))
    )
    scene.paint(
        at(0, foot + 3, pillars(posts, foot - beam, timber, 16)),
        solid(box(LEFT - 9, beam - 8, WIDTH + 18, 18), timber, 6),
    )


def moon_window(rng, radius=46):
    opening = oval(0, 0, radius)
    view = (
        flat(opening, SKY.light)
        + flat("M-70 60Q-40-50-14 6Q14-44 70 60z", mix(JADE.shade, SKY.light, 0.55))
        + flat(oval(0, 56, 90, 30), PINE.light)
        + at(30, 52, tree(rng, BLOSSOM), 0.7)
    )
    return clipped(opening, view) + rod(opening, WOOD.base, 5)


def scroll(rng, width=36, height=76):
    """A hanging painting."""
    w = width / 2
    painting = flat(
        f"M{4 - w} {height - 12}Q{-w / 3} 0 2 {height * 0.6}Q{w / 2} {height * 0.3} {w - 4} {height - 12}z",
        JADE.shade,
    ) + flat(oval(rng.uniform(0, w / 2), 19, 4), RED.base)
    return (
        stroke(f"M{-w / 2} 0L0-10L{w / 2} 0", INK, 1.1)
        + inked(box(-w, 0, width, height), BLUE.light, 1.5)
        + flat(box(4 - w, 8, width - 8, height - 18), PAPER.light)
        + painting
        + rod(f"M{-w - 3} 0H{w + 3}M{-w - 3} {height}H{w + 3}", WOOD.shade, 2, 1.1)
    )


def rug(width, depth, tone=RED):
    def border(inset):
        w, d = width / 2 - inset, depth / 2 - inset * 0.7
        return poly([(-w * 0.86, -d), (w * 0.86, -d), (w, d), (-w, d)])

    knots = "".join(f"M{x:.0f} -9l14 9-14 9-14-9z" for x in (-width * 0.28, width * 0.28))
    return (
        inked(border(0), tone.shade, 1.6)
        + inked(border(10), tone.base, 2, GOLD.base)
        + stroke(border(17), tone.light, 1)
        + inked(oval(0, 0, width * 0.15, depth * 0.2), tone.shade, 2, GOLD.base)
        + stroke(oval(0, 0, width * 0.07, depth * 0.09) + knots, GOLD.base, 1.5)
    )


def bonsai(rng):
    return (
        shadow(20)
        + pillars((-12, 12), 26, WOOD, 4)
        + inked(box(-18, -30, 36, 5), WOOD.light, 1.5)
        + at(0, -40, pine(rng), 0.48)
        + solid("M-15-42h30l-4 12h-22z", BLUE, 4, line=1.6)
    )


def folding_screen(rng):
    body = shadow(60, 8)
    for i, x in enumerate((-56, -28, 0, 28)):
        lean = 6 if i % 2 else -6
        leaf = f"M{x} {-3 - lean / 2}l28 {lean}v-92l-28 {-lean}z"
        body += inked(leaf, GOLD.base if i % 2 else GOLD.light, 2.5, DARK)
    return body + at(0, -14, tree(rng, BLOSSOM), 0.64)


def floor_lamp():
    return (
        shadow(12)
        + rod("M0-4v-46M-9 0l9-7 9 7", WOOD.shade, 2.6)
        + inked(box(-11, -78, 22, 30, 7), GOLD.light, 1.6)
        + flat(oval(0, -62, 5, 8), PAPER.light)
        + rod("M-8-79h16M-8-48h16", RED.shade, 2, 1.1)
    )


def desk():
    things = (
        inked("M-24-42h30l4 11h-36z", PAPER.light, 1.2)
        + stroke("M-19-38q8 5 12 0t11 3", RED.base, 1.2)
        + inked(box(15, -40, 12, 6, 2), NIGHT.base, 1.2)
        + at(-33, -35, teapot(BLUE), 0.8)
    )
    return (
        shadow(48, 8)
        + pillars((-38, 38), 26, WOOD, 6)
        + inked(box(-46, -28, 92, 6), WOOD.shade, 1.6)
        + inked("M-40-46h80l6 18h-92z", WOOD.light, 1.6)
        + things
    )


def cushion(tone=JADE):
    return solid(oval(0, -4, 19, 9), tone, 4, stroke(oval(0, -6, 9, 3.5), tone.shade, 1.2), 1.6)


def shelves(width=72, height=108):
    """Open shelves of scrolls, books and jars."""
    w, gap = width / 2, (height - 12) / 3
    scrolls = "".join(
        inked(oval(x, y, 4.6), PAPER.base, 1.2) + flat(oval(x, y, 1.5), RED.base)
        for y, inset in ((-5, 12), (-13, 17))
        for x in spread(inset - w, w - inset, 8 - inset // 4 + 1)
    )
    books = "".join(
        inked(box(7 - w + i * 7, -18 - i % 3 * 2, 7, 18 + i % 3 * 2), tone.base, 1.2)
        for i, tone in enumerate(BANNERS)
    )
    jars = at(-w / 2, 0, jar(BLUE), 0.7) + at(w / 3, 0, teapot())
    body = solid(box(-w, -height, width, height), WOOD, 3)
    for i, things in enumerate((jars, books + at(w - 17, 0, jar(JADE), 0.6), scrolls)):
        body += at(0, -8 - i * gap, inked(box(5 - w, 4 - gap, width - 10, gap - 4), DARK, 1.3) + things)
    return body + inked(box(-w - 3, -height - 5, width + 6, 7, 2), WOOD.light, 1.6)


def cabinet(crest):
    """A lacquered cupboard, 66 wide, with a crest on its doors."""
    leaves = mirrored(
        inked(box(1, -82, 27, 56), RED.base, 1.4)
        + inked(box(1, -22, 27, 12), RED.base, 1.4)
        + flat(oval(14, -16, 2), GOLD.base)
    )
    return (
        pillars((-27, 27), 8, WOOD)
        + solid(box(-33, -88, 66, 82), RED, 4)
        + leaves
        + inked(box(-37, -94, 74, 8, 2), RED.shade, 1.6)
        + inked(oval(0, -55, 15), GOLD.base, 1.5)
        + at(0, -55, crest)
    )


def bedding(width, tone):
    """A mattress with a pillow and a quilt, seen from the side and a little above."""
    w = width / 2
    quilt = f"M{34 - w} -34H{w - 8}q8 10 8 28v10H{30 - w}z"
    pattern = "".join(f"M{x} {y}l5 4-5 4-5-4z" for y in (-27, -11) for x in range(int(56 - w), int(w), 18))
    return (
        solid(f"M{8 - w} -32H{w - 8}L{w} -8v8H{-w}v-8z", PAPER, 4, line=1.6)
        + solid(box(8 - w, -35, 20, 26, 8), GOLD, 4, line=1.6)
        + solid(quilt, tone, 6, flat(pattern, tone.light) + flat(box(28 - w, -36, 15, 42), PAPER.light), 1.8)
    )
