"""Roofs, and what people put under them."""

from picture import BLUE, GOLD, INK, JADE, NIGHT, PAPER, PLUM, RED, SAND, STONE, WOOD, Tone
from .land import CRAG, FLAGS, steps
from .pen import arch, at, box, flat, inked, mirrored, mix, oval, rod, shadow, solid, spread, stroke

SLATE = Tone("#7f93b2", "#566a8f", "#3b4868")
BRICK = Tone("#c9805a", "#a85a44", "#7a3d38")
THATCH = Tone("#f0d48a", "#d4ab5e", "#a37c45")
DARK = "#3a2630"  # the inside of a doorway
BANNERS = (BLUE, GOLD, RED, JADE, PLUM)


def roof(width, height, tone=SLATE, ridge=0.56):
    """A hipped roof with turned-up corners, whose eave is at y = 0."""
    w, r = width / 2, width / 2 * ridge
    eave = f"M{-w} -8Q{-w + 6} 1 {-w + 22} 1H{w - 22}Q{w - 6} 1 {w} -8"
    hip_x, hip_y = r + (w - r) * 0.3, -height * 0.35
    outline = f"{eave}Q{hip_x} {hip_y} {r} {-height}H{-r}Q{-hip_x} {hip_y} {-w} -8z"
    tiles = "".join(
        f"M{k * r:.1f} {-height}Q{k * (r + (w - r) * 0.2):.1f} {-height * 0.4} {k * (w - 5):.1f} 1"
        for k in spread(-1, 1, int(width / 9))
    )
    detail = at(-1.6, 0, stroke(tiles, tone.light, 1.2)) + stroke(tiles, tone.shade, 1.6)
    return (
        solid(outline, tone, 7, detail)
        + rod(eave, tone.light, 2, 1.4)
        + rod(f"M{-r - 5} {-height - 6}q1 6 8 6H{r - 3}q7 0 8-6", tone.light, 3, 1.5)
    )


def lattice(x, y, width, height, paper=GOLD.light):
    bars = "".join(f"M{x + k:.1f} {y}v{height}" for k in spread(0, width, int(width / 6) + 2))
    bars += "".join(f"M{x} {y + k:.1f}h{width}" for k in spread(0, height, int(height / 8) + 2))
    frame = box(x, y, width, height)
    return flat(frame, paper) + stroke(bars, WOOD.base, 1.1) + stroke(frame, INK, 1.6)


def pillars(xs, height, tone=RED, width=6):
    return "".join(
        inked(box(x - width / 2, -height, width, height), tone.base, 1.6)
        + flat(box(x + width * 0.1, 1 - height, width * 0.28, height - 2), tone.shade)
        for x in xs
    )


def door(width, height, tone=RED):
    return (
        inked(box(-width / 2, -height, width, height), tone.shade, 1.6)
        + stroke(f"M0 0v{-height}", INK, 1.3)
        + mirrored(flat(oval(3.5, -height * 0.45, 1.7), GOLD.base))
    )


def storey(width, height, wall=PAPER, timber=RED, doorway=True):
    w = width / 2
    body = inked(box(-w, -height, width, height), wall.base) + inked(
        box(-w, -height * 0.2, width, height * 0.2), wall.shade, 1.2
    )
    body += mirrored(lattice(w * 0.44, -height * 0.68, w * 0.38, height * 0.38))
    body += (
        door(w * 0.5, height * 0.74, timber)
        if doorway
        else lattice(-w * 0.2, -height * 0.68, w * 0.4, height * 0.38)
    )
    return (
        body
        + pillars((-w, -w * 0.3, w * 0.3, w), height, timber, 5)
        + flat(box(-w, -height, width, height * 0.24), INK, 0.28)
    )


def plinth(width, height=8):
    return shadow(width * 0.56, 6) + solid(box(-width / 2, -height, width, height), FLAGS, 3)


def house(width=100, tiles=SLATE, wall=PAPER, timber=WOOD, height=42):
    return (
        plinth(width + 12)
        + at(0, -8, storey(width, height, wall, timber))
        + at(0, -6 - height, roof(width + 36, 24 + width * 0.1, tiles))
    )


def hall(width=120, tiles=SLATE, timber=RED):
    """A house of two storeys."""
    upper = storey(width * 0.62, 28, PAPER, timber, doorway=False) + at(
        0, -26, roof(width * 0.62 + 38, 26, tiles)
    )
    return (
        plinth(width + 16)
        + at(0, -8, storey(width, 44, PAPER, timber))
        + at(0, -68, upper)
        + at(0, -50, roof(width + 38, 20, tiles, 0.55))
        + at(0, 5, steps(width * 0.34, 2, rise=6))
    )


def finial():
    return rod("M0 0v-14", GOLD.base, 2, 1.2) + inked(oval(0, -6, 4), GOLD.base, 1.4)


def pavilion(tiles=SLATE, timber=RED):
    rail = rod("M-34-20h20M14-20h20M-27-20v11M-20-20v11M27-20v11M20-20v11", timber.base, 1.6, 1.1)
    return (
        plinth(84)
        + at(0, -8, pillars((-14, 14), 48, Tone(timber.base, timber.shade, timber.shade), 5))
        + rail
        + at(0, -8, pillars((-34, 34), 48, timber))
        + at(0, -54, roof(112, 34, tiles, 0.1))
        + at(0, -90, finial())
    )


def pagoda(floors=4, tiles=SLATE):
    body = plinth(70)
    for i in range(floors):
        width = 54 - i * 8
        body += at(
            0,
            -8 - i * 31,
            solid(box(-width / 2, -24, width, 24), PAPER, 7) + inked(arch(0, 0, 10, 15), RED.shade, 1.3),
        )
    for i in range(floors):
        body += at(0, -29 - i * 31, roof(88 - i * 9, 11, tiles, 0.45))
    return body + at(0, -9 - floors * 31, finial())


def gateway(width=90, height=70, tiles=SLATE, timber=RED):
    """An open gate of two pillars under a small roof."""
    w = width / 2
    feet = mirrored(inked(box(w - 7, -9, 14, 10, 2), STONE.base, 1.6))
    return (
        pillars((-w, w), height, timber, 8)
        + feet
        + solid(box(-w - 10, 10 - height, width + 20, 7), timber, 3, line=1.6)
        + inked(box(-11, -height, 22, 15), GOLD.base, 1.5)
        + at(0, -height, roof(width + 46, 16, tiles, 0.7))
    )


def masonry(width, height, course=12):
    joints = ""
    for i, y in enumerate(range(0, -height, -course)):
        joints += f"M0 {y}h{width}" + "".join(
            f"M{x} {y}v{-course}" for x in range(i % 2 * course, width, course * 2)
        )
    return joints


def rampart(width, height, tone=CRAG):
    """A battlemented wall that runs to the right from its foot."""
    teeth = width // 28
    outline = f"M0 0V{-height}" + f"v-9h{width / teeth - 10:.2f}v9h10" * teeth + f"L{width} 0z"
    return (
        flat(box(0, 0, width + 8, 9), INK, 0.15)
        + solid(outline, tone, 3, stroke(masonry(width, height - 12), mix(tone.base, tone.shade, 0.6), 1))
        + stroke(f"M0 {8 - height}h{width}", INK, 1.3)
    )


def garden_wall(width, height=46, tiles=SLATE, wall=PAPER):
    """A plastered wall under a coping of tiles, running to the right."""
    ribs = "".join(f"M{x} {-height - 11}v12" for x in range(4, width, 8))
    return (
        flat(box(0, 0, width, 8), INK, 0.15)
        + inked(box(0, -height, width, height), wall.base)
        + inked(box(0, -10, width, 10), STONE.base, 1.4)
        + flat(box(0, -height, width, 8), INK, 0.18)
        + solid(box(-4, -height - 11, width + 8, 12, 3), tiles, 3, stroke(ribs, tiles.shade, 1.5))
    )


def pennant(tone=RED):
    return rod("M0 0v-22", WOOD.base, 1.5, 1.1) + inked("M1-22q9-2 19 5q-10 1-19 6z", tone.base, 1.3)


def tent(cloth=PAPER, trim=RED):
    """A round campaign tent, 112 wide and 108 tall with its pennant."""
    seams = stroke("M-34-44l-3 46M34-44l3 46", cloth.shade, 1.4) + stroke("M-52-6q52 12 104 0", trim.base, 4)
    crown = stroke("M0-88L-32-42M0-88L-11-40M0-88L11-40M0-88L32-42", cloth.shade, 1.3)
    crown += inked("M-30-92v22q10 9 20 1q10 10 20 0q10 8 20-1v-22z", trim.base, 1.4)
    valance = "M-52-47l1 10q51 8 102 0l1-10z"
    return (
        shadow(53, 7)
        + solid("M-46-46l-4 45q50 11 100 0l-4-45z", cloth, 13, seams)
        + inked("M0-40Q-5-12-17 4h34Q5-12 0-40z", DARK, 1.6)
        + mirrored(inked("M0-40Q5-12 17 4l6-14Q10-20 0-40z", trim.base, 1.4))
        + at(0, -84, pennant(trim))
        + inked(valance, trim.base, 1.6)
        + stroke("M-46-40q46 6.5 92 0", GOLD.base, 1.3)
        + solid("M0-88Q-20-60-53-47q53 7 106 0Q20-60 0-88z", cloth, 9, crown)
    )


def ridge_tent(cloth=SAND):
    return (
        shadow(52, 9)
        + stroke("M-18-50L-58 4M34-52L62-4", WOOD.shade, 1.2)
        + solid(
            "M-18-50L34-52Q40-24 54-6L12 2z",
            Tone(cloth.base, cloth.shade, cloth.shade),
            3,
            stroke("M0-51L26 0M17-52L40-3", cloth.base, 1.3),
        )
        + solid("M-18-50Q-28-20-46 0L12 2Q-8-20-18-50z", cloth, 3)
        + inked("M-18-34Q-21-14-29 1H-5Q-15-14-18-34z", DARK, 1.4)
        + rod("M-18-50v-7M34-52v-6", WOOD.base, 2, 1.2)
    )


def watchtower(tiles=THATCH):
    return (
        shadow(32)
        + rod("M-19-8L15-40L-13-68M19-8L-15-40L13-68", WOOD.shade, 2.5)
        + rod("M-22 0L-15-72V-112M22 0L15-72V-112", WOOD.base, 4)
        + solid(
            box(-25, -90, 50, 21), WOOD, 4, stroke("M-15-90v21m10 0v-21m10 0v21m10 0v-21", WOOD.shade, 1.2)
        )
        + at(0, -108, roof(72, 22, tiles, 0.25))
    )


def awning(width, height, tone):
    count = 2 * round(width / 26) + 1
    xs, body = spread(-width / 2, width / 2, count + 1), ""
    for i, (a, b) in enumerate(zip(xs, xs[1:])):
        body += inked(
            f"M{a * 0.84:.1f} {-height}L{a:.1f} 0"
            f"q{(b - a) / 2:.1f} 10 {b - a:.1f} 0L{b * 0.84:.1f} {-height}z",
            PAPER.light if i % 2 else tone.base,
            1.4,
        )
    return body


def stall(tone=RED, wares=GOLD, width=84):
    w = width / 2 - 6
    goods = "".join(
        inked(oval(x - 4, -25, 4) + oval(x + 4, -25, 4), wares.base, 1.2)
        + inked(oval(x, -30, 4), wares.light, 1.2)
        for x in spread(13 - w, w - 13, 3)
    )
    return (
        shadow(w + 10, 7)
        + flat(box(-w, -56, 2 * w, 36), DARK, 0.55)
        + pillars((-w, w), 56, WOOD, 4)
        + goods
        + solid(
            box(-w - 2, -22, 2 * w + 4, 22),
            WOOD,
            4,
            stroke(f"M{-w} -15h{2 * w}m0 7h{-2 * w}", WOOD.shade, 1.1),
        )
        + at(0, -52, awning(width, 20, tone))
    )


def bridge(width=130, tone=RED):
    """An arched footbridge, seen from the side."""
    w = width / 2
    posts = "".join(f"M{k * w:.1f} {-20 * (1 - k * k):.1f}v-17" for k in spread(-0.92, 0.92, 6))
    rail = rod(posts, tone.base, 3) + rod(f"M{-w * 0.92} -16Q0-50 {w * 0.92} -16", tone.base, 2.5)
    planks = "".join(f"M{x:.1f} 9v-60" for x in spread(-w, w, 15))
    deck = solid(
        f"M{-w} 0Q0-40 {w} 0v-18Q0-58 {-w} -18z",
        Tone(SAND.base, WOOD.light, WOOD.base),
        2,
        stroke(planks, WOOD.base, 1.2),
    )
    return at(0, -18, rail) + deck + inked(f"M{-w} 0Q0-40 {w} 0v7Q0-31 {-w} 7z", tone.shade) + rail


def well():
    return (
        shadow(26)
        + pillars((-17, 17), 50, WOOD, 4)
        + stroke("M0-44v20", INK, 1.3)
        + solid(
            "M-21-18v15q21 11 42 0v-15z",
            STONE,
            7,
            stroke("M-21-10q21 10 42 0M-8-13v8M9-5v8", STONE.shade, 1.1),
        )
        + inked(oval(0, -18, 21, 7), STONE.light)
        + flat(oval(0, -18, 15, 4), NIGHT.base)
        + inked(box(-4, -34, 8, 8), WOOD.light, 1.3)
        + at(0, -47, roof(58, 13))
    )
