"""Everything beyond the ground: sky, clouds, far peaks and weather."""

from picture import PAPER, SKY
from .pen import WHITE, at, box, clipped, curve, flat, graded, halo, mix, oval, poly, puff, smooth, stroke
from .scene import BOTTOM, LEFT, RIGHT, TOP, band


def sky(scene, horizon, top=SKY.base):
    scene.paint(flat(band(TOP), scene.haze), graded(band(TOP, horizon), top, scene.haze))


def disc(x, y, radius, colour=PAPER.light):
    """The sun or the moon."""
    return halo(x, y, radius * 2.6, colour, strength=0.13) + flat(oval(x, y, radius), colour)


def cloud(rng, colour=WHITE):
    heap = "".join(
        flat(oval(x + rng.uniform(-4, 4), -4, r + rng.uniform(-2, 3)), colour)
        for x, r in ((-32, 12), (-12, 22), (14, 17), (34, 9))
    )
    curl = stroke("M-20-6c-2-13 17-14 16-3c-1 6-9 5-8 0", mix(colour, SKY.shade, 0.35), 1.6)
    return clipped(box(-70, -40, 140, 44), heap) + flat(box(-62, -4, 128, 9, 4.5), colour) + curl


def mist(rng, colour=WHITE, opacity=0.3):
    """Level wisps that thin away at both ends."""
    return "".join(
        flat(
            f"M{rng.uniform(-130, -70):.0f} {y}c60-4 60-14 100-13s60 9 110 13c-70 7-140 7-210 0z",
            colour,
            opacity,
        )
        for y in (-8, 0, 7)
    )


def _peak(rng, width, height, colour, snowy):
    if snowy:
        profile = ((-1.3, 0), (-0.62, 0.5), (-0.42, 0.56), (0, 1), (0.35, 0.66), (0.52, 0.68), (1.3, 0))
    else:
        profile = (
            (-1, 0),
            (-0.72, 0.3),
            (-0.58, 0.58),
            (-0.38, 0.66),
            (-0.22, 0.95),
            (0.08, 0.98),
            (0.3, 0.72),
            (0.52, 0.6),
            (0.68, 0.26),
            (1, 0),
        )
    points = [
        ((x + rng.uniform(-0.05, 0.05)) * width, -y * rng.uniform(0.92, 1.06) * height) for x, y in profile
    ]
    outline = poly(points) if snowy else curve(points) + "z"
    spine = ((0, 1.1), (0.07, 0.78), (-0.04, 0.62), (0.22, 0.42), (0.1, 0.26), (0.34, 0), (2, 0), (2, 1.1))
    detail = ""
    if snowy:
        hem = ((-1, 0.4), (-0.4, 0.36), (-0.25, 0.52), (-0.08, 0.34), (0.2, 0.55), (0.45, 0.38), (1, 0.5))
        detail = flat(poly([(x * width, -y * height) for x, y in (*hem, (0, 2))]), WHITE, 0.85)
    detail += flat(poly([(x * width, -y * height) for x, y in spine]), "#2b4785", 0.16)
    return flat(outline, colour) + clipped(outline, detail) + stroke(outline, mix(colour, "#2b4785", 0.25), 1)


def peaks(scene, foot, height, colour="#5f9fa8", ranges=2, snowy=False):
    """Ranges one behind the other, each with its feet in the haze."""
    rng = scene.rng
    for depth in reversed(range(ranges)):
        tint, tall = mix(colour, scene.haze, 0.15 + 0.55 * depth / ranges), height * (0.72 + 0.3 * depth)
        x = LEFT - rng.uniform(0, 40)
        while x < RIGHT + 60:
            size = tall * rng.uniform(0.55, 1.1)
            scene.paint(at(x, foot, _peak(rng, size * rng.uniform(0.62, 0.9) + 14, size, tint, snowy)))
            x += size * rng.uniform(0.6, 1.3) + 20
        scene.paint(
            graded(band(foot - tall * 0.5, foot + 2), scene.haze, scene.haze, (0, 0.95 if depth else 0.7))
        )


def hills(scene, y, height, colour, woods=None):
    """A rolling skyline, with far woods of the colour `woods` along it."""
    crest = [(x, y - scene.rng.uniform(0, height)) for x in range(LEFT - 40, RIGHT + 170, 130)]
    for x, top in smooth(crest) if woods else ():
        if scene.rng.random() < 0.75:
            size = scene.rng.uniform(7, 15)
            scene.paint(
                flat(
                    puff(scene.rng, x, top - 2, size, size * 0.8, 7),
                    mix(woods, scene.haze, scene.rng.uniform(0, 0.2)),
                )
            )
    outline = curve(crest) + f"V{BOTTOM}H{LEFT - 40}z"
    scene.paint(flat(outline, colour))
    return outline


def flock(rng, colour="#44507a"):
    return "".join(
        at(
            i * 17 + rng.uniform(-4, 4),
            abs(i) * 7 + rng.uniform(-4, 4),
            stroke("M-6-2q4-2 6 2q2-4 6-3", colour, 1.4),
        )
        for i in range(-2, 3)
    )


def specks(scene, count, colour, size=1.6, top=TOP, bottom=BOTTOM, glow=False):
    """Stars, snow or fireflies."""
    for _ in range(count):
        x, y = scene.rng.uniform(LEFT, RIGHT), scene.rng.uniform(top, bottom)
        radius = size * scene.rng.uniform(0.5, 1.2)
        yield (flat(oval(x, y, radius * 3.5), colour, 0.18) if glow else "") + flat(
            oval(x, y, radius), colour
        )


def sunbeams(*starts, colour=PAPER.light, opacity=0.3):
    """Shafts from the upper left; each start is (x, width)."""
    return "".join(
        graded(f"M{x} {TOP}h{width}l{220 + width} 460h{-2 * width}z", colour, colour, (opacity, 0))
        for x, width in starts
    )


def cloud_bank(scene, y, tone, size, curls=True):
    """A row of billows across the whole picture, with their tops near y."""
    rng = scene.rng
    billows = [
        (x, y + size + rng.uniform(-7, 7), size * rng.uniform(0.85, 1.3))
        for x in range(LEFT, RIGHT + 60, int(size * 1.6))
    ]
    outline = "".join(oval(x, middle, r * 1.2, r) for x, middle, r in billows)
    scene.paint(stroke(outline, tone.shade, 4), flat(outline, tone.base), flat(band(y + size), tone.base))
    curl = stroke("M-16 6c-4-22 28-24 27-6c-1 11-15 9-14 1", tone.shade)
    if curls:
        scene.lay(curl, *((x, middle - r * 0.2, r / 32) for x, middle, r in billows[::3]))
