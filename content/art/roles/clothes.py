"""Outfits, and what is worn over them or carried on the back.

The trunk has (0, 0) at the hips and the neck at (0, -22). It is widened to suit the wearer's build.
"""

from dataclasses import dataclass

from pen import paired
from picture import GOLD, GRASS, INK, ORANGE, PAPER, RED, SAND, WOOD, Tone

from .strokes import WHITE, Part, bead, cord, flat, line, oval, place, solid
from .tones import BLACK, BROWN

TRUNK = "M-5 -23H5Q10.5 -22 10.5 -15L10 -3H-10L-10.5 -15Q-10.5 -22 -5 -23Z"
HEM = "M-10 -4H10L13 7Q7 9.5 3 8L2 3L0 8.5Q-7 10 -13 7Z"


@dataclass(frozen=True)
class Outfit:
    trunk: str
    sleeves: Tone | None  # None leaves the arms bare
    trousers: Tone
    boots: Tone = BLACK
    cuffs: Tone | None = None
    skirt: Tone | None = None  # a gown to the ankles, with wide sleeves
    pauldrons: Tone | None = None


def _collar(trim):
    return cord("M-4 -23L2 -15M7 -23L-3 -8", trim.base, 2.2)


def _belt(tone):
    return flat("M-10.5 -7Q0 -5.5 10.5 -7V-2.5Q0 -1 -10.5 -2.5Z", tone.base, 1.2)


def _sash(tone):
    ends = flat("M3 -4L0 8L4 7L5 0L8 7L11 5Z", tone.base, 1.1)
    return _belt(tone) + ends + bead(3.5, -4, 2.1, tone.light)


def tunic(tone, trim, trousers, belt=None):
    hem = solid(HEM, tone, line("M-13 7Q0 11 13 7", trim.base, 3))
    return Outfit(hem + solid(TRUNK, tone, _collar(trim)) + _sash(belt or trim), tone, trousers, cuffs=trim)


def gown(tone, trim, sash, skirt=None):
    trunk = solid(TRUNK, tone, _collar(trim)) + place(_sash(sash), (0, -1.5))
    return Outfit(trunk, tone, skirt or tone, cuffs=trim, skirt=skirt or tone)


def vest(tone, skin, trousers, belt):
    chest = flat("M-2 -24H7L6 -4H0Z", skin.base, 1.1) + line("M0 -14q3 1.5 6 0", skin.shade)
    return Outfit(solid(TRUNK, tone, chest) + _sash(belt), None, trousers, BROWN)


def bare_chest(skin, trousers, belt):
    muscles = line("M-6 -14Q-2 -11 2 -14Q5 -11 9 -14M2 -18V-8", skin.shade, 1.1)
    buckle = bead(2, -4, 4.2, GOLD.base) + flat(oval(2, -4, 1.8), RED.base)
    return Outfit(solid(TRUNK, skin, muscles) + _belt(belt) + buckle, None, trousers, BROWN)


def pelt(skin, trousers, fur=ORANGE):
    stripes = flat("".join(f"M-13 {y}l10 2l-10 2ZM13 {y + 2}l-9 2l9 2Z" for y in (-19, -13, -1, 4)), INK)
    hide = "M-10.5 -21L-3 -23L10 -8L13 8L8 6L4 10L0 6L-5 10L-8 6L-13 8L-10 -4Z"
    return Outfit(solid(TRUNK, skin) + solid(hide, fur, stripes) + _belt(BROWN), None, trousers, BROWN)


def armour(metal, cloth, trim=GOLD):
    rows = (f"M-14 {y}" + "q2 3 4 0" * 7 for y in (-13, -10, 0, 3.5))
    scales = line("".join(rows), metal.shade, 0.8)
    plate = solid(TRUNK, metal, scales) + bead(2, -13.5, 3.8, trim.base) + flat(oval(1, -14.5, 1.2), WHITE)
    trunk = solid(HEM, metal, scales + line("M-13 7Q0 11 13 7", trim.base, 2.6)) + plate + _belt(cloth)
    return Outfit(trunk, cloth, cloth, cuffs=metal, pauldrons=metal)


def apron(tone):
    pocket = line("M-2 0v4h8v-4Z", tone.shade)
    return Part(
        solid("M-3 -18H7L8 -7L11 12Q2 15 -8 12L-5 -7Z", tone, pocket, 1.4) + line("M-10 -6H10", width=1.3)
    )


def cloak(tone):
    folds = line("M-10 -14Q-15 0 -16 16M-4 -10Q-7 4 -7 18", tone.shade, 1.3)
    cloth = solid("M-8 -23Q-19 -10 -24 15Q-18 14 -14 18Q-8 15 -2 18L9 12L7 -22Z", tone, folds)
    return Part(cord("M-8 -22Q0 -16 8 -22", tone.base, 3.2) + bead(3, -18.5, 2, GOLD.base), trail=cloth)


def shaggy_cape(tone):
    """Of reeds, fur or feathers."""
    strands = line("M-9 -20l-3 7M-3 -19l-1 7M4 -19l1 6M9 -20l3 6", tone.shade)
    yoke = "M-7 -24H7L16 -13L11 -14L9 -9L5 -13L1 -8L-3 -13L-8 -8L-10 -13L-17 -11Z"
    cape = "M-8 -22L-22 -3L-18 -4L-24 9L-18 7L-18 16L-12 10L-8 17L-4 10L8 10L8 -22Z"
    return Part(solid(yoke, tone, strands, 1.2), trail=solid(cape, tone))


def scarf(tone):
    tail = solid("M-6 -23Q-16 -27 -22 -21T-33 -20L-29 -16L-32 -12Q-24 -10 -19 -15T-6 -18Z", tone, depth=1.2)
    return Part(cord("M-7 -21.5Q0 -17 8 -21.5", tone.base, 3.8), trail=tail)


def ribbons(tone):
    """A dancer's long silk, which floats in a loop behind the shoulders."""
    silk = "M-6 -30C-30 -40 -34 -18 -20 -11C-13 -6 -29 -2 -28 9L-23 5L-19 8C-21 0 -7 -4 -15 -13"
    silk += "C-26 -21 -22 -32 -6 -25Z"
    return Part(back=paired(solid(silk, tone, depth=1.2), 1))


def prayer_beads():
    spots = ((-6, -20), (-4.5, -16), (8, -20), (7.5, -16), (-1.5, -13), (5.5, -13), (2, -11.5))
    return Part("".join(bead(x, y, 2.1, WOOD.shade) for x, y in spots))


def quiver():
    flights = "".join(flat(f"M{x} -12l-2.5 -4v-6l2.5 2l2.5 -2v6Z", PAPER.light, 1) for x in (-2.5, 2.5))
    case = solid("M-4.5 -12H4.5L3.5 12H-3.5Z", WOOD, line("M-5 -8H5", GOLD.base, 2), 1.3)
    return Part(cord("M-8 -20L9 -7", WOOD.base, 1.4), back=place(flights + case, (-14, -13), -32))


def basket():
    herbs = "".join(place(flat(oval(0, -8, 2.8, 7), GRASS.base, 1.1), (-19, -19), a) for a in (-50, 10, -20))
    weave = line("M-28 -15h20M-28 -9h20M-28 -3h20M-22 -21v24M-16 -21v24", SAND.shade)
    return Part(back=herbs + solid("M-27 -21H-8V2H-23Z", SAND, weave))


def gourd():
    return Part(place(bead(0, 6, 4.2, ORANGE.base) + bead(0, 0, 2.8, ORANGE.base), (-8, -1), 15))


def fox_tail(tone):
    tip = flat("M-40 -30H-18L-21 -15L-25 -17L-27 -11L-31 -14L-40 -8Z", PAPER.light)
    return Part(trail=solid("M-7 3C-28 12 -38 -8 -29 -27C-24 -17 -12 -17 -7 -4Z", tone, tip))


def imp_tail(tone):
    return Part(trail=cord("M-8 2Q-26 8 -23 -8", tone.base, 2) + flat("M-23 -15l4.5 8h-9Z", tone.shade, 1.2))


def war_flags(*tones):
    """A general's pennants, worn on the back."""

    def flag(tone):
        return line("M0 0V-39", width=1.6) + solid("M0 -39L-12 -29L0 -23Z", tone, depth=1)

    return Part(back="".join(paired(place(flag(t), (-4, -10), -24 - 22 * i)) for i, t in enumerate(tones)))
