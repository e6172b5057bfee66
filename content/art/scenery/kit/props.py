"""The things that people leave about."""

from picture import BLUE, GOLD, INK, JADE, NIGHT, PAPER, RED, SAND, STONE, WOOD
from .buildings import DARK, THATCH, pillars
from .lights import lantern
from .pen import at, box, flat, inked, mirrored, oval, rod, shadow, smooth, solid, spread, stroke


def banner(tone=RED, emblem=None):
    cloth = "M3-98H33q-3 26 3 58l-16-9-15 10q2-30-2-59z"
    mark = emblem or stroke(oval(18, -75, 7), PAPER.light, 2) + flat(oval(18, -75, 2.5), PAPER.light)
    return (
        shadow(10)
        + rod("M0 0v-106", WOOD.base, 3)
        + solid(cloth, tone, 5, mark, 1.8)
        + rod("M-3-98h39", WOOD.light, 2, 1.3)
        + inked("M0-118l4 9-4 4-4-4z", GOLD.base, 1.4)
    )


def fence(scene, points, steps=4):
    posts = smooth(points, steps=steps)
    for (x, y), (nx, ny) in zip(posts, posts[1:] + posts[-1:]):
        run = f"l{nx - x:.1f} {ny - y:.1f}"
        post = rod("M0 0v-23", WOOD.base, 3.4, 1.4)
        scene.put(rod(f"M0-17{run}M0-8{run}", WOOD.light, 2, 1.2) + post + at(nx - x, ny - y, post), (x, y))


def stake(rng, height=44):
    """One log of a palisade."""
    tall = height + rng.uniform(-3, 3)
    return (
        inked(f"M-6 0v{8 - tall:.1f}l6-10 6 10V0q-6 3-12 0z", WOOD.light, 1.5)
        + flat(f"M1.5 0v{1 - tall:.1f}l3.8 7V0z", WOOD.base)
        + stroke("M-6-14h12", WOOD.shade, 2.5)
    )


def barricade():
    crosses = "".join(f"M{x - 11} 0l22-32M{x + 11} 2l-22-32" for x in (-26, 0, 26))
    return shadow(44, 7) + rod(crosses, WOOD.light, 3) + rod("M-42-15h84", WOOD.base, 5)


def barrel():
    return (
        shadow(15)
        + solid(
            "M-11-26q-5 13 0 26q11 4 22 0q5-13 0-26z",
            WOOD,
            5,
            stroke("M-14-19q14 5 28 0M-14-8q14 5 28 0", NIGHT.base, 2),
            1.6,
        )
        + inked(oval(0, -26, 11, 3.6), WOOD.light, 1.6)
    )


def crate():
    return (
        shadow(19)
        + inked("M-14-23l5-7h27l-5 7z", SAND.base, 1.6)
        + inked("M13 0l5-7v-23l-5 7z", WOOD.shade, 1.6)
        + inked(box(-14, -23, 27, 23), WOOD.light, 1.6)
        + stroke(box(-10, -19, 19, 15) + "l19 15", WOOD.base, 1.6)
    )


def jar(tone=WOOD):
    return (
        shadow(14)
        + solid(
            "M-6-25c-13 6-10 20-2 26h16c8-6 11-20-2-26z",
            tone,
            5,
            flat("M-2-18l6 6-6 6-6-6z", PAPER.base),
            1.6,
        )
        + inked(box(-8, -29, 16, 5, 2), RED.base, 1.4)
    )


def sack():
    return (
        shadow(14)
        + solid("M-4-21c-12 7-14 22-4 22h16c10 0 8-15-4-22l4-7H-8z", SAND, 4, line=1.6)
        + stroke("M-5-21h10", RED.shade)
    )


def stores():
    return at(-20, -6, crate()) + at(12, -8, barrel()) + at(-4, 5, sack()) + at(26, 6, jar(), 0.8)


def logs():
    return shadow(28) + "".join(
        inked(oval(x, y, 6.5), SAND.base, 1.6) + stroke(oval(x, y, 2.6), WOOD.light, 1.2)
        for x, y in (
            (-19, -6),
            (-6, -6),
            (7, -6),
            (20, -6),
            (-13, -17),
            (0, -17),
            (13, -17),
            (-6, -28),
            (7, -28),
        )
    )


def haystack():
    return (
        shadow(30)
        + rod("M0-40v-14", WOOD.base, 2)
        + solid(
            "M-27 0c-2-26 12-44 27-44s29 18 27 44q-27 8-54 0z",
            THATCH,
            9,
            stroke("M-24-22q24 9 48 0M-14-12l-1 8M2-10v9M-7-36l-3 9M8-35l2 8M15-12l1 8", THATCH.shade, 1.4),
        )
    )


def wheel(radius=14):
    spokes = "".join(
        at(0, 0, stroke(f"M{-radius} 0H{radius}", WOOD.shade, 2), turn=turn) for turn in (10, 70, 130)
    )
    return spokes + rod(oval(0, 0, radius), WOOD.light, 2.6, 1.4) + inked(oval(0, 0, 3), WOOD.base, 1.3)


def cart():
    load = at(-16, -26, sack()) + at(14, -24, barrel(), 0.9) + at(-1, -24, sack(), 0.9)
    return (
        shadow(42, 7)
        + rod("M26-20L62-4", WOOD.base, 3)
        + load
        + solid(box(-32, -32, 62, 17), WOOD, 3, stroke("M-32-24h62", WOOD.shade, 1.2))
        + at(-4, -13, wheel())
    )


def spear():
    return (
        rod("M0 0v-54", WOOD.light, 1.8, 1.2)
        + inked("M0-70l4 12-4 5-4-5z", STONE.light, 1.3)
        + flat("M0-54l5 9H-5z", RED.base)
    )


def sword():
    return (
        inked("M-3-12v-32l3-7 3 7v32z", STONE.light, 1.4)
        + rod("M0-11v11", RED.shade, 2.4, 1.2)
        + rod("M-7-12h14", GOLD.base, 2, 1.2)
    )


def shield(tone=RED):
    return solid(oval(0, 0, 13), tone, 4, stroke(oval(0, 0, 9), GOLD.base, 1.4), 1.7) + inked(
        oval(0, 0, 3.5), GOLD.base, 1.2
    )


def weapon_rack():
    return (
        shadow(34, 6)
        + "".join(at(x, -2, spear()) for x in (-17, -5, 7))
        + at(18, -4, sword())
        + rod("M-28 0v-42M28 0v-42M-31-36h62M-28-9h56", WOOD.base, 3)
        + at(-26, -9, shield(), 0.9)
    )


def target():
    rings = "".join(
        inked(oval(0, -32, r), colour, line)
        for r, colour, line in (
            (19, THATCH.base, 2),
            (13, PAPER.light, 1),
            (8, RED.base, 1),
            (3, GOLD.light, 1),
        )
    )
    return (
        shadow(20)
        + rod("M-14 0L0-40L14 0", WOOD.base, 3)
        + rings
        + stroke("M3-35l-20 7", INK, 1.5)
        + flat("M-15-29l-7-2-3 4 3 4z", BLUE.base)
    )


def dummy():
    return (
        shadow(16)
        + rod("M0 0v-30M-21-38h42", WOOD.base, 3.4)
        + solid(box(-11, -45, 22, 28, 7), THATCH, 4, stroke("M-11-27h22", RED.base, 3), 1.7)
        + inked(oval(0, -53, 8.5), THATCH.light, 1.7)
        + stroke("M-5-54l3 3m0-3l-3 3M2-54l3 3m0-3l-3 3", INK, 1)
        + inked("M-16-57L0-68l16 11z", THATCH.shade, 1.6)
    )


def drum():
    return (
        shadow(28)
        + rod("M-22 0L-12-26M22 0L12-26M-18-9h36", WOOD.shade, 4)
        + solid(oval(3, -42, 26, 24), RED, 6)
        + inked(oval(-3, -42, 19, 21), PAPER.base)
        + stroke("M-3-52a5 5 0 0 1 0 10a5 5 0 0 0 0 10" + oval(-3, -42, 10), RED.base, 1.8)
    )


def teapot(tone=JADE):
    return (
        rod("M6-6l7-6M-6-10q-9 1-1 7", tone.base, 1.6, 1.1)
        + inked(oval(0, -6.5, 8, 6.5), tone.base, 1.4)
        + inked(oval(0, -14, 2), tone.light, 1.1)
    )


def tea_table(tone=WOOD):
    stool = (
        shadow(11)
        + solid("M-8-13q-3 7 0 13q8 3 16 0q3-6 0-13z", tone, 3, line=1.5)
        + inked(oval(0, -13, 8, 3), tone.light, 1.4)
    )
    cups = inked("M-19-32h7l-1 5h-5zM13-30h7l-1 5h-5z", PAPER.light, 1.1)
    return (
        shadow(32)
        + pillars((-17, 17), 22, tone, 5)
        + inked(oval(0, -23, 29, 10), tone.shade)
        + inked(oval(0, -27, 29, 10), tone.light)
        + at(0, -27, teapot())
        + cups
        + at(-41, 3, stool)
        + at(41, 3, stool)
    )


def anvil():
    return (
        shadow(24)
        + solid("M-15-16l-2 16q17 6 34 0l-2-16z", WOOD, 6)
        + inked(oval(0, -16, 15, 4), SAND.base, 1.5)
        + solid("M-28-38H20v7q-12 1-12 8l5 6h-26l5-6q0-6-6-7q-10-1-14-8z", NIGHT, 3)
        + stroke("M-20-36H17", STONE.light, 1.6)
    )


def coins(rng):
    glints = "".join(oval(rng.uniform(-17, 17), rng.uniform(-9, 0), 3, 1.7) for _ in range(8))
    return solid(
        "M-28 0q14-6 20-15q8-7 16 0q6 9 20 15q-28 8-56 0z", GOLD, 5, stroke(glints, GOLD.shade, 1), 1.6
    ) + inked(oval(-32, 5, 4, 2.2) + oval(24, 8, 4, 2.2), GOLD.base, 1.1)


def chest(lid_open=False, tone=RED):
    """84 wide, with a clear front for a caption."""
    straps = mirrored(flat(box(35, -70, 7, 70), GOLD.base))
    front = solid(box(-42, -36, 84, 36, 3), tone, 4, straps)
    if lid_open:
        gold = "".join(
            inked(oval(x, -38 - 7 * (1 - abs(x) / 34), 8, 6), GOLD.light if i % 2 else GOLD.base, 1.3)
            for i, x in enumerate(spread(-30, 30, 7))
        )
        return (
            solid(box(-40, -70, 80, 36, 7), tone, 4)
            + inked(box(-33, -63, 66, 28, 4), DARK, 1.2)
            + gold
            + front
        )
    return (
        front
        + solid("M-43-36q0-20 14-20h58q14 0 14 20z", tone, 4, straps)
        + inked(box(-6, -45, 12, 11, 3), GOLD.base, 1.5)
    )


def crystal(rng, tone=JADE):
    shard = inked("M-6 0l-1-24 7-10 7 10-1 24z", tone.base, 1.6) + flat("M-5-1l-1-23 6-8v31z", tone.light)
    return "".join(
        at(x, 0, shard, size * rng.uniform(0.9, 1.1), turn)
        for x, size, turn in ((0, 1.15, 3), (-7, 0.75, -28), (8, 0.65, 32))
    )


def boat():
    return (
        flat(oval(2, 2, 56, 7), NIGHT.base, 0.2)
        + inked("M-54-18Q0-26 54-20Q0-2-54-18z", WOOD.shade, 1.6)
        + solid(
            "M-20-10q-2-28 14-28h20q14 2 12 28z",
            THATCH,
            5,
            stroke("M2-38q10 4 8 28M10-38q10 4 8 28", THATCH.shade, 1.2),
        )
        + inked("M-16-10q0-22 9-22t9 22z", DARK, 1.2)
        + solid("M-56-20Q0-2 56-22Q46 2 26 3h-54Q-46 0-56-20z", WOOD, 5)
        + rod("M40-14l14-36", WOOD.light, 1.6, 1.1)
        + at(54, -50, lantern(), 0.6)
    )


def column(rng, height=90, tone=STONE):
    """A broken pillar."""
    top = f"M-13-8V{-height}l7 {-rng.randint(3, 9)} 6 9 6 -4 7 {rng.randint(5, 12)}V-8z"
    flutes = stroke(f"M-6-8V{-height}M2-8V{-height}M-13 {-height * 0.5}l9 4 4-5", tone.shade, 1.2)
    return shadow(26) + solid(top, tone, 7, flutes) + solid(box(-19, -11, 38, 12, 2), tone, 4)


def guardian(tone=STONE):
    """A stone lion on its block."""
    mane = "".join(
        inked(oval(x, y, 6), tone.shade, 1.3)
        for x, y in ((-12, -44), (12, -44), (-13, -54), (13, -54), (-6, -62), (6, -62))
    )
    return (
        shadow(24)
        + solid(box(-19, -14, 38, 15), tone, 4)
        + solid("M-15-14q-2-22 8-30h14q10 8 8 30z", tone, 5, stroke("M-4-30v16M4-30v16", INK, 1.3))
        + mane
        + solid(oval(0, -50, 12, 11), tone, 3, line=1.6)
        + flat(oval(-5, -53, 1.7) + oval(5, -53, 1.7) + oval(0, -49, 2.4, 1.5), INK)
        + stroke("M-6-46q3 3 6 0q3 3 6 0", INK, 1.2)
        + inked("M-9-39q9 3 18 0l-9 10z", RED.base, 1.2)
    )
