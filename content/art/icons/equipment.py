"""Eleven kinds of equipment in three tiers: plain, soldierly and splendid."""

from dataclasses import dataclass

from pen import box, circle, cord, ellipse, fill, glow, inked, line, paired, placed, sparkle, star
from picture import BLUE, GOLD, INK, JADE, ORANGE, PAPER, PLUM, RED, SAND, SKY, WOOD, Tone

from .parts import COPPER, IRON, LEATHER, STEEL, cut_stone, jewel, slanted, solid, sun, tassel


@dataclass(frozen=True)
class Tier:
    rank: int
    blade: Tone
    plate: Tone
    trim: Tone
    cloth: Tone
    stone: Tone
    wood: Tone

    def aura(self):
        if self.rank < 3:
            return ""
        return glow(50, 50, 50, 50, GOLD.light, 0.45) + sparkle(12, 14, 8) + sparkle(90, 84, 6)

    def since(self, rank, ornament):
        """The ornament, if this tier is fine enough for it."""
        return ornament if self.rank >= rank else ""


TIERS = (
    Tier(1, IRON, LEATHER, COPPER, SAND, COPPER, WOOD),
    Tier(2, STEEL, STEEL, GOLD, BLUE, JADE, BLUE),
    Tier(3, Tone("#ffffff", SKY.light, SKY.shade), GOLD, ORANGE, RED, PLUM, RED),
)


def sword(tier):
    half = 6 + tier.rank * 1.3
    ridge = fill(box(0, -64, 14, 90), tier.blade.shade, 0.55) + tier.since(3, line("M0 -38V16", RED.base, 3))
    blade = solid(f"M0 -62L{half} -46V22H{-half}V-46Z", tier.blade, 2, ridge)
    guards = (
        box(-15, 20, 30, 8, 3),
        "M-20 16Q-8 23 0 16Q8 23 20 16Q20 31 0 31T-20 16Z",
        "M-26 8Q-16 22 -8 16L0 10L8 16Q16 22 26 8Q26 28 10 28L0 34L-10 28Q-26 28 -26 8Z",
    )
    metal = COPPER if tier.rank == 1 else GOLD
    grip = solid(box(-5, 26, 10, 25), tier.cloth, 2, line("M-5 35l10 3M-5 42l10 3", INK, 1.5))
    hilt = grip + solid(guards[tier.rank - 1], metal, 3) + solid(circle(0, 53, 6.5), metal, 2)
    return slanted(blade + hilt + tier.since(2, jewel(0, 23, 4.2, tier.stone)))


def bow(tier):
    limbs = (
        "M-50 12Q0 -42 50 12",
        "M-54 8Q-46 14 -38 0Q-24 -22 0 -15Q24 -22 38 0Q46 14 54 8",
        "M-56 4Q-48 18 -38 0Q-24 -26 0 -15Q24 -26 38 0Q48 18 56 4",
    )[tier.rank - 1]
    wings = paired(solid("M14 -18Q22 -36 44 -32Q36 -27 36 -22L48 -18Q40 -13 36 -4Z", GOLD, 3))
    string = cord("M-47 11L0 26L47 11", PAPER.light, 1.6, 1)
    stave = cord(limbs, tier.wood.base, 7, 2.6) + placed(line(limbs, tier.wood.light, 2), 0, -1.5)
    grip = solid(box(-9, -21, 18, 12, 3), tier.trim, 2)
    return slanted(
        tier.since(3, wings) + string + stave + grip + placed(arrow(tier.blade, tier.cloth), 0, -5), 0.92
    )


def arrow(head, feathers):
    fletching = paired(inked("M0 26L8 33V46L0 39Z", feathers.base, 2.2))
    return fletching + cord("M0 -32V40", WOOD.light, 3, 2) + solid("M0 -48L8 -28L0 -31L-8 -28Z", head, 2)


def staff(tier):
    shaft = solid(box(-4.5, -22, 9, 80, 4), tier.wood, 2.5)
    if tier.rank == 1:
        crook = "M0 -16Q0 -26 -10 -31A15 15 0 1 1 14 -38Q10 -30 2 -35"
        head = (
            cord(crook, WOOD.base, 7, 2.8)
            + line(crook, WOOD.light, 2)
            + inked("M3 -12q16 -12 22 2q-12 8 -22 -2Z", JADE.base)
        )
    elif tier.rank == 2:
        head = solid("M-14 -52A21 21 0 1 0 14 -52A15 17 0 1 1 -14 -52Z", GOLD, 2) + jewel(0, -42, 10.5, JADE)
    else:
        head = solid(star(0, -37, 8, 25, 16), GOLD, 3) + jewel(0, -37, 13, PLUM)
    bands = "".join(solid(box(-6.5, y, 13, 7, 2), tier.trim, 2) for y in (-16, 50))
    return slanted(shaft + head + tier.since(2, bands), 0.95)


def spear(tier):
    shaft = solid(box(-3.8, -26, 7.6, 86, 3), tier.wood, 2)
    point = solid(
        "M0 -64Q13 -42 9 -35L3 -26H-3L-9 -35Q-13 -42 0 -64Z",
        tier.blade,
        3,
        line("M0 -56V-28", tier.blade.shade),
    )
    crescent = solid("M3 -27H13Q15 -36 12 -44Q34 -26 14 -2Q16 -11 13 -19H3Z", tier.blade, 3)
    plume = solid("M-4 -24H4Q15 -14 13 0L7 -5L4 3L-1 -4L-7 2L-8 -5L-14 -2Q-14 -14 -4 -24Z", RED, 3)
    extra = ("", plume, paired(crescent))[tier.rank - 1]
    return slanted(shaft + extra + point + solid(box(-6, -29, 12, 9, 3), tier.trim, 2))


def helmet(tier):
    rows = line("M10 70H90M10 79H90", INK, 1.5, 0.6)
    flaps = paired(solid("M22 56L12 84Q24 93 36 88L34 56Z", tier.cloth, 4, rows), 50)
    dome = solid(
        "M20 60Q18 24 50 22Q82 24 80 60Z",
        tier.plate,
        7,
        line("M50 22V58M36 27Q29 40 31 58M64 27Q71 40 69 58", INK, 1.5, 0.5),
    )
    plume = solid("M48 18Q46 2 64 4Q80 6 86 22Q76 16 72 18L76 28Q64 14 54 20Z", RED, 3)
    horns = paired(solid("M42 52Q14 48 7 20Q16 30 22 28L22 20Q30 38 46 40Z", GOLD, 3), 50)
    brim = solid("M16 54Q50 46 84 54V64Q62 58 50 66Q38 58 16 64Z", tier.trim, 3)
    knob = solid("M43 24Q44 12 50 12T57 24Z", tier.trim, 2)
    inside = inked("M30 58H70V82Q50 76 30 82Z", INK)
    crest = tier.since(2, jewel(50, 52, 4 + tier.rank, tier.stone))
    return inside + flaps + tier.since(2, plume) + dome + knob + tier.since(3, horns) + brim + crest


def scales(tone, top, bottom):
    """Rows of overlapping plates."""
    rows = (f"M{row % 2 * 5} {y}" + "q5 8 10 0" * 10 for row, y in enumerate(range(top, bottom, 7)))
    return line("".join(rows), tone.shade, 1.6)


def armor(tier):
    stitches = line("M50 26V64M44 36l12 6M56 36l-12 6M44 48l12 6M56 48l-12 6", INK, 1.8)
    marks = stitches if tier.rank == 1 else scales(tier.plate, 24, 66)
    chest = solid("M24 20L38 13Q50 28 62 13L76 20L72 44L69 68H31L28 44Z", tier.plate, 6, marks)
    skirt = solid("M31 66H69L78 88Q50 97 22 88Z", tier.cloth, 5, line("M42 68L38 94M58 68L62 94", INK, 1.6))
    shoulders = (
        solid("M27 18Q14 22 12 42L28 46Z", tier.cloth, 3),
        solid("M10 34L7 50L27 50V34Z", tier.cloth, 3) + solid("M32 16Q10 14 7 38L29 40Z", tier.plate, 4),
        solid("M10 34L7 52L27 50V34Z", tier.cloth, 3)
        + solid("M34 16Q18 20 5 10Q2 28 8 40L30 40Z", tier.plate, 4),
    )[tier.rank - 1]
    belt = solid(box(28, 62, 44, 9, 3), WOOD if tier.rank == 1 else tier.trim, 2)
    mirror = solid(circle(50, 42, 11), tier.trim, 3) + jewel(50, 42, 6, tier.stone)
    return (
        inked(ellipse(50, 17, 13, 7), INK)
        + skirt
        + chest
        + paired(shoulders, 50)
        + belt
        + tier.since(2, mirror)
    )


def shield(tier):
    if tier.rank == 1:
        planks = line("M30 10V90M43 10V90M57 10V90M70 10V90", WOOD.shade, 2)
        nails = "".join(placed(fill(circle(0, -36, 2), INK), 50, 50, turn=turn) for turn in range(0, 360, 45))
        face = solid(circle(50, 50, 40), IRON, 4) + solid(circle(50, 50, 32), LEATHER, 5, planks)
        return face + nails + solid(circle(50, 50, 11), IRON, 4)
    outline = (
        "M0 -43Q18 -34 36 -35Q40 22 0 45Q-40 22 -36 -35Q-18 -34 0 -43Z",
        "M0 -46Q10 -33 22 -40Q28 -30 42 -32Q32 -10 39 8Q28 34 0 47"
        "Q-28 34 -39 8Q-32 -10 -42 -32Q-28 -30 -22 -40Q-10 -33 0 -46Z",
    )[tier.rank - 2]
    face = solid(outline, tier.plate, 4) + placed(solid(outline, tier.cloth, 7), scale=0.77)
    boss = inked(star(0, -1, 4 * (tier.rank - 1), 21, 11), GOLD.base, 2.2) + jewel(0, -1, 7.5, tier.stone)
    return placed(face + boss, 50, 50)


def legs(tier):
    trousers = solid("M28 14H72L82 88H57L50 42L43 88H18Z", tier.cloth, 5)
    marks = line("M18 66l28 5M18 75l28 5", INK, 1.6) if tier.rank == 1 else line(
        "M32 62L30 90", tier.plate.shade, 2
    )
    greave = solid("M21 57L47 59L43 91H16Z", tier.plate, 4, marks)
    knee = (
        solid("M34 43L47 54L33 67L20 54Z", tier.trim, 3) + tier.since(3, jewel(33.5, 54.5, 4.5, tier.stone))
    )
    thigh = solid("M26 18H48L45 40L19 38Z", tier.plate, 3, scales(tier.plate, 22, 40))
    belt = (
        solid(box(25, 9, 50, 11, 3), WOOD if tier.rank == 1 else tier.trim, 3)
        + solid(box(44, 8, 12, 13, 3), GOLD, 2)
    )
    return trousers + paired(greave + tier.since(2, knee) + tier.since(3, thigh), 50) + belt


def shoes(tier):
    top = (44, 22, 18)[tier.rank - 1]
    leather = LEATHER if tier.rank == 1 else tier.cloth
    toe = "Q66 68 76 70Q84 73 82 82" if tier.rank == 1 else "Q64 72 76 66Q80 62 82 58Q89 72 80 82"
    laces = line("M44 60l8 -3M48 67l8 -4M55 72l6 -5", PAPER.light, 2.4)
    swirl = line("M26 72q10 -14 18 -4q3 7 -5 7M56 77q10 2 18 -3", GOLD.light, 2.4)
    boot = solid(f"M20 {top}H50L49 56{toe}H19Q16 70 22 58Z", leather, 5, laces if tier.rank == 1 else swirl)
    boot += (
        solid(box(17, 80, 66, 8, 4), PAPER, 2)
        + solid(box(17, top - 4, 36, 11, 4), SAND if tier.rank == 1 else GOLD, 3)
    )
    wing = solid("M32 58Q8 58 3 32Q12 38 16 37L12 26Q30 34 36 50Z", STEEL, 3)
    return placed(placed(boot, 17, -5, 0.92) + boot + tier.since(3, wing), 1, (-8, 2, 4)[tier.rank - 1])


def ring(tier):
    metal = (COPPER, STEEL, GOLD)[tier.rank - 1]
    band = solid(circle(50, 60, 31) + circle(50, 61, 20), metal, 3.5)
    setting = (
        solid(ellipse(50, 30, 19, 13), COPPER, 4, line(ellipse(50, 30, 10, 6), COPPER.shade, 2.4)),
        solid(ellipse(50, 29, 21, 18), STEEL, 3) + jewel(50, 28, 13, JADE),
        paired(solid("M50 46Q24 48 17 24Q32 26 50 36Z", GOLD, 3), 50) + cut_stone(50, 24, 0.62, RED),
    )
    return band + setting[tier.rank - 1]


def amulet(tier):
    string = cord("M50 40Q18 22 30 10Q50 0 70 10Q82 22 50 40", (SAND, RED, GOLD)[tier.rank - 1].base, 3, 2)
    if tier.rank == 1:
        fang = (
            solid("M39 44H61Q66 76 38 94Q46 70 39 44Z", PAPER, 5) + solid(box(36, 38, 28, 11, 4), COPPER, 3)
        )
        return string + fang + jewel(30, 27, 5.5, WOOD) + jewel(70, 27, 5.5, WOOD)
    if tier.rank == 2:
        disc = solid(
            circle(50, 58, 23) + circle(50, 58, 7), JADE, 4, line(circle(50, 58, 15), JADE.shade, 1.6)
        )
        return string + tassel(50, 82, RED, 0.8) + disc + cord("M50 36V50", RED.base, 3, 1.6)
    lock = (
        "M50 38Q62 32 68 43Q86 42 85 59Q83 72 68 71Q62 80 50 84"
        "Q38 80 32 71Q17 72 15 59Q14 42 32 43Q38 32 50 38Z"
    )
    return (
        string
        + paired(tassel(26, 74, RED, 0.9), 50)
        + solid(lock, GOLD, 5, sun(50, 58, 20, GOLD.shade))
        + jewel(50, 58, 10, PLUM)
    )


EQUIPMENT = {
    draw.__name__: draw
    for draw in (sword, bow, staff, spear, helmet, armor, shield, legs, shoes, ring, amulet)
}
