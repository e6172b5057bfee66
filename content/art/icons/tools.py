"""What the shops sell to be eaten, read or used up."""

from functools import partial

from pen import box, circle, cord, ellipse, fill, glow, inked, line, paired, placed, sparkle, star
from picture import BLOSSOM, BLUE, GOLD, GRASS, INK, JADE, NIGHT, ORANGE, PAPER, PINE, PLUM, RED, SKY, WOOD

from .parts import COPPER, IRON, LEATHER, PORCELAIN, STRAW, cut_stone, jewel, slanted, solid, sun, tassel

# Signs about (0, 0), some 30 across.
SWORD = "M0 -18L4 -12V5H9V9H2.5V17H-2.5V9H-9V5H-4V-12Z"
ARROW = "M0 -19L8 -6H2V5L7 10V18L0 13L-7 18V10L-2 5V-6H-8Z"
FLAME = "M2 -18Q2 -8 9 -3Q16 8 6 14Q0 17 -6 14Q-16 7 -8 -6Q-7 0 -3 0Q-7 -11 2 -18Z"


def steam(x, y):
    return placed(
        line("M-14 0q-6 -6 0 -11t0 -10M0 -3q-6 -6 0 -11t0 -10M14 0q-6 -6 0 -11t0 -10", "#fff", 3.2, 0.75),
        x,
        y,
    )


def bun():
    pleats = line(
        "M48 34Q34 40 30 54M50 34Q44 44 44 56M52 34Q58 44 58 56M54 34Q68 40 71 53", PAPER.shade, 2.4
    )
    dough = solid(
        "M16 70Q14 42 42 34Q44 26 50 29Q56 26 58 34Q86 42 84 70Z",
        PAPER,
        7,
        pleats + fill(circle(50, 37, 3), RED.base),
    )
    basket = solid(
        "M9 66Q50 76 91 66V84Q50 98 9 84Z",
        STRAW,
        4,
        line("M9 75Q50 87 91 75M30 72v20M70 72v20", WOOD.base, 2),
    )
    return steam(50, 27) + inked(ellipse(50, 66, 41, 7), WOOD.base, 3) + dough + basket


def soup():
    waves = line("M10 62" + "q5 -7 10 0t10 0" * 4, BLUE.base, 3)
    bits = (
        fill(ellipse(36, 45, 6, 2.6) + ellipse(60, 49, 5, 2.2), GRASS.base)
        + fill(ellipse(52, 42, 5, 2.4), RED.base)
    )
    bowl = solid(box(34, 78, 32, 12, 3), BLUE, 3) + solid("M9 45Q10 84 50 84T91 45Z", PORCELAIN, 7, waves)
    broth = (
        inked(ellipse(50, 45, 41, 12), PORCELAIN.base, 3) + inked(ellipse(50, 46, 34, 8), ORANGE.light, 1.5)
    )
    return bowl + broth + bits + cord("M70 44L88 20", WOOD.light, 5, 2.4) + steam(44, 30)


def elixir():
    gourd = (
        "M44 20Q30 26 33 39Q35 45 39 48Q20 56 22 74Q26 93 50 93T78 74Q80 56 61 48Q65 45 67 39Q70 26 56 20Z"
    )
    body = solid(box(44, 7, 12, 15, 3), WOOD, 3) + solid(gourd, RED, 7, sun(50, 72, 14, GOLD.base))
    string = cord("M38 48Q50 53 62 48Q78 44 82 54", GOLD.base, 3, 2) + tassel(83, 56, GOLD)
    return glow(50, 55, 48, 45, GOLD.light, 0.4) + body + string + sparkle(18, 30, 9)


def tea():
    spout = solid("M26 54Q16 54 16 38H5Q6 74 28 76Z", JADE, 3)
    leaf = fill("M38 72Q38 54 62 55Q60 74 38 72Z", PAPER.light) + line("M38 72L55 60", JADE.shade, 1.6)
    pot = solid("M36 40H66Q84 50 82 66Q80 82 66 88H36Q22 82 20 66Q18 50 36 40Z", JADE, 7, leaf)
    lid = solid(circle(51, 27, 5.5), GOLD, 2) + solid("M33 42Q36 30 51 30T69 42Z", JADE, 3)
    return (
        cord("M76 50Q95 44 93 61Q91 74 78 76", WOOD.light, 5, 2.6)
        + spout
        + pot
        + lid
        + line("M11 31q-5 -6 1 -11t1 -11", "#fff", 3.2, 0.75)
    )


def wine():
    label = (
        inked("M50 46L68 65L50 84L32 65Z", RED.base, 2)
        + fill("M50 55Q60 68 55 72Q50 76 45 72Q40 68 50 55Z", GOLD.light)
    )
    jar = solid("M36 32H64Q86 40 84 60Q82 80 68 92H32Q18 80 16 60Q14 40 36 32Z", WOOD, 8, label)
    cloth = (
        solid("M35 26L24 40L38 37L48 43L60 37L76 40L65 26Z", RED, 3)
        + solid("M36 27Q24 9 50 9T64 27Z", RED, 4)
    )
    return jar + cloth + cord("M35 27H65", GOLD.base, 3, 2)


def incense():
    sticks = "".join(
        cord(f"M{50 + x * 0.4} 56L{50 + x} 28", RED.base, 2.4, 1.5)
        + fill(circle(50 + x, 27, 2.6), GOLD.light)
        for x in (-13, 0, 13)
    )
    smoke = line("M50 22q-9 -5 -1 -9t-2 -8M37 22q-12 -2 -9 -10M63 22q13 -3 9 -12", PLUM.light, 3, 0.9)
    side = cord("M24 62Q8 62 12 48", GOLD.shade, 4, 2.4) + solid("M28 78L23 93H33L41 82Z", GOLD, 2)
    bowl = solid("M25 56Q14 86 50 86T75 56Z", GOLD, 6, line("M28 72h8v-6h8v8h12v-8h8v6h8", GOLD.shade, 2))
    return smoke + sticks + paired(side, 50) + bowl + solid(box(20, 51, 60, 9, 4), GOLD, 2)


def scroll():
    painting = fill("M26 68L40 38L50 56L58 46L74 68Z", JADE.base) + fill(circle(62, 34, 6), RED.base)
    roller = solid(box(-3, 8, 6, 84, 3), WOOD, 1) + solid(box(-7, 16, 14, 68, 4), BLUE, 4)
    return placed(
        placed(solid(box(18, 22, 64, 56), PAPER, 4, painting) + paired(placed(roller, 18), 50), -50, -50),
        50,
        50,
        0.95,
        -12,
    )


def tome():
    binding = line("M29 10V80M18 22H29M18 38H29M18 54H29M18 70H29", GOLD.light, 2)
    pages = solid("M18 78L24 91H85V18L78 10Z", PAPER, 2, line("M24 85H81V16", PAPER.shade, 1.5))
    cover = solid(box(18, 9, 60, 71, 3), PLUM, 5, binding + line(circle(53, 44, 18), GOLD.base, 2))
    return (
        pages
        + inked("M58 80V97l5 -4l5 4V80Z", RED.base, 2)
        + cover
        + sun(53, 44, 14, GOLD.light)
        + jewel(53, 44, 5, RED)
    )


def pill(sign, tone):
    """Raises an attack: a fiery pill on a dish."""
    flare = inked(star(50, 45, 12, 42, 33), tone.light, 2.4)
    dish = solid("M20 78H80Q74 93 50 93T20 78Z", GOLD, 3)
    return (
        flare
        + solid(circle(50, 46, 30), tone, 6)
        + dish
        + placed(inked(sign, PAPER.light, 1.6), 50, 46, 1.25, 0 if sign is FLAME else 40)
    )


def ward(sign, tone):
    """Raises the defence against what its sign shows."""
    outline = "M0 -42Q16 -32 35 -33Q38 22 0 44Q-38 22 -35 -33Q-16 -32 0 -42Z"
    face = solid(outline, IRON, 4) + placed(solid(outline, tone, 7), scale=0.8)
    return placed(face + placed(inked(sign, PAPER.light, 1.6), 0, -1, 1.2), 50, 50)


def knowledge():
    slip = "".join(
        solid(box(x, 20, 12, 64, 3), STRAW, 2.5, line(f"M{x + 6} 40v{8 + x % 7 * 3}", WOOD.shade, 2.2))
        for x in range(10, 70, 12)
    )
    ties = cord("M9 31H71M9 73H71", RED.base, 2, 1.2)
    brush = (
        solid(box(-4, -44, 8, 58, 3), JADE, 2)
        + solid("M-5 14Q-12 28 0 44Q12 28 5 14Z", PAPER, 2, fill(box(-12, 28, 24, 20), NIGHT.base))
    )
    return slip + ties + placed(brush + solid(box(-6, 10, 12, 6, 2), GOLD, 1), 76, 50, turn=16)


def speed():
    vane = "M0 -56Q22 -36 17 -12L9 -8L16 -4Q14 18 0 32Q-16 20 -18 0L-10 -4L-18 -12Q-18 -38 0 -56Z"
    barbs = line("M0 -20l12 -12M0 6l9 -14M0 -28l-10 -10M0 16l-10 -9", SKY.shade, 2)
    gusts = line("M8 24H36M14 36H28M62 76H92M72 64H88", SKY.light, 3.4, 0.8)
    return gusts + slanted(solid(vane, SKY, 6, barbs) + cord("M0 -34V52", PAPER.light, 2.6, 1.8))


def luck():
    leaf = solid(
        "M0 0Q-24 -14 -20 -30Q-14 -42 0 -33Q14 -42 20 -30Q24 -14 0 0Z",
        GRASS,
        4,
        line("M0 -4V-24", PINE.light, 2),
    )
    leaves = "".join(placed(leaf, 50, 45, turn=turn) for turn in (40, 130, 220, 310))
    return (
        cord("M50 46Q50 76 62 93", PINE.light, 4, 2.4) + leaves + jewel(50, 45, 5, GOLD) + sparkle(88, 12, 8)
    )


def fame():
    stand = paired(
        solid(box(11, 16, 8, 76, 2), RED, 2)
        + solid(box(5, 87, 20, 7, 3), WOOD, 2)
        + cord("M38 18L42 32", STRAW.base, 2, 1.4),
        50,
    )
    beam = solid("M4 7Q16 13 50 11T96 7L91 20H9Z", RED, 3)
    gong = (
        solid(circle(50, 55, 27), GOLD, 5, line(circle(50, 55, 19), GOLD.shade, 2))
        + solid(circle(50, 55, 9), GOLD, 3)
    )
    return stand + beam + gong + sparkle(37, 42, 7)


def seal(tone, ribbon, splendid=False):
    """A seal with a crouching lion for a handle."""
    mane = solid(star(38, 30, 9, 20, 15.5), tone, 3) + solid(circle(38, 31, 11), tone, 2)
    face = fill(circle(33.5, 29, 1.8) + circle(42.5, 29, 1.8), INK) + line("M34 35q2 3 4 0q2 3 4 0", INK, 1.5)
    lion = (
        cord("M72 44Q84 36 76 24", tone.base, 5, 2.6)
        + solid("M28 58V40Q50 26 68 34Q78 42 74 58Z", tone, 4, line("M42 58V50M58 58q-2 -12 9 -12", INK, 1.8))
    )
    block = solid(
        box(17, 56, 66, 34, 4),
        tone,
        6,
        line("M27 78V66H39V73H34M73 78V66H61V73H66M44 78H56", tone.shade, 2.4)
        + fill(box(10, 84, 80, 8), RED.base),
    )
    aura = glow(50, 50, 50, 50, GOLD.light, 0.5) + sparkle(88, 14, 9) + sparkle(9, 50, 7)
    return (aura if splendid else "") + lion + mane + face + block + tassel(86, 62, ribbon, 1.1, -8)


def sage():
    """A fan of crane feathers."""
    feather = solid(
        "M0 0Q-17 -34 -9 -54Q0 -68 9 -54Q17 -34 0 0Z",
        PORCELAIN,
        3,
        fill(box(-15, -70, 30, 19), NIGHT.light) + line("M0 -4V-46", PORCELAIN.shade, 1.5),
    )
    feathers = "".join(placed(feather, 50, 68, turn=turn) for turn in (-42, 42, -21, 21, 0))
    grip = solid(box(45.5, 68, 9, 27, 4), WOOD, 2) + solid("M33 58Q50 50 67 58Q62 76 50 76T33 58Z", GOLD, 3)
    return glow(50, 45, 50, 45, SKY.light, 0.45) + feathers + grip + jewel(50, 64, 6, JADE)


def hero():
    """A champion's coronet with two pheasant plumes."""
    plume = "M44 52Q44 8 22 9Q6 12 9 36"
    bars = f'<g stroke-dasharray="1 9">{line(plume, WOOD.shade, 4)}</g>'
    crown = (
        solid("M20 86L12 48L33 60L50 34L67 60L88 48L80 86Z", GOLD, 6) + solid(box(17, 79, 66, 12, 5), RED, 3)
    )
    stones = jewel(50, 65, 8.5, RED) + paired(jewel(29, 70, 4, JADE), 50) + jewel(50, 33, 6, RED)
    return (
        glow(50, 55, 50, 45, ORANGE.light, 0.45)
        + paired(cord(plume, ORANGE.base, 5.5, 2.4) + bars, 50)
        + crown
        + stones
    )


def coin(x, y, r):
    return (
        solid(circle(x, y, r), GOLD, 3)
        + inked(box(x - r * 0.28, y - r * 0.28, r * 0.56, r * 0.56), GOLD.shade, 1.8)
    )


def pouch():
    bag = solid(
        "M38 34Q10 52 13 74Q16 90 46 90T80 74Q82 52 56 34Z",
        LEATHER,
        8,
        line("M40 38l-6 12M54 38l6 12", LEATHER.shade, 2.4),
    )
    neck = solid("M38 34L27 13Q38 17 46 10Q56 17 67 13L56 34Z", LEATHER, 4)
    return (
        bag
        + neck
        + cord("M36 34H58Q70 36 72 46", RED.base, 4, 2.2)
        + coin(44, 66, 13)
        + coin(82, 70, 11)
        + coin(74, 83, 12)
    )


def chest():
    lid = solid("M12 40L18 12H82L88 40Z", RED, 4) + inked("M21 40L25 19H75L79 40Z", RED.shade, 1.6)
    hoard = (
        glow(50, 40, 46, 30, GOLD.light, 0.9)
        + "".join(coin(x, y, 10) for x, y in ((38, 40), (60, 38), (24, 49), (76, 49), (49, 47)))
    )
    straps = paired(inked(box(18, 52, 9, 38), GOLD.base, 2), 50)
    trunk = solid(box(9, 52, 82, 38, 4), RED, 6, straps) + solid(box(7, 49, 86, 9, 3), GOLD, 2)
    lock = solid(circle(50, 66, 10), GOLD, 3) + line("M50 63V70", INK, 3.4)
    return lid + hoard + trunk + lock + sparkle(72, 26, 9)


def gem():
    return (
        glow(50, 50, 50, 48, SKY.base, 0.5)
        + cut_stone(50, 48, 1.1, BLUE)
        + sparkle(26, 22, 12)
        + sparkle(80, 72, 8)
    )


def charm():
    knot = cord(ellipse(50, 14, 7, 9), RED.base, 3, 2)
    pattern = (
        line("M50 44L62 58L50 72L38 58ZM44 51L56 65M56 51L44 65", RED.base, 3)
        + line(box(33, 38, 34, 40, 2), RED.base, 1.6)
    )
    return (
        knot
        + tassel(50, 83, RED, 0.75)
        + solid("M27 34L40 22H60L73 34V83H27Z", GOLD, 5, pattern)
        + jewel(50, 27, 4.5, JADE)
    )


def banner():
    flames = "M24 16Q52 6 92 20L82 27L90 36L76 40L82 51L66 52L68 64L52 61L50 72L38 65L24 72Z"
    field = solid("M24 22Q48 15 74 24Q58 50 24 60Z", RED, 4, sun(43, 35, 12, GOLD.light))
    pole = solid(box(17, 14, 8, 81, 3), WOOD, 2) + solid("M21 2L28 14L21 19L14 14Z", COPPER, 2)
    return solid(flames, GOLD, 3) + field + pole


def peach():
    blush = glow(52, 24, 34, 36, RED.light, 0.9) + line("M54 16Q36 44 48 80", BLOSSOM.shade, 2.4)
    fruit = solid(
        "M55 9Q60 20 74 30Q90 44 84 64Q76 84 50 82Q22 84 16 62Q12 40 32 27Q48 20 55 9Z", BLOSSOM, 7, blush
    )
    leaf = solid("M50 84Q30 66 6 78Q24 100 50 84Z", PINE, 3, line("M50 84L16 80", PINE.shade, 1.8))
    return glow(50, 50, 50, 50, GOLD.light, 0.4) + fruit + paired(leaf, 50) + sparkle(86, 18, 9)


TOOLS = {
    draw.__name__: draw
    for draw in (
        bun, soup, elixir, tea, wine, incense, scroll, tome, knowledge, speed, luck, fame, sage, hero
    )
    + (pouch, chest, gem, charm, banner, peach)
} | {
    "attack": partial(pill, SWORD, RED),
    "defence": partial(ward, SWORD, RED),
    "farattack": partial(pill, ARROW, PINE),
    "fardefence": partial(ward, ARROW, PINE),
    "ceattack": partial(pill, FLAME, PLUM),
    "cedefence": partial(ward, FLAME, PLUM),
    "seal": partial(seal, JADE, RED),
    "sealgold": partial(seal, GOLD, PLUM, splendid=True),
}
