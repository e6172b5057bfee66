"""Weapons and tools. Each points straight up, with the hand that holds it at (0, 0)."""

from dataclasses import dataclass

from pen import paired
from picture import BLOSSOM, GOLD, GRASS, INK, JADE, ORANGE, PAPER, PLUM, RED, SKY, STONE, WOOD, Tone

from .strokes import WHITE, bead, cord, crescent, flat, line, oval, place, solid, sparkle, through, towards
from .tones import BLACK, IRON, STEEL


@dataclass(frozen=True)
class Weapon:
    style: str  # picks the poses: "swing", "thrust", "bow", "cast" or "punch"
    markup: str
    reach: float  # from the hand to the tip
    butt: float = 6  # from the hand to the other end
    glow: Tone = SKY  # of its trails and spells
    other_hand: str = ""  # drawn over the near fist
    lead_hand: str = ""  # drawn over the far fist


def _hilt(guard=GOLD, width=4.5):
    return (
        cord("M0 5V-4", RED.shade, 2)
        + cord(f"M{-width} -4.5H{width}", guard.base, 1.8)
        + bead(0, 6, 1.7, guard.base)
    )


def _blade(length, width, tone):
    edge = through((-width, -5), (-width, 5 - length), (0, -length), (width, 5 - length), (width, -5)) + "Z"
    return flat(edge, tone.base) + flat(f"M0 -5V{-length}l{width} 5V-5Z", tone.shade) + line(edge, width=1.3)


def _pole(top, tone=WOOD, butt=28):
    return cord(f"M0 {butt}V{-top}", tone.base, 2.1)


def sword(length=35, width=2.6, blade=STEEL, glow=SKY, other_hand=""):
    return Weapon(
        "swing", _blade(length, width, blade) + _hilt(width=width + 2.4), length, 7, glow, other_hand
    )


def shield(tone):
    studs = "".join(flat(oval(*towards((0, 0), 45 * i, 9), 0.9), GOLD.light) for i in range(8))
    return (
        solid(oval(0, 0, 11.5), IRON, studs)
        + solid(oval(0, 0, 6.8), tone, depth=1.3)
        + bead(0, 0, 2.4, GOLD.base)
    )


def sabre():
    blade = solid("M-2 -5Q-1 -20 -5 -30L-1 -29L0 -35Q9 -22 3 -5Z", STEEL, depth=1.4)
    return Weapon("swing", blade + _hilt(IRON), 35)


def scimitar():
    return Weapon(
        "swing", solid("M-2 -5Q3 -22 -7 -35Q13 -25 2.5 -5Z", STEEL, depth=1.3) + _hilt(), 37, glow=ORANGE
    )


def hook_sabre():
    return Weapon("swing", cord("M0 -5V-27C0 -36 10 -35 8.5 -26", STEEL.base, 2.8) + _hilt(), 35)


def daggers():
    dagger = _blade(20, 2.2, STEEL) + _hilt(PLUM, 3.4)
    return Weapon("punch", dagger, 20, glow=PLUM, other_hand=place(dagger, angle=235))


def gauntlets():
    fist = solid(oval(0, 0, 6.4), GOLD, line("M-2 -6v4M2 -6v4", GOLD.shade), 1.5)
    return Weapon("punch", "", 7, glow=GOLD, other_hand=fist, lead_hand=fist)


def stick():
    leaf = flat("M4 -21q1 -7 8 -6q-1 7 -8 6Z", GRASS.base, 1.1)
    return Weapon("swing", cord("M0 6L1 -14L-1 -29M1 -15l3 -5", WOOD.base, 2.2) + leaf, 31, glow=GRASS)


def club(tone=WOOD, length=30):
    top = 7 - length
    studs = paired(flat(f"M4.6 {top + 2}l3.7 -1.5l-3.7 -3ZM4.2 {top + 9}l3.7 -1.5l-3.7 -3Z", STEEL.base, 1))
    body = solid(f"M-1.8 6L-5.5 {top}C-6 {-length - 2} 6 {-length - 2} 5.5 {top}L1.8 6Z", tone)
    return Weapon(
        "swing",
        studs + body + flat(oval(0, top + 1, 1.2) + oval(0, top + 8, 1.2), STEEL.base),
        length + 2,
        glow=GOLD,
    )


def axe(double=False):
    bit = solid("M1 -26Q7 -27 10 -33Q18 -22 10 -11Q7 -18 1 -19Z", STEEL, depth=1.6)
    return Weapon(
        "swing",
        _pole(31, butt=9) + (paired(bit) if double else bit) + bead(0, -22.5, 2.4, GOLD.base),
        38,
        10,
        GOLD,
    )


def hammer():
    head = solid("M-10 -31H10V-18H-10Z", IRON, line("M-6.5 -31v13M6.5 -31v13", IRON.shade))
    return Weapon("swing", _pole(20, butt=8) + head, 37, 9, ORANGE)


def ladle():
    bowl = solid(oval(1, -27, 7), WOOD) + flat(oval(2, -27.5, 4.2), JADE.light, 1)
    return Weapon("swing", _pole(21, butt=7) + bowl, 34, glow=JADE)


def _polearm(head, shaft=WOOD, glow=SKY):
    return Weapon("thrust", _pole(32, shaft) + head, 48, 29, glow)


def _spearhead(tassel):
    tuft = flat("M0 -34Q-7 -30 -5 -23L-2 -26L0 -22L2 -26L5 -23Q7 -30 0 -34Z", tassel.base, 1.1)
    return tuft + solid("M0 -48L4 -37L0 -32L-4 -37Z", STEEL, depth=1.6)


def spear(shaft=WOOD, tassel=RED, glow=SKY):
    return _polearm(_spearhead(tassel), shaft, glow)


def halberd():
    moon = cord("M0 -33h6M0 -28h6", GOLD.base, 1) + flat(
        crescent((14, -31), 9, 195, 345, 4.5), STEEL.base, 1.2
    )
    return _polearm(moon + _spearhead(GOLD), RED, GOLD)


def glaive():
    blade = solid("M-2 -25L-3 -35L-6 -37L-3 -39L-4 -49Q11 -40 4 -25Z", JADE, depth=1.4)
    return _polearm(blade + bead(0.5, -24, 2.6, STONE.base), BLACK, JADE)


def pitchfork():
    return _polearm(cord("M-5.5 -45V-36Q0 -29 5.5 -36V-45M0 -32V-46", STONE.base, 1.4), glow=GOLD)


def harpoon():
    return _polearm(
        flat("M0 -48L5 -38L1.5 -39.5L5 -31L1.5 -33V-29H-1.5V-39.5L-5 -38Z", STEEL.base, 1.2), GRASS
    )


def quarterstaff():
    return _polearm(_pole(42, RED) + cord("M0 -38V-45M0 22V28", GOLD.base, 3), RED, GOLD)


def bow(tone=WOOD, half=21, glow=GRASS):
    """The string is drawn with the pose, from tip to tip; `reach` is half the bow's height."""
    limb = f"M0 0C1 {-half * 0.55} -8 {-half * 0.7} -7 {-half}l2 -2"
    limbs = cord(limb, tone.base, 2.2) + place(cord(limb, tone.base, 2.2), scale=(1, -1))
    return Weapon("bow", limbs, half, half, glow)


BOW_DEPTH = 7  # from the grip back to the string


def arrow(length):
    """Points right, with its nock at (0, 0)."""
    flights = flat("M0 -2.6h4l3 2.6l-3 2.6h-4l2 -2.6Z", RED.base, 0.8)
    return (
        line(f"M2 0H{length:.1f}", width=1.5)
        + flights
        + flat(f"M{length:.1f} -2.4l6 2.4l-6 2.4Z", STEEL.base, 1)
    )


def _staff(head, glow, shaft=WOOD):
    return Weapon("cast", _pole(28, shaft) + head, 45, 29, glow)


def crooked_staff(glow, charm=""):
    return _staff(cord("M0 -27C-8 -34 -3 -44 4 -42S9 -32 3 -34", WOOD.base, 2.8) + charm, glow)


def herb_staff():
    leaves = "".join(place(flat(oval(0, -8, 3, 6.5), GRASS.base, 1.1), (0, -28), a) for a in (-42, 42, 0))
    return _staff(leaves + bead(0, -29, 2.6, BLOSSOM.base), GRASS)


def ice_staff():
    crystal = solid("M0 -46L5.5 -36L0 -26L-5.5 -36Z", SKY, line("M0 -46V-26", WHITE))
    return _staff(paired(flat("M0 -25L-8 -33L-5 -25Z", SKY.light, 1)) + crystal, SKY, STEEL)


def orb_staff(tone):
    cradle = flat(crescent((0, -36), 9, 50, 310, 3.4), GOLD.base, 1.2)
    return _staff(
        cradle + solid(oval(0, -37, 5.4), tone, flat(sparkle(-1, -38, 3.4), WHITE), 1.3), tone, BLACK
    )


def fan(tone, glow):
    rim = [towards((0, 0), a, 19) for a in range(-54, 55, 18)]
    ribs = line("".join(through((0, 0), p) for p in rim), tone.shade, 0.7)
    leaf = solid(through((0, 2), *rim) + "Z", PAPER, line(oval(0, 0, 16.5), tone.base, 6) + ribs, 1)
    return Weapon("cast", place(leaf, angle=18), 23, glow=glow)


def lantern():
    ribs = line(oval(9, -14, 3, 7), ORANGE.base, 0.8)
    lamp = solid(oval(9, -14, 6.5, 7), RED, flat(oval(9, -14, 3.6, 4.6), GOLD.light) + ribs, 1.2)
    return Weapon(
        "cast", cord("M0 5V-20Q2 -29 9 -26", WOOD.base, 1.4) + line("M9 -26V-2") + lamp, 30, glow=ORANGE
    )


def brush():
    tip = solid(
        "M-3 -19C-8 -27 -1 -30 1 -37C5 -30 7 -25 3 -19Z", PAPER, flat("M-8 -40H8V-27Q0 -24 -8 -28Z", INK), 1
    )
    return Weapon(
        "cast", cord("M0 9V-18", WOOD.light, 2.8) + tip + cord("M-2 -18h4", GOLD.base, 1.6), 37, 10, GOLD
    )


def bell_wand():
    bells = "".join(
        bead(x, y, 2.6, GOLD.base) for x, y in ((0, -25), (-3, -20), (3, -20), (-5, -14), (5, -14), (0, -14))
    )
    return Weapon("cast", cord("M0 6q6 5 3 13", RED.light, 1.2) + _pole(20, RED, 6) + bells, 28, glow=BLOSSOM)


def talisman_wand():
    slip = flat("M0 0h7v15h-7Z", GOLD.light, 1.1) + flat(oval(3.5, 4, 1.6) + "M2.8 7h1.4v6h-1.4Z", RED.base)
    return Weapon(
        "cast", _pole(29, butt=6) + place(slip, (1, -28), -18) + bead(0, -30, 2.4, JADE.base), 33, glow=JADE
    )


def scroll():
    hills = line("M4 -6l3 -7l3 4l2 -3l2 6", STONE.shade) + flat(oval(11, -17, 1.6), RED.base)
    sheet = flat("M0 -21Q8 -23 16 -20V-1Q8 -4 0 -2Z", PAPER.light, 1.2) + hills
    return Weapon("cast", sheet + cord("M0 4V-24M16 1V-22", WOOD.base, 2), 28, glow=JADE)
