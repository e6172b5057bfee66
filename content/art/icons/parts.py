"""Materials and small parts that many icons are made of."""

import pen
from pen import circle, fill, inked, line, placed, star
from picture import INK, RED, Tone

STEEL = Tone("#ffffff", "#cfdce8", "#8fa3bd")
IRON = Tone("#aab2c2", "#7d869b", "#565e75")
COPPER = Tone("#f7b27f", "#d57a45", "#9c4d30")
LEATHER = Tone("#d6a06a", "#ab7245", "#7a4a30")
STRAW = Tone("#f6e2a0", "#e0be76", "#b8924f")
PORCELAIN = Tone("#ffffff", "#eef3f7", "#b9c8dc")

OUTLINE = 3  # icons are shown at little more than half their size


def solid(outline, tone, depth=5, marks=""):
    return pen.solid(outline, tone, depth, marks, OUTLINE)


def jewel(x, y, r, tone):
    return (
        pen.solid(circle(x, y, r), tone, r * 0.35, ink=2.2)
        + fill(circle(x - r * 0.3, y - r * 0.3, r * 0.25), "#fff")
    )


def tassel(x, y, tone=RED, scale=1, turn=0):
    threads = (
        inked("M-3 0H3Q7 9 7 19H-7Q-7 9 -3 0Z", tone.base, 2.4) + line("M-2 9V18M2.5 9V18", tone.shade, 1.4)
    )
    return placed(threads + inked(circle(0, 0, 3.6), tone.light, 2.2), x, y, scale, turn)


def cut_stone(x, y, scale, tone):
    outline = "M-22 -26H22L38 -7L0 34L-38 -7Z"
    facets = fill("M-22 -26L-14 -7H-38ZM0 -26L14 -7H-14Z", tone.light)
    facets += fill("M22 -26L38 -7H14ZM14 -7H38L0 34Z", tone.shade) + fill("M-14 -7H14L0 34Z", tone.light, 0.5)
    edges = line("M-38 -7H38M-22 -26L-14 -7L0 34L14 -7L22 -26M-14 -7L0 -26L14 -7", "#fff", 1.4, 0.7)
    return placed(
        fill(outline, tone.base) + facets + edges + line(outline, INK, OUTLINE / scale), x, y, scale
    )


def sun(x, y, r, colour):
    return fill(star(x, y, 8, r, r * 0.62), colour)


def slanted(body, scale=1):
    """Lays something long, drawn upright about (0, 0), along the square's diagonal."""
    return placed(body, 50, 50, scale, 45)
