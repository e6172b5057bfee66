"""The effects that heal, strengthen, weaken and lull. Each function gives four frames."""

from pen import paired
from picture import BLOSSOM, BLUE, GOLD, GRASS, INK, JADE, NIGHT, ORANGE, PLUM, RED, SKY
from roles.strokes import WHITE, flat, line, oval, place, solid
from roles.tones import SNOW
from roles.weapons import sword

from .shapes import (
    CLOUD,
    FEET,
    around,
    burst,
    chevron,
    drop,
    flame,
    glow,
    ground_ring,
    little_star,
    moon,
    puff,
)
from .shapes import ring, row, scatter, stream, twinkle


def _column(tone, width, top):
    def shaft(half):
        return flat(
            f"M{-half} {FEET}V{top + half}a{half} {half} 0 0 1 {2 * half} 0V{FEET}Z", tone.light, opacity=0.3
        )

    return shaft(width) + shaft(width * 0.6)


def healing():
    def lotus(opening):
        petal = solid("M0 0Q-13 -12 0 -27Q13 -12 0 0Z", BLOSSOM)
        return "".join(paired(place(petal, angle=opening * i)) for i in (2, 1)) + petal

    cross = flat("M-2.5 -7h5v4.5h4.5v5h-4.5v4.5h-5v-4.5h-4.5v-5h4.5Z", WHITE, 1.4, ink=JADE.shade)
    return (
        ground_ring(30, JADE, 2)
        + place(lotus(12), (0, 54), scale=0.7)
        + row(cross, (-28, 22, 0.9), (28, 14, 1)),
        _column(JADE, 28, -28)
        + ground_ring(36, JADE, 2)
        + place(lotus(26), (0, 55), scale=0.8)
        + row(cross, (-32, 14, 1.3), (30, 0, 1.4), (-14, -22, 1), (38, 28, 0.8)),
        _column(JADE, 36, -58)
        + ground_ring(44, JADE, 2.5)
        + place(lotus(38), (0, 55), scale=0.9)
        + row(cross, (-40, -14, 1.4), (36, -28, 1.5), (-10, -46, 1.1), (44, 14, 1))
        + row(twinkle(GOLD), (-44, 20, 1.2), (14, -52, 1), (24, -2, 1.3), (-30, -38, 0.9)),
        glow(44, JADE) + place(scatter(twinkle(JADE), 7, 42) + scatter(cross, 3, 36, 70), (0, -12)),
    )


def defence_up():
    outline = "M0 -28Q12 -20 24 -22Q27 14 0 30Q-27 14 -24 -22Q-12 -20 0 -28Z"
    shield = solid(outline, GOLD) + place(
        solid(outline, BLUE, flat("M0 -30H-30V30H0Z", BLUE.light)), scale=0.76
    )
    dome = (
        flat(oval(0, 0, 54), SKY.base, opacity=0.3)
        + ring(54, SKY, 2.5)
        + line("M-42 -18A46 46 0 0 1 -18 -42", WHITE, 4)
    )
    rising = chevron(SKY)
    return (
        ground_ring(40, SKY) + around(place(shield, angle=180, scale=0.55), 4, 44, 45),
        glow(48, SKY) + ground_ring(46, SKY) + shield + paired(row(rising, (42, 18, 1))),
        dome + place(shield, scale=1.2) + row(twinkle(SKY), (22, -26, 2.2)),
        ring(56, SKY, 1)
        + place(shield, (0, -38), scale=0.6)
        + paired(row(rising, (38, -16, 1.3), (30, 20, 0.9))),
    )


def attack_up():
    blade = place(sword().markup, (0, 22), scale=1.7)
    crossed = paired(place(blade, angle=35))
    rising = chevron(ORANGE)
    aura = paired(row(flame(), (36, 50, 1.1, 6)))
    return (
        ground_ring(40, RED) + paired(row(flame(), (34, 50, 0.5))) + place(blade, (0, 14), scale=0.8),
        _column(ORANGE, 34, -54) + ground_ring(44, RED) + aura + place(blade, (0, -8), scale=1.15),
        place(burst(48, RED, 12), (0, -10))
        + place(crossed, (0, -6), scale=1.2)
        + paired(row(rising, (46, 32, 1.3))),
        place(crossed, (0, -36), scale=0.62) + paired(row(rising, (38, -16, 1.3), (30, 20, 0.9))),
    )


def curse():
    features = paired(flat("M3 -4L15 -11Q16 1 8 1Z", GRASS.light, 1.2)) + flat(
        "M-10 7l5 3l5 -3l5 3l5 -3Q0 24 -10 7Z", INK
    )
    sheet = "M-23 -4C-24 -36 24 -36 23 -4Q22 14 28 26L16 21L10 31L1 23L-9 32L-15 21L-28 26Q-22 14 -23 -4Z"
    spectre = solid(sheet, PLUM, depth=3) + features
    wisp = flame(PLUM, NIGHT.light, GRASS.light)
    sinking = place(chevron(PLUM), angle=180)
    pool = flat(oval(0, FEET + 2, 44, 10), PLUM.shade, opacity=0.7)
    return (
        pool + row(wisp, (-34, 44, 0.6), (32, 40, 0.7), (0, 54, 0.45)),
        pool + place(spectre, (0, -28), scale=0.8) + paired(row(wisp, (40, 22, 0.7, 10))),
        pool + glow(56, PLUM) + place(spectre, (0, -10), scale=1.45) + paired(row(sinking, (50, 16, 1.2))),
        row(puff(PLUM), (-14, -44, 0.9), (14, -42, 0.8)) + paired(row(sinking, (38, -8, 1), (30, 28, 1.4))),
    )


def sleep():
    lid = line("M-10 -2q3 3 6 0", width=1.3)
    dozer = solid(CLOUD, SNOW) + paired(lid, -1) + flat(oval(-1, 3.5, 1.4), RED.shade)
    bubble = flat(oval(0, 0, 10), SKY.light, 1.3, 0.75, BLUE.base) + line("M-6 -2q0 -4 4 -4", WHITE, 2)
    return (
        row(dozer, (-6, -36, 1.5)) + row(bubble, (30, -30, 0.6)),
        row(dozer, (-12, -34, 1.8, -4)) + row(bubble, (34, -26, 1.2), (44, -48, 0.5)),
        row(dozer, (-16, -30, 2, 3)) + row(bubble, (39, -22, 2.1), (46, 14, 0.7), (-44, 8, 0.9)),
        row(dozer, (-16, -34, 1.7))
        + place(around(drop(SKY), 6, 16), (38, -28), scale=0.9)
        + row(little_star(GOLD), (-46, -6, 1), (40, 14, 0.8)),
    )


def dream():
    night = flat(oval(0, -2, 58), NIGHT.base, opacity=0.45)
    cloud, bright_star = puff(BLOSSOM), little_star(GOLD)

    def hanging(*spots):
        return "".join(line(f"M{x} -40V{y}", GOLD.light) + place(bright_star, (x, y), x) for x, y in spots)

    comet = stream("M-44 14Q-10 26 36 -4", GOLD, 2.5) + place(bright_star, (38, -6), 15, 1.7)
    return (
        row(moon(16, GOLD), (0, -38, 1)) + row(cloud, (-14, -28, 0.9), (16, -30, 0.8)),
        night
        + hanging((-34, -8), (34, 0))
        + row(moon(22, GOLD), (0, -38, 1))
        + paired(row(cloud, (34, -38, 0.9))),
        night
        + comet
        + row(moon(26, GOLD), (0, -34, 1, -20))
        + scatter(twinkle(SKY, 6), 7, 52)
        + paired(row(cloud, (32, 42, 1.2))),
        glow(52, GOLD) + scatter(bright_star, 7, 50, spin=True) + paired(row(cloud, (44, 46, 0.8))),
    )
