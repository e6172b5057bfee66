"""The effects of the elements. Each function gives four frames."""

from pen import paired
from picture import BLUE, GOLD, GRASS, JADE, NIGHT, ORANGE, PLUM, SAND, SKY, WOOD
from roles.strokes import WHITE, flat, line, oval, place, solid, star
from roles.tones import IRON, SNOW

from .shapes import FEET, around, bright, burst, cracks, drop, flame, glow, ground_ring, layered
from .shapes import moon, puff, ring, rock, row, scatter, shard, spike, stream, sweep, twinkle


def fire():
    blaze, ember = flame(), shard(ORANGE, 5)
    return (
        ground_ring(42, ORANGE)
        + row(blaze, (-36, FEET, 0.55), (36, FEET, 0.6), (-14, 55, 0.7), (14, 55, 0.5)),
        glow(56, ORANGE)
        + row(blaze, (-30, 50, 1.15, -10), (30, 50, 1.25, 10), (0, 55, 1.5))
        + row(ember, (-30, -26, 1), (24, -38, 1.2), (-8, -44, 0.8)),
        glow(62, ORANGE)
        + row(blaze, (-28, 50, 1.25, -20), (28, 50, 1.25, 18), (0, 56, 2.35))
        + row(ember, (-44, -30, 1.3), (48, -34, 1), (-28, -50, 1)),
        row(puff(IRON), (-18, -22, 0.9), (20, -42, 0.7))
        + scatter(ember, 8, 50)
        + row(blaze, (-28, 52, 0.55), (26, 52, 0.7), (0, 56, 0.35)),
    )


def water():
    foam = line("M-6 -44C4 -66 34 -60 34 -42", WHITE, 9) + line(
        "M-18 -4Q-20 -24 -8 -36M-8 -4Q-11 -16 -5 -26", SKY.base, 2
    )
    wave = solid(
        "M-32 0C-26 -22 -22 -56 8 -57C28 -57 36 -42 28 -33C24 -43 6 -42 6 -26Q7 -8 22 0Z", BLUE, foam, 3
    )
    jet = "M-30 0Q-32 -26 -52 -44C-58 -56 -40 -58 -24 -34Q-22 -56 -32 -76C-34 -90 -16 -86 -10 -54"
    jet += "Q-6 -76 -8 -98C-6 -112 8 -112 9 -98Q6 -76 11 -54C18 -84 36 -86 33 -73Q22 -54 25 -34"
    jet += "C42 -60 58 -54 52 -42Q32 -26 30 0Q0 8 -30 0Z"
    spout = solid(jet, BLUE, place(flat(jet, SKY.base), scale=0.66) + place(flat(jet, WHITE), scale=0.36), 3)
    pool = flat(oval(0, FEET + 4, 50, 10), BLUE.light, opacity=0.7) + ground_ring(50, SKY, 2.5, FEET + 4)
    bubble = flat(oval(0, 0, 7), SKY.light, 1.3, 0.8, BLUE.base) + line("M-4 -1q0 -3 3 -3", WHITE, 1.5)
    return (
        pool
        + ground_ring(28, SKY, 2, FEET + 4)
        + row(drop(SKY), (-30, 24, 1.2, -25), (28, 18, 1.3, 25), (0, 26, 1)),
        pool
        + paired(place(wave, (-33, 52), scale=(0.9, 1.25)))
        + row(drop(SKY), (-22, -34, 1, 30), (20, -38, 1, -30)),
        pool
        + place(spout, (0, 52))
        + paired(row(drop(SKY), (52, -22, 1.2, 40), (34, -48, 1.1, 25), (50, 28, 1, 70))),
        pool + scatter(bubble, 9, 50),
    )


def wind():
    leaf = flat("M0 -7Q7 0 0 7Q-7 0 0 -7Z", GRASS.base, 1) + line("M0 -4V9", width=0.8)

    def funnel(coils, flare):
        def coil(i):
            band = sweep((0, 0), 14 + flare * i, 50, 320, 9 + flare * i * 0.55, JADE)
            return place(band, (5 * (-1) ** i * min(i, 1), FEET - 17 * i), -6, (1, 0.4))

        return "".join(coil(i) for i in range(coils))

    gust = stream("M-56 0H8C30 0 28 -24 14 -22C6 -20 8 -10 15 -12", JADE, 3.4)
    return (
        row(gust, (6, -12, 1), (-4, 18, 0.9, 180)) + scatter(leaf, 3, 46, spin=True),
        funnel(4, 8) + scatter(leaf, 5, 50, 40, True),
        funnel(6, 8.2) + scatter(leaf, 8, 55, 90, True),
        around(sweep((0, 30), 34, -50, 50, 7, JADE), 4, 44, 30) + scatter(leaf, 6, 40, 10, True),
    )


def earth():
    crag, stone, dust = spike(WOOD), rock(SAND), puff(SAND)
    return (
        cracks(58)
        + paired(row(dust, (40, 44, 0.8)))
        + row(stone, (-34, 14, 1.3, 20), (32, 4, 1.5, 70), (8, 32, 1), (-12, -6, 0.8)),
        cracks(58)
        + row(crag, (-32, 50, 0.9, -16), (32, 50, 1, 16), (0, 54, 0.7))
        + row(stone, (-44, -10, 0.9), (42, -18, 0.8, 50)),
        row(
            crag, (-24, 48, 1.4, -18), (24, 48, 1.5, 16), (0, 52, 2.1), (-38, 52, 0.6, -34), (38, 52, 0.6, 34)
        )
        + paired(row(dust, (22, 54, 0.8)))
        + row(stone, (-42, -40, 1.1), (38, -48, 0.9, 40)),
        row(stone, (-22, 46, 1.5), (24, 47, 1.7, 80), (0, 52, 1.1, 30), (-30, -4, 0.7), (34, 6, 0.6))
        + paired(row(dust, (42, 40, 0.9))),
    )


def sun():
    def disc(radius):
        rays = bright(star(0, 0, radius, radius * 0.68, 12), ORANGE)
        return place(rays + layered(oval(0, 0, radius * 0.62), GOLD), (0, -38))

    def beam(spread, opacity):
        path = f"M{-spread / 4} -38H{spread / 4}L{spread} {FEET}Q0 {FEET + 16} {-spread} {FEET}Z"
        return flat(path, GOLD.light, opacity=opacity) + place(
            flat(path, WHITE, opacity=opacity), scale=(0.5, 1)
        )

    return (
        glow(26, GOLD, (0, -38))
        + beam(10, 0.4)
        + disc(21)
        + row(twinkle(GOLD), (-34, -36, 1), (34, -44, 0.8)),
        beam(26, 0.6) + ground_ring(28, GOLD) + disc(23),
        beam(54, 0.7) + ground_ring(55, ORANGE, 4) + place(burst(32, GOLD, 10), (0, 22)) + disc(26),
        beam(12, 0.35) + disc(13) + scatter(twinkle(GOLD, 9), 8, 52, 60),
    )


def moonlight():
    pool = flat(oval(0, FEET + 4, 46, 10), NIGHT.base, opacity=0.7) + ground_ring(46, PLUM, 2.5, FEET + 4)
    night = flat(oval(0, -4, 52), NIGHT.base, opacity=0.6)
    return (
        pool + place(moon(22, SNOW), (0, 20)) + row(twinkle(PLUM), (-32, 20, 1), (32, 8, 1.2)),
        pool + night + place(moon(34, SNOW), (0, -8)) + scatter(twinkle(PLUM), 6, 48),
        pool
        + night
        + "".join(place(sweep((0, 8), 52, -75, 75, 17, PLUM), (0, -4), a) for a in (20, 140, 260))
        + place(ring(19, PLUM, 4) + flat(oval(0, 0, 16), NIGHT.shade), (0, -4)),
        ground_ring(54, PLUM, 1.5, FEET + 4)
        + scatter(moon(9, PLUM), 5, 48, 20, True)
        + scatter(twinkle(SKY), 5, 40, 200),
    )


def lightning():
    path = "M-6 -44H14L4 -16H17L0 14H9L-6 48L-3 21H-13L-3 -7H-15Z"
    bolt = bright(path, GOLD) + line("M4 -42L-4 -12H7L-5 17H2L-3 36", WHITE, 3)
    storm = row(puff(IRON), (-28, -45, 1.1), (28, -45, 1.1), (0, -43, 1.35))
    crackle = bright("M-1 -12H5L2 -3H6L-3 12L-1 2H-5Z", GOLD)
    return (
        row(crackle, (-20, -26, 1, 15), (22, -24, 1.1, -15)) + storm,
        glow(46, GOLD) + ground_ring(24, GOLD) + bolt + storm,
        glow(62, SKY)
        + place(burst(34, SKY, 9), (0, 28))
        + row(bolt, (-32, 0, 0.8, 16), (32, 0, 0.8, -22), (0, 0, 1.15))
        + storm,
        ground_ring(46, GOLD, 1.5) + scatter(crackle, 7, 44, spin=True),
    )


def ice():
    arm = "M0 0V-20M-5 -17L0 -12L5 -17"
    arms = (line(arm, BLUE.base, 4.6), line(arm, WHITE, 2.2))
    flake = "".join(place(stroke, angle=60 * i) for stroke in arms for i in range(6))
    crystal = spike(SKY)
    block = flat("M-34 50L-42 -16L-20 -50L14 -58L40 -24L35 50Q0 58 -34 50Z", SKY.base, 1.6, 0.72, BLUE.shade)
    facets = line("M-42 -16L-16 -24L14 -58M-16 -24L-12 52M-16 -24L40 -24M2 4L22 -14M4 18L26 -2", WHITE, 2)
    return (
        glow(44, SKY)
        + row(flake, (0, -6, 1.5), (-40, -36, 0.5), (42, 20, 0.45), (34, -42, 0.35), (-38, 28, 0.35)),
        ground_ring(48, SKY)
        + row(crystal, (-28, 50, 1.1, -20), (28, 50, 1.15, 20), (0, 55, 0.8))
        + row(flake, (-28, -34, 0.6), (30, -42, 0.5)),
        block
        + facets
        + paired(row(crystal, (34, 53, 0.75, 24), (16, 56, 0.45, 8)))
        + row(twinkle(SKY), (24, -44, 2)),
        around(place(crystal, (0, 10), scale=0.42), 10, 47, 10) + scatter(shard(SKY, 6), 6, 28, spin=True),
    )
