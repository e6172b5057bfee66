"""Trees and everything smaller that grows."""

from picture import BLOSSOM, GOLD, GRASS, INK, ORANGE, PAPER, PINE, RED, WOOD, Tone
from .pen import (
    WHITE,
    at,
    blob,
    box,
    clipped,
    flat,
    inked,
    mix,
    oval,
    puff,
    rod,
    shadow,
    solid,
    spread,
    stroke,
)

LEAF = Tone("#9ed06c", "#62a857", "#3f8052")
BARK = Tone("#a87b55", "#7d5539", "#573a2e")
CANE = Tone("#c3e08a", "#7fb85c", "#4c8a50")


def foliage(rng, clumps, tone):
    """Clumps (x, y, rx, ry) under one outline, each shaded on its own."""
    shapes = [puff(rng, *clump, count=10) for clump in clumps]
    body = stroke("".join(shapes), INK, 4)
    for shape, (x, y, rx, ry) in zip(shapes, clumps):
        body += flat(shape, tone.shade)
        body += flat(puff(rng, x - rx * 0.1, y - ry * 0.2, rx * 0.84, ry * 0.72), tone.base)
        body += flat(puff(rng, x - rx * 0.3, y - ry * 0.48, rx * 0.42, ry * 0.3, 7), tone.light)
        body += stroke(f"M{x + rx * 0.15:.1f} {y:.1f}q3 4 6 0", tone.shade, 1.3)
    return body


def _shaken(rng, clumps, by=4):
    return [(x + rng.uniform(-by, by), y + rng.uniform(-by, by), rx, ry) for x, y, rx, ry in clumps]


def tree(rng, tone=LEAF):
    trunk = solid("M-13 2q8-7 7-24l-14-24 7-3 12 17 10-19 7 4-10 25q-1 17 9 24q-14 3-28 0z", BARK, 4)
    clumps = (
        (0, -72, 24, 20),
        (0, -92, 27, 20),
        (-28, -72, 23, 18),
        (28, -73, 24, 18),
        (-14, -57, 22, 14),
        (17, -57, 20, 13),
    )
    return shadow(42) + trunk + foliage(rng, _shaken(rng, clumps), tone)


def pine(rng, tone=PINE):
    """The crooked pine of the hills, with level pads of needles."""
    trunk = solid(
        "M-11 2q10-14 1-34q-6-20 8-34q6-10 0-30h6q9 20 2 34q-9 14-3 28q9 20 9 36q-11 3-23 0z", BARK, 4
    )
    boughs = rod("M-4-42q-12-2-26-12M2-64q14 2 26-8M3-78l-20-6", BARK.base, 3)
    pads = ((3, -104, 24, 9), (-21, -86, 21, 8), (29, -76, 25, 9), (-33, -57, 23, 8))
    return shadow(36) + boughs + trunk + foliage(rng, _shaken(rng, pads, 3), tone)


def fir(rng, tone=PINE, snow=None):
    body = shadow(30) + inked(box(-4, -16, 8, 18), BARK.base)
    for half, y in ((33, -14), (26, -39), (18, -63)):
        w = half + rng.uniform(-2, 2)
        tier = f"M0 {y - 44}Q{-w * 0.35} {y - 16} {-w} {y}" + f"q{w / 3} 9 {w * 2 / 3} 0" * 3
        cap = flat(puff(rng, -5, y - 30, w, 17), snow.light) if snow else ""
        body += solid(f"{tier}Q{w * 0.35} {y - 16} 0 {y - 44}z", tone, 9, cap)
    return body


def willow(rng, tone=CANE):
    def curtain(y, xs, colour):
        fronds = ""
        for x in xs:
            top, drop, sway = y + x * x / 130, rng.uniform(34, 52), x * 0.16
            frond = f"M{x - 5} {top:.1f}q{sway - 4:.1f} {drop / 2:.1f} {sway + 5:.1f} {drop:.1f}"
            frond += f"Q{x + sway + 8:.1f} {top + drop / 2:.1f} {x + 5} {top:.1f}"
            fronds += inked(frond, colour, 1.2, mix(tone.shade, INK, 0.55))
        return fronds

    trunk = solid("M-12 2q14-20 0-62h13q2 40 12 62q-12 3-25 0z", BARK, 4)
    crown = foliage(rng, ((0, -93, 28, 14), (-25, -82, 19, 11), (25, -82, 20, 11)), tone)
    return (
        shadow(44)
        + curtain(-78, range(-36, 37, 9), tone.shade)
        + trunk
        + curtain(-86, (-43, 43, -34, 34, -24, 25, -15, 16), tone.base)
        + crown
        + curtain(-88, (-30, 29, -19, 9), tone.light)
    )


def dead_tree(rng, tone=BARK):
    limbs = f"M0-40q-18-8-22-30l-12-8M-20-64l5-18M2-52q18-6 22-24l14-{rng.randint(4, 12)}M22-72l-4-18"
    return (
        shadow(24) + rod(limbs, tone.shade, 3) + solid("M-12 2q10-14 6-42l5-50 4-2 4 54q-1 26 8 40z", tone, 4)
    )


def _fan(angles, leaf):
    return "".join(at(0, 0, leaf, turn=angle) for angle in angles)


def bamboo(rng, tone=CANE, height=170, canes=3):
    body, ink = shadow(22), mix(tone.shade, INK, 0.7)
    for x in spread(-5 * canes, 5 * canes, canes):
        tall = round(height * rng.uniform(0.75, 1.1))
        joints = "".join(f"M-4 {-y}h8" for y in range(rng.randint(12, 28), tall, 30))
        cane = inked(box(-3.5, -tall, 7, tall, 2), tone.base, 1.5, ink) + stroke(joints, ink, 1.5)
        for y in range(tall, int(tall * 0.6), -46):
            leaf = inked(
                "M0 0q13-7 31 0q-15 6-31 0z", rng.choice((tone.light, tone.base, tone.shade)), 1, ink
            )
            cane += at(0, -y, _fan((-28, 8, 44), leaf), rng.choice((-1, 1)), rng.uniform(-15, 15))
        body += at(x, rng.uniform(-3, 3), cane, turn=x * 0.25 + rng.uniform(-2, 2))
    return body


def palm(rng):
    frond = inked("M0 0q26-22 52 6l-12-5-2 5-9-7-4 6-8-7-5 5z", LEAF.base, 1.6)
    crown = _fan((-62, -25, 15), frond)
    return (
        shadow(28)
        + solid(
            "M-7 1q-2-48 12-86l6 2q-9 40-4 84z",
            WOOD,
            3,
            stroke("M-9-15h20m-20-15h20m-20-15h22m-20-15h22", WOOD.shade, 1.4),
        )
        + at(
            8,
            -84,
            crown + at(0, 0, crown, -0.95) + inked(oval(-3, 4, 4) + oval(4, 5, 4), ORANGE.shade, 1.4),
            turn=rng.uniform(-8, 8),
        )
    )


def bush(rng, tone=LEAF, bloom=None):
    body = shadow(30) + foliage(
        rng, _shaken(rng, ((0, -19, 17, 12), (-15, -9, 14, 9), (14, -9, 15, 9)), 2), tone
    )
    for _ in range(8 if bloom else 0):
        body += flat(oval(rng.uniform(-21, 21), rng.uniform(-24, -5), 2.3), bloom)
    return body


def tuft(rng, colour=GRASS.shade):
    return flat(f"M-6 0l-3-{rng.randint(5, 8)} 6 5 2-10 3 9 6-{rng.randint(5, 8)}-2 9z", colour)


def flower(rng, colours=(WHITE, GOLD.light, BLOSSOM.light)):
    petals = "".join(
        oval(x, y - 7, 2.1) for x, y in ((0, -2.6), (2.5, -0.8), (1.6, 2), (-1.6, 2), (-2.5, -0.8))
    )
    return (
        stroke("M0 0v-6", PINE.light, 1.3)
        + flat(petals, rng.choice(colours))
        + flat(oval(0, -7, 1.4), ORANGE.base)
    )


def fallen_leaf(rng, colours=(RED.base, ORANGE.base, GOLD.base)):
    return at(0, 0, flat("M-5 0q5-5 10 0q-5 4-10 0z", rng.choice(colours)), turn=rng.uniform(-50, 50))


def reeds(rng, tone=CANE):
    body = ""
    for x in (-11, 11, -5, 6, 0):
        tall, lean = rng.uniform(28, 48), x * 0.9 + rng.uniform(0, 6)
        body += inked(
            f"M{x - 2.5} 0q0 {-tall * 0.6:.1f} {lean:.1f} {-tall:.1f}Q{x + 3} {-tall * 0.5:.1f} {x + 2.5} 0z",
            rng.choice((tone.base, tone.light)),
            1,
            mix(tone.shade, INK, 0.5),
        )
        if abs(x) < 8:
            body += at(x + lean - 3, -tall, inked(box(-2.2, -8, 4.4, 13, 2), WOOD.base, 1), turn=lean * 1.5)
    return body


def fern(rng, tone=LEAF):
    leaf = inked("M0 0q-11-22 0-46q11 24 0 46z", tone.base, 1.6) + flat("M0-2q9-20 0-42z", tone.shade)
    return _fan([angle + rng.uniform(-7, 7) for angle in (-68, 68, -36, 36, 0)], leaf)


def lotus(rng):
    body = inked("M0 0l10-4a12 5.5 0 1 0 2 5z", LEAF.base, 1.2, PINE.shade)
    if rng.random() < 0.5:
        body += at(
            -2,
            -1,
            _fan((-55, 55, -25, 25, 0), inked("M0 0q-6-6 0-13q6 7 0 13z", BLOSSOM.light, 1, BLOSSOM.shade)),
        )
    return body


def mushroom(rng, tone=RED):
    cap = "M-24-24q0-24 24-24t24 24q-24 9-48 0z"
    spots = "".join(
        oval(x + rng.uniform(-2, 2), y, r, r * 0.75)
        for x, y, r in ((-12, -33, 4.5), (3, -41, 4), (13, -29, 3.5))
    )
    return (
        shadow(16)
        + solid("M-6-24q1 12-4 23q10 5 20 0q-5-11-4-23z", PAPER, 4)
        + solid(cap, tone, 6)
        + clipped(cap, flat(spots, PAPER.light))
    )


def crops(rng, columns=5, rows=3, tone=LEAF):
    """Cabbages on ridges of earth."""
    half, body = columns * 9, ""
    for row in range(rows):
        y, shift = (row + 1 - rows) * 15, (rows - row) * 5
        body += flat(blob(rng, shift, y, half + 16, 9, 0.06), WOOD.base)
        for x in spread(shift - half, shift + half, columns):
            body += inked(puff(rng, x, y - 4, 8, 5, 6), tone.base, 1.2, PINE.shade)
            body += inked(oval(x, y - 6.5, 4.2, 3.8), tone.light, 1, PINE.shade)
    return body


def meadow_dressing(scene, top, tone=GRASS, flowers=14):
    scene.scatter(tuft, 46, top, colour=mix(tone.shade, tone.base, 0.1))
    scene.scatter(tuft, 16, top, colour=tone.light)
    scene.scatter(flower, flowers, top + 30)
