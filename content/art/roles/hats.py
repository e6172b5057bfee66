"""Hats, helmets, hoods and horns, in the head's own points."""

from pen import paired
from picture import BLOSSOM, GOLD, INK, ORANGE, PAPER, RED, SAND, SKY

from .strokes import WHITE, Part, bead, cord, crescent, flat, line, oval, place, solid, star, towards
from .tones import BLACK, SNOW

DOME = "M-18 -3C-20 -26 19 -26 18 -5Q2 -10 -18 -3Z"
BAND = "M-17 -4.5Q1 -11.5 16.5 -7"


def _knot(tone):
    ends = "M-17 -5Q-24 -11 -30 -7Q-25 -2 -17 -4Q-25 0 -26 8Q-18 5 -17 -4Z"
    return Part(bead(-17.5, -4.5, 2.4, tone.base), trail=flat(ends, tone.base, 1.3))


def headband(tone):
    return Part(cord(BAND, tone.base, 3)) + _knot(tone)


def kerchief(tone, spots=None):
    dots = "".join(oval(x, y, 1.5) for x, y in ((-11, -10), (-5, -16), (0, -11), (6, -16), (11, -11)))
    return Part(solid(DOME, tone, flat(dots, spots) if spots else "")) + _knot(tone)


def cone(tone, spread=26):
    weave = line("".join(f"M0 -27L{x} -3" for x in (-18, -7, 5, 17)), tone.shade, 0.8)
    return Part(place(solid(f"M0 -27L{spread} -8Q0 -1 {-spread} -7Z", tone, weave), angle=-5))


def straw_hat():
    brim = solid(oval(0, -10, 26, 5.5), GOLD, depth=1.4)
    crown = solid(
        "M-13 -11C-14 -29 14 -29 13 -11Q0 -7 -13 -11Z", GOLD, line("M-14 -13Q0 -9 14 -13", RED.base, 3)
    )
    return Part(place(brim + crown, angle=-8))


def tassel(tone):
    return Part(solid("M0 -22C2 -35 -14 -36 -20 -22Q-13 -26 -11 -21Q-7 -27 0 -22Z", tone, depth=1.3))


def plume(tone):
    feather = "M-5 -17C-6 -32 -20 -37 -29 -30Q-22 -28 -21 -24L-18 -25Q-12 -22 -5 -17Z"
    return Part(back=solid(feather, tone, line("M-6 -19Q-14 -31 -26 -31", tone.shade), 1.2))


def helmet(metal, trim):
    slats = line("M-22 2h14M-23 7h14", metal.shade)
    neck = solid("M-18 -6L-22 11Q-15 14 -9 10L-8 -7Z", metal, slats, 1.3)
    bowl = solid(DOME, metal, line("M3 -22Q6 -15 5 -8", metal.shade, 1.2)) + cord(BAND, trim.base, 2.2)
    return Part(neck + bowl + bead(0, -22, 2.4, trim.base) + bead(5, -9, 2.4, trim.light))


def crest(tone):
    """The two great prongs on a general's helmet."""
    return Part(
        paired(solid("M4 -9Q-15 -12 -14 -30Q-8 -19 4 -16Z", tone, depth=1), 4) + bead(4, -12, 3, RED.base)
    )


def wings(tone):
    wing = "M-11 -6Q-24 -8 -26 -22L-20 -18L-20 -25Q-11 -18 -11 -6Z"
    return Part(solid(wing, tone, depth=1), back=place(flat(wing, tone.shade, 1.4), (2, 0), scale=(-1, 1)))


def hood(tone, edge=None):
    opening = "M-9 13Q-13 -9 4 -10.5Q16 -10 17 4"
    cloth = opening + "C25 -14 10 -23 -2 -22Q-14 -22 -26 -15L-20 -9Q-25 8 -15 16Z"
    return Part(solid(cloth, tone) + (cord(opening, edge.base, 2.6) if edge else ""))


def round_ears(tone):
    ears = (solid(oval(x, -21, 5.5), tone, flat(oval(x, -21, 2.6), SAND.base), 1) for x in (-11, 11))
    return Part(back="".join(ears))


def tiger_cap():
    stripes = flat("M-19 -12l9 1l-8 3ZM-14 -19l8 4l-10 0ZM19 -14l-8 2l8 2ZM-2 -22l4 8l2 -8Z", INK)
    teeth = flat("M-5 -7.5l2 4.5l2 -5ZM9 -8l2 5l2 -4.5Z", WHITE, 0.8)
    return round_ears(ORANGE) + Part(teeth + solid(DOME, ORANGE, stripes))


def fox_ears(tone):
    ear = solid(
        "M-16 -9Q-21 -22 -16 -33Q-6 -27 -2 -17Z", tone, flat("M-14 -13L-15 -26L-7 -17Z", PAPER.base), 1
    )
    return Part(back=paired(ear))


def pointed_ears(skin):
    ear = solid("M-11 0Q-19 -4 -28 -7Q-24 8 -11 8Z", skin, line("M-14 4L-22 -1", skin.shade, 1.5), 1)
    return Part(ear, back=place(ear, scale=(-0.9, 1)))


def horns(tone, size=1.0):
    horn = solid("M3 0Q-1 -5 -1 -14Q-10 -6 -4 3Z", tone, depth=1)
    return Part(paired(place(horn, (-8, -14), -8, size), 1.5))


def official_cap():
    flaps = flat(oval(-23, -13, 8, 3) + oval(22, -14, 7, 3), BLACK.base, 1.3)
    top = solid("M-13 -16C-15 -35 9 -35 8 -16Z", BLACK)
    return Part(solid(DOME, BLACK) + bead(5, -12, 2.2, GOLD.base), back=flaps + top)


def tall_cap(tone):
    seal = flat(oval(2, -19, 4.4), PAPER.light) + flat(
        "M2 -23.4a4.4 4.4 0 0 1 0 8.8q-4 -2 0 -4.4t0 -4.4", INK
    )
    return Part(
        solid("M-14 -7L-11 -32Q2 -37 12 -33L15 -8Q1 -12 -14 -7Z", tone, seal) + cord(BAND, GOLD.base, 1.8)
    )


def soft_cap(tone):
    ribbons = cord("M-15 -10Q-25 -2 -24 14M-15 -10Q-20 2 -18 17", tone.base, 1.8)
    cap = solid("M-16 -7L-15 -22L-2 -29L15 -23L16 -9Q1 -13 -16 -7Z", tone, line("M-2 -29L4 -11", tone.shade))
    return Part(cap, trail=ribbons)


def turban(tone, jewel):
    folds = line("M-20 -8Q-4 -12 10 -26M-18 -17Q-8 -18 0 -27M5 -12Q12 -18 20 -16", tone.shade, 1.2)
    wrap = solid("M-18 0C-29 -30 27 -36 19 -5Q5 -12 -18 0Z", tone, folds)
    tail = solid("M-17 -4Q-26 6 -25 20L-15 16L-11 2Z", tone)
    return Part(wrap + bead(5, -12, 3, jewel.base), trail=tail)


def mushroom():
    spots = flat(
        oval(-15, -15, 4.5, 3.4) + oval(0, -24, 5, 3.4) + oval(14, -15, 4, 3) + oval(-1, -12, 2.4), WHITE
    )
    gills = flat(oval(0, -6, 23, 4.5), SAND.shade, 1.3)
    return Part(solid("M-27 -7C-25 -36 25 -36 27 -8Q20 -4 3 -8Q-20 -3 -27 -7Z", RED, spots), back=gills)


def ice_crown():
    return Part(
        solid(
            "M-10 -14L-14 -26L-6 -21L-4 -29L0 -22L3 -35L7 -22L12 -28L12 -20L18 -23L14 -13Q2 -18 -10 -14Z", SKY
        )
    )


def moon_crown():
    return Part(cord(BAND, GOLD.base, 0.9) + flat(crescent((3, -22), 8.5, 50, 310, 5), GOLD.light, 1.2))


def coronet():
    return Part(solid("M-9 -17L-12 -28L-5 -24L0 -32L5 -24L12 -28L10 -17Q0 -20 -9 -17Z", GOLD, depth=1.2))


def halo():
    return flat(star(0, -6, 29, 24, 16), GOLD.light, opacity=0.75) + line(oval(0, -6, 23), GOLD.base, 1.6)


def flower(tone=BLOSSOM):
    centre = (-11, -11)
    petals = "".join(bead(*towards(centre, 72 * i, 3.4), 2.7, tone.base) for i in range(5))
    return Part(petals + flat(oval(*centre, 2), GOLD.light))


def bow_ribbon():
    loops = paired(solid("M0 -20L-14 -29Q-19 -22 -14 -15Z", SNOW, line("M-15 -29q-4 7 0 14", RED.base, 4), 1))
    return Part(back=place(loops, (-2, -1)))
