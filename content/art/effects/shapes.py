"""What effects are made of. (0, 0) is the middle of the unit that the effect plays on."""

import math

from picture import BLUE, GOLD, ORANGE, RED, SKY, STONE, Tone
from roles.strokes import WHITE, crescent, flat, line, oval, place, solid, sparkle, star, through, towards

FEET = 46  # where the unit meets the ground
GOLDEN_ANGLE = 137.5
KEEN = Tone(SKY.light, SKY.base, BLUE.shade)  # pale light with an edge that shows against snow and sky
CLOUD = "M-13 7C-23 7 -22 -6 -13 -5C-13 -16 2 -17 5 -9C13 -14 20 -6 16 -1C23 2 19 8 13 7Z"


def bright(path, tone):
    """A shape made of light, which is edged in its own shade where a solid thing would have ink."""
    return flat(path, tone.base, 1.5, ink=tone.shade)


def layered(path, tone, core=WHITE):
    """A shape drawn around (0, 0) that grows hotter towards that point."""
    return (
        bright(path, tone) + place(flat(path, tone.light), scale=0.72) + place(flat(path, core), scale=0.42)
    )


def stream(path, tone, width):
    return (
        line(path, tone.shade, width + 2.4) + line(path, tone.base, width) + line(path, WHITE, width * 0.35)
    )


def glow(radius, tone, at=(0, 0)):
    return "".join(flat(oval(*at, radius * share), tone.light, opacity=0.22) for share in (1, 0.78))


def burst(radius, tone, rays=9, angle=0):
    radii = [radius * (0.44 if i % 2 else 1 - 0.14 * (i * 7 % 3)) for i in range(2 * rays)]
    spikes = through(*(towards((0, 0), angle + 180 * i / rays, r) for i, r in enumerate(radii))) + "Z"
    return layered(spikes, tone)


def ring(radius, tone, width=3):
    return stream(oval(0, 0, radius), tone, width)


def ground_ring(radius, tone, width=3, y=FEET):
    return stream(oval(0, y, radius, radius * 0.22), tone, width)


def around(markup, count, distance, angle=0):
    """Copies on a circle, each with its top pointing outwards, and every other one smaller."""
    turns = (angle + 360 * i / count for i in range(count))
    return "".join(
        place(markup, towards((0, 0), turn, distance), turn, 0.7 if i % 2 else 1)
        for i, turn in enumerate(turns)
    )


def scatter(markup, count, radius, angle=0, spin=False):
    """Copies of different sizes strewn evenly, leaving the middle clear."""
    copies = []
    for i in range(count):
        turn = angle + GOLDEN_ANGLE * i
        at = towards((0, 0), turn, radius * math.sqrt(0.35 + 0.65 * (i + 1) / count))
        copies.append(place(markup, at, turn if spin else 0, 1.4 - 0.25 * (i % 3)))
    return "".join(copies)


def row(markup, *spots):
    """Copies at (x, y, scale) or (x, y, scale, angle)."""
    return "".join(place(markup, (x, y), angle[0] if angle else 0, scale) for x, y, scale, *angle in spots)


def twinkle(tone, radius=7):
    return flat(sparkle(0, 0, radius), tone.light, 1, ink=tone.shade) + flat(sparkle(0, 0, radius / 2), WHITE)


def shard(tone, length=9):
    return flat(f"M0 {-length}L2.6 0L0 {length}L-2.6 0Z", tone.light, 1, ink=tone.shade)


def sweep(centre, radius, start, end, thickness, tone):
    edge = flat(crescent(centre, radius - 1, start + 5, end - 5, thickness * 0.5), WHITE)
    return bright(crescent(centre, radius, start, end, thickness), tone) + edge


def puff(tone):
    return solid(CLOUD, tone, line("M-8 0q2 -5 7 -2", tone.shade, 1.2), 2.4)


def flame(tone=RED, middle=ORANGE.base, core=GOLD.light):
    """Stands on (0, 0), 50 points high."""
    tongue = "M0 0C-19 0 -21 -17 -14 -29Q-13 -22 -9 -21C-12 -33 -4 -43 4 -50C1 -39 9 -34 10 -26Q14 -29 14 -35"
    tongue += "C23 -19 19 0 0 0Z"
    heart = place(flat(tongue, core), (0, -1), scale=0.44)
    return bright(tongue, tone) + place(flat(tongue, middle), (0, -1), scale=(-0.74, 0.74)) + heart


def drop(tone):
    return bright("M0 8C-8 0 -5 -6 0 -6S8 0 0 8Z", tone) + flat(oval(-1.4, -2, 1.3), WHITE)


def rock(tone=STONE):
    return solid("M-8 -3L-2 -8L6 -6L9 2L3 8L-6 6Z", tone, line("M-2 -8L0 0L9 2M0 0L-6 6", tone.shade))


def spike(tone):
    """Stands on (0, 0), 50 points high."""
    facets = flat("M1 -50L3 -24L0 0H14V-50Z", tone.shade) + line("M-3 -36L-7 -12", tone.light, 2)
    return solid("M-12 0L-9 -27L1 -50L9 -31L12 0Q0 3 -12 0Z", tone, facets, 1)


def cracks(reach):
    paths = "M0 0l-14 -3l-8 4l-16 -3l-12 2M0 0l12 4l10 -5l14 4l14 -2M-4 0l-8 7l-14 2M6 1l8 7l15 2"
    return place(line(paths, width=2), (0, FEET), scale=reach / 50)


def moon(radius, tone):
    return place(solid("M4 -19.6A20 20 0 1 0 18 8.7A16 16 0 0 1 4 -19.6Z", tone), scale=radius / 20)


def little_star(tone):
    return flat(star(0, 0, 7, 3.4, 5), tone.light, 1.2, ink=tone.shade)


def chevron(tone):
    """An arrow that points up."""
    return flat("M0 -11L9 0H4V10H-4V0H-9Z", tone.base, 1.3) + flat("M0 -8L-5.5 -1.3H-2.5V8H0Z", tone.light)
