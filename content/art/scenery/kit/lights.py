"""Lanterns, fires and what is strung between the eaves."""

from picture import GOLD, INK, NIGHT, ORANGE, RED, STONE, WOOD
from .buildings import DARK
from .pen import WHITE, at, box, flat, halo, inked, oval, poly, puff, rod, shadow, smooth, solid, stroke


def lantern(tone=RED):
    """Hangs from (0, 0)."""
    return (
        stroke("M0 0v6", INK, 1.2)
        + stroke("M0 22v7", GOLD.base, 2)
        + inked(box(-4, 4, 8, 19), GOLD.base, 1.2)
        + inked(oval(0, 13.5, 9, 7.5), tone.base, 1.5)
        + flat(oval(-1, 13, 4, 6), tone.light)
    )


def lamp_post():
    return shadow(9) + rod("M0 0v-62M-4-57h22M0-46l10-11", WOOD.base, 2.6) + at(15, -56, lantern())


def garland(start, end, sag=22, count=6, hung=None):
    """A cord between two points, hung with the given parts in turn, or with lanterns."""
    cord = smooth([start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + sag), end], steps=count + 1)
    hung = hung or (lantern(), lantern(ORANGE))
    return stroke(poly(cord, False), INK, 1.3) + "".join(
        at(x, y, hung[i % len(hung)], 0.8) for i, (x, y) in enumerate(cord[2:-1:2])
    )


def bunting(tone):
    return inked("M-8 0H8L0 19z", tone.base, 1.3)


def stone_lantern():
    return (
        shadow(16)
        + solid("M-12 1v-6l7-3v-16h10v16l7 3v6z", STONE, 3, line=1.6)
        + inked(box(-9, -42, 18, 15), STONE.base, 1.6)
        + flat(box(-4.5, -39, 9, 9), GOLD.light)
        + inked(box(-13, -28, 26, 5, 2), STONE.light, 1.6)
        + solid("M-19-44q12-2 19-12q7 10 19 12q-19 7-38 0z", STONE, 4, line=1.6)
        + inked(oval(0, -57, 3), STONE.light, 1.4)
    )


def flame():
    return inked(
        "M0 0c-16 0-15-15-8-23l3 6q-1-12 7-19q0 9 7 16l2-5c7 10 5 25-11 25z", ORANGE.base, 1.4, RED.shade
    ) + flat("M0-1c-9 0-8-9 0-19c8 10 9 19 0 19z", GOLD.light)


def smoke(rng, colour=WHITE):
    return "".join(
        flat(puff(rng, i * i * 1.5, -i * 15, 4 + i * 2.4, 3 + i * 2, 7), colour, 0.7 - i * 0.12)
        for i in range(5)
    )


def campfire():
    stones = "".join(
        inked(oval(x, y, 6, 4), STONE.base, 1.4) for x, y in ((-21, -2), (21, -2), (-14, 4), (14, 4), (0, 7))
    )
    body = (
        flat(oval(0, 0, 30, 11), DARK, 0.3)
        + rod("M-13 1L12-6M13 1L-12-6", WOOD.shade, 4)
        + at(0, -2, flame(), 0.85)
        + stones
    )
    spit = rod("M-29 2l5-54M29 2l-5-54M-31-47h62", WOOD.base, 2.4) + stroke("M-9-33L0-47l9 14", INK, 1.3)
    return body + spit + solid("M-12-34h24q3 16-12 16t-12-16z", NIGHT, 4, line=1.6)


def brazier():
    return (
        shadow(14)
        + rod("M-10 0L5-30M10 0L-5-30", WOOD.shade, 2.4)
        + at(0, -33, flame(), 0.75)
        + solid("M-14-36h28q-2 11-14 11t-14-11z", NIGHT, 3, line=1.6)
    )


def light_campfire(scene, x, y, scale=1):
    """A cooking fire with its light on the ground."""
    scene.paint(halo(x, y, 110 * scale, GOLD.light, 0.42, 0.16))
    scene.put(campfire(), (x, y, scale))
    scene.shine(at(x, y - 3 * scale, flame(), 0.5 * scale))


def light_brazier(scene, x, y):
    """A brazier whose fire stays bright after dark."""
    scene.put(brazier(), (x, y))
    scene.shine(halo(x, y - 42, 52, ORANGE.light), at(x, y - 35, flame(), 0.7))
