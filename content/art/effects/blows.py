"""The effects of weapons. Each function gives four frames."""

from pen import paired
from picture import BLUE, GOLD, ORANGE, RED, SAND, WOOD
from roles.strokes import flat, line, place, solid, star
from roles.tones import IRON
from roles.weapons import arrow

from .shapes import (
    FEET,
    KEEN,
    around,
    burst,
    cracks,
    ground_ring,
    layered,
    little_star,
    puff,
    ring,
    rock,
    row,
)
from .shapes import scatter, shard, sweep, twinkle


def slash():
    def cut(thickness, angle):
        return place(sweep((0, 92), 102, -36, 36, thickness, KEEN), angle=angle)

    return (
        cut(22, -42) + row(twinkle(KEEN), (40, -38, 1.6)),
        cut(7, -42) + cut(24, 42) + row(twinkle(KEEN), (-40, -38, 1.6)),
        cut(13, -42) + cut(13, 42) + place(burst(30, RED, 8), (0, -8)) + around(shard(KEEN), 4, 46),
        cut(6, -42) + cut(6, 42) + scatter(shard(KEEN, 7), 9, 52, spin=True),
    )


def pierce():
    def needle(length, width):
        return layered(f"M{-length} 0L0 {-width}L{length} 0L0 {width}Z", BLUE)

    def shock(*spots):
        return row(place(ring(26, KEEN, 4), scale=(0.36, 1)), *spots)

    sights = place(around(shard(BLUE, 12), 2, 34), angle=90) + around(shard(BLUE, 12), 2, 34)
    return (
        place(ring(27, KEEN, 2.5) + sights + twinkle(KEEN, 14), scale=1.25),
        shock((0, 0, 1.1)) + needle(62, 9) + twinkle(KEEN, 26),
        shock((-32, 0, 0.9), (32, 0, 0.9), (0, 0, 1.7)) + needle(63, 6) + burst(26, GOLD, 6),
        shock((-50, 0, 0.6), (50, 0, 0.6)) + needle(58, 2.4) + scatter(twinkle(KEEN), 6, 42),
    )


def smash():
    bands = line("M-17 -16v32M17 -16v32", GOLD.base, 4)
    maul = solid(
        "M-27 -12Q-27 -16 -22 -16H22Q27 -16 27 -12V12Q27 16 22 16H-22Q-27 16 -27 12Z", IRON, bands, 3
    )
    maul = place(solid("M-3.5 0H3.5V46H-3.5Z", WOOD) + maul, angle=90)
    dust = puff(SAND)
    return (
        sweep((-20, 14), 72, -32, 32, 12, GOLD) + place(maul, (16, -30), -32),
        place(burst(46, ORANGE, 10), (0, 10)) + place(maul, (0, -20)),
        cracks(56) + ground_ring(54, GOLD, 4) + burst(52, RED, 11, 12) + around(rock(), 7, 51, 20),
        cracks(56) + paired(row(dust, (38, FEET - 6, 1), (20, FEET, 0.7))) + scatter(rock(), 4, 44, 30, True),
    )


def arrows():
    dart = place(place(arrow(22), (-28, 0)), angle=90, scale=1.65)
    falling = flat("M0 6Q-13 -16 -7 -40L-4 -30L0 -48L4 -30L7 -40Q13 -16 0 6Z", GOLD.light, opacity=0.8) + dart
    hit = burst(16, ORANGE, 7)
    stuck = row(dart, (-40, FEET, 0.9, -14), (38, FEET + 2, 0.9, 16))
    return (
        row(falling, (-34, -12, 1, -10), (0, 2, 1.25), (34, -14, 1, 10)),
        row(hit, (0, 14, 1.9))
        + row(falling, (-38, 28, 1.1, -12), (0, 12, 1.25), (38, 24, 1.1, 12), (-20, -18, 0.85, -6)),
        stuck
        + row(hit, (-20, 4, 1.7), (18, 20, 1.9), (8, -14, 1.2))
        + row(falling, (-20, 4, 1.1, -10), (18, 20, 1.2, 12), (8, -14, 0.9)),
        row(puff(SAND), (-38, FEET + 2, 0.8), (36, FEET + 3, 0.8))
        + stuck
        + row(dart, (-18, FEET + 8, 0.85, -6), (16, FEET + 9, 0.85, 7))
        + row(twinkle(GOLD), (-30, -24, 1.5), (4, -40, 1.2), (34, -20, 1.7)),
    )


def impact():
    return (
        burst(26, GOLD, 7) + around(shard(GOLD, 8), 8, 36),
        burst(56, ORANGE, 10, 8),
        ring(38, GOLD, 5) + flat(star(0, 0, 20, 8, 8), GOLD.light) + around(shard(ORANGE, 10), 12, 52, 15),
        around(puff(SAND), 6, 40, 30) + around(little_star(GOLD), 6, 52) + twinkle(GOLD, 16),
    )
