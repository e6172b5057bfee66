"""Hair styles, in the head's own points."""

from picture import GOLD

from .strokes import Part, bead, cord, flat, line, oval, solid

# Each hairline starts at the nape, goes over the crown, and comes back along the forehead.
CROWN = "M-14 9C-23 -4 -16 -19.5 0 -19.5C13 -19.5 20 -11 17 1"
SWEPT = CROWN + "Q15 -5 12 -8Q8 -3 2 -3L4 -8Q-2 -3 -8 -2L-9 5L-12 1Z"
PARTED = CROWN + "Q12 -3 6 -11Q1 -3 -8 -1L-9 8L-12 1Z"
FRINGE = CROWN + "L15 -3.5H9L8 -7L7 -3.5H-1L-2 -7L-3 -3.5H-8L-8.5 10H-12Z"
COMBED = CROWN + "Q15 -8 9 -9.5Q5 -7.5 1 -9.5Q-7 -9 -8 -2L-9 4L-12 1Z"
SPIKY = (
    "M-14 9L-21 3L-18 0L-23 -7L-17 -9L-19 -17L-11 -16L-8 -24L-2 -19L6 -25L8 -18L17 -19L15 -13L21 -8L17 -6"
    "L17 1L12 -7L8 -3L5 -8L0 -3L-2 -8L-8 -2L-9 5L-12 1Z"
)


def short(tone, hairline=SWEPT):
    shine = line("M-11 -10Q-8 -14.5 -3 -15.2M1 -15.4h2.5", tone.light, 1.7)
    return Part(solid(hairline, tone, shine, 1.5))


def spiky(tone):
    return short(tone, SPIKY)


def topknot(tone, tie, hairline=COMBED):
    knot = solid(oval(-3, -23, 6, 5.5), tone, depth=1.4) + cord("M-7.5 -19.5l8 -1", tie.base, 2)
    return short(tone, hairline) + Part(knot)


def ponytail(tone, tie, hairline=SWEPT):
    tail = solid("M-8 -18C-14 -32 -30 -24 -27 -9Q-25 1 -31 8Q-17 7 -17 -8Z", tone)
    return short(tone, hairline) + Part(cord("M-14 -16l4.5 -4", tie.base, 2.4), back=tail)


def warrior_tail(tone, tie):
    tuft = "M-5 -18C-6 -31 -16 -33 -27 -28L-21 -26L-29 -19L-22 -19L-26 -11Q-15 -12 -11 -16Z"
    locks = flat("M-3 -12L-4 -1L2 -8L5 -1L8 -9L14 -2L12 -13Z", tone.base)
    return short(tone) + Part(locks + cord("M-12 -18l6 -3", tie.base, 2.4), back=solid(tuft, tone))


def long(tone, hairline=PARTED):
    fall = "M-16 -8Q-23 8 -22 27L-17 24L-13 30L-6 24L12 22L17 24Q21 8 16 -6Z"
    return short(tone, hairline) + Part(trail=solid(fall, tone, line("M-17 6q-1 8 0 14", tone.shade)))


def buns(tone, tie):
    pair = "".join(
        solid(oval(x, y, 6.5), tone, depth=1.5) + bead(x * 1.22, y + 6, 2.3, tie.base)
        for x, y in ((-14, -17), (13, -18))
    )
    return short(tone, FRINGE) + Part(back=pair)


def pinned(tone, hairline=PARTED):
    pin = cord("M-22 -24L6 -19", GOLD.base, 1) + bead(-22, -24, 2, GOLD.light)
    return short(tone, hairline) + Part(back=pin + solid(oval(-8, -20, 9, 7.5), tone))


def braid(tone, tie):
    plait = "".join(solid(oval(-13 - y * 0.12, y, 3.6), tone, depth=1) for y in (22, 17, 12))
    return short(tone, PARTED) + Part(plait + bead(-16, 26, 2, tie.base))


def mane(tone):
    shag = "M-12 -14L-24 -9L-20 -4L-27 4L-21 6L-25 16L-17 14L-15 22L10 16L21 14L18 8L22 2L14 -10Z"
    return spiky(tone) + Part(back=solid(shag, tone))


def tufts(tone):
    return Part(flat("M-9 -5Q-15 -10 -19 -5L-17 -2L-21 2L-17 4L-17 9L-11 2Z", tone.base, 1.2))
