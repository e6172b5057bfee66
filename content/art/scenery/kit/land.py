"""The ground itself: turf, roads, paving, water, cliffs and stones."""

import math

from picture import GRASS, INK, PINE, SAND, STONE, Tone
from .pen import (WHITE, at, blob, box, clipped, curve, flat, graded, inked, mix, oval, poly, ring, shadow,
                  smooth, solid, stroke)
from .scene import BOTTOM, LEFT, RIGHT, band
from .sky import hills, peaks, sky

WATER = Tone("#a6e3e4", "#62bccb", "#469fbd")
CRAG = Tone("#c9c2b4", "#a39c98", "#77738a")
CLAY = Tone("#eeb07a", "#cf8558", "#9a5a4c")
SNOW = Tone("#ffffff", "#e6f0fa", "#b5c9e6")
FLAGS = Tone("#e9e0cb", "#d8cdb6", "#b3a794")


def mottle(scene, top, tone, count=26):
    """Broad patches of light and shade, so that no ground is one flat colour."""
    rng, patches = scene.rng, ""
    for i in range(count):
        y = rng.uniform(top, BOTTOM)
        size = rng.uniform(40, 90) * (0.6 + y / 500)
        patches += flat(blob(rng, rng.uniform(LEFT, RIGHT), y, size, size * 0.2, 0.3),
                        tone.light if i % 2 else tone.shade, 0.24)
    return patches


def ground(scene, top, tone=GRASS, roll=14, woods=None):
    outline = hills(scene, top, roll, tone.base, woods)
    far, near = mix(tone.light, tone.base, 0.25), mix(tone.base, tone.shade, 0.3)
    scene.paint(clipped(outline, graded(band(top - roll - 6), far, near) + mottle(scene, top, tone)))


def countryside(scene, horizon, tone=GRASS, height=110, woods=PINE.light, heaven="#8fcdea", far="#5f9fa8"):
    """The usual view in the Vale: sky, peaks, wooded hills and then open ground."""
    sky(scene, horizon - 20, heaven)
    peaks(scene, horizon - 8, height, far)
    hills(scene, horizon - 8, 20, mix(tone.base, scene.haze, 0.45), mix(woods, scene.haze, 0.4))
    ground(scene, horizon + 8, tone, woods=mix(woods, scene.haze, 0.15))


def ribbon(scene, course, wobble=1.5):
    """The outline of a road or river through points (x, y, half width), which are then reserved."""
    spine, left, right = smooth(course, steps=5), [], []
    for before, (x, y, half), after in zip(spine[:1] + spine, spine, spine[1:] + spine[-1:]):
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        for side, sign in ((left, 1), (right, -1)):
            reach = sign * (half + scene.rng.uniform(-wobble, wobble))
            side.append((x + math.sin(angle) * reach, y - math.cos(angle) * reach * 0.7))
    scene.reserve(*((x, y, half + 4) for x, y, half in smooth(course, steps=14)))
    return poly(smooth(left + right[::-1], closed=True, steps=3))


def roads(scene, *courses, tone=SAND, yards=()):
    """Tracks that run into each other, and into trodden yards (x, y, rx, ry)."""
    rng = scene.rng
    shapes = [ribbon(scene, course) for course in courses] + [blob(rng, *yard, 0.07) for yard in yards]
    marks = [point for course in courses for point in smooth(course, steps=5)]
    for x, y, rx, ry in yards:
        scene.reserve(*((x + k * (rx - ry), y, ry + 6) for k in (-1, -0.5, 0, 0.5, 1)))
        marks += [(*point, 14) for point in ring(rng, x, y, rx * 0.6, ry * 0.6, 18, 0.45)]
    edge, worn = mix(tone.base, tone.shade, 0.65), mix(tone.base, tone.light, 0.5)
    scene.paint(*(at(0, -1.2, inked(shape, edge, 3, edge)) for shape in shapes))
    scene.paint(*(flat(shape, tone.base) for shape in shapes))
    scene.paint(*(flat(ribbon(scene, [(x, y, half * 0.5) for x, y, half in course], 2.5), worn)
                  for course in courses))
    scene.paint(*(flat(blob(rng, x, y, rx * 0.75, ry * 0.7, 0.14), worn) for x, y, rx, ry in yards))
    for x, y, half in marks:
        x, y, size = x + rng.uniform(-0.7, 0.7) * half, y + rng.uniform(-0.4, 0.4) * half, rng.uniform(1.5, 3.5)
        scene.paint(flat(oval(x, y, size, size * 0.55), edge))


def paving(scene, outline, top, bottom=BOTTOM, tone=FLAGS, size=34, missing=0):
    """Flagstones inside an outline, growing towards the viewer. With some `missing`, the ground shows."""
    rng, stones, y = scene.rng, "", top
    while y < bottom:
        wide = size * (0.7 + y / 520)
        x, deep = LEFT - rng.uniform(0, wide), wide * 0.42
        while x < RIGHT:
            length = wide * rng.uniform(0.8, 1.4)
            colour = mix(tone.base, rng.choice((tone.light, tone.light, tone.shade)), rng.choice((0, 0.25, 0.5)))
            if rng.random() >= missing:
                stones += flat(box(round(x), round(y), round(length) - 1.5, round(deep) - 1.5, 2), colour)
            x += length
        y += round(deep)
    joints = mix(tone.base, tone.shade, 0.6)
    scene.paint("" if missing else inked(outline, joints, 4, tone.shade), clipped(outline, stones))


def water(scene, outline, tone=WATER, shore=SAND.base, bank=SAND.shade):
    """Fills an outline with water that lies a little below its shore."""
    rng, ripples = scene.rng, ""
    for _ in range(170):
        ripples += f"M{rng.randint(LEFT, RIGHT)} {rng.randint(40, BOTTOM)}h{rng.randint(8, 26)}m5 0h4"
    surface = (flat(outline, tone.shade) + stroke(outline, tone.base, 34) + stroke(ripples, tone.light, 1.5)
               + stroke(outline, tone.light, 5))
    scene.paint(stroke(outline, shore, 16), flat(outline, bank),
                clipped(outline, at(0, 6, clipped(outline, surface))), stroke(outline, mix(bank, INK, 0.5), 1.5))


def pond(scene, x, y, rx, ry, **looks):
    scene.reserve(*((x + k * (rx - ry), y, ry + 12) for k in (-1, -0.5, 0, 0.5, 1)))
    water(scene, blob(scene.rng, x, y, rx, ry, 0.13), **looks)


def mesa(scene, corners, height, top=GRASS, stone=CRAG, haze=0):
    """Raised ground: a top through the clockwise `corners`, and a face of rock columns below it."""
    rng, rim = scene.rng, []
    for x, y in smooth(corners, closed=True, steps=24):
        if not rim or math.dist(rim[-1], (x, y)) > rng.uniform(20, 60):
            rim.append((x, y + rng.uniform(-5, 5)))
    ink = mix(INK, scene.haze, haze + 0.1)
    feet = [(x + rng.uniform(-4, 4), y + height * rng.uniform(0.92, 1.08)) for x, y in rim]
    faces = [(rim[i - 1], rim[i], feet[i], feet[i - 1]) for i in range(len(rim)) if rim[i][0] < rim[i - 1][0]]
    faces.sort(key=lambda face: face[0][1] + face[1][1])
    scene.paint(flat("".join(poly([(x + 9, y + 8) for x, y in face]) for face in faces), "#1c2139", 0.18),
                *(stroke(poly(face), ink, 3.5) for face in faces))
    for face in faces:
        (ax, ay), (bx, by) = face[:2]
        slope = (by - ay) / (ax - bx) + rng.uniform(-0.25, 0.25)
        colour = mix(stone.base, stone.shade if slope > 0 else stone.light, min(1, abs(slope) * 2.2))
        cracks = "".join(f"M{ax - 3:.1f} {ay + drop:.1f}l{(bx - ax) * 0.4:.1f} {(by - ay) * 0.4 + 3:.1f}"
                         f"l{(bx - ax) * 0.35:.1f} {(by - ay) * 0.35 - 2:.1f}"
                         for drop in (rng.uniform(0.25, 0.85) * height for _ in range(int(height / 32) + 1)))
        dark = mix(mix(stone.shade, INK, 0.25), scene.haze, haze)
        scene.paint(inked(poly(face), mix(colour, scene.haze, haze), 1, dark), stroke(cracks, dark, 1.1))
    for (ax, ay), (bx, by), *_ in faces:
        drip = rng.uniform(8, 17)
        scene.paint(inked(f"M{ax:.1f} {ay:.1f}C{ax:.1f} {ay + drip:.1f} {bx:.1f} {by + drip:.1f} {bx:.1f} {by:.1f}",
                          mix(top.shade, scene.haze, haze), 1.3, ink))
    outline, turf = poly(rim), mix(mix(top.base, top.light, 0.3), scene.haze, haze)
    scene.paint(at(0, -1.5, stroke(outline, ink, 2)), flat(outline, turf),
                clipped(outline, mottle(scene, min(y for _, y in rim), top)))


def waterfall(rng, height=100, width=36):
    """Falls from `height` above its foot."""
    streaks = "".join(f"M{rng.uniform(-0.4, 0.4) * width:.1f} {-rng.uniform(0.35, 0.95) * height:.1f}"
                      f"v{height * 0.28:.1f}" for _ in range(9))
    foam = "".join(flat(oval(k * width * 0.22, rng.uniform(-4, 3), rng.uniform(6, 10)), WHITE) for k in range(-3, 4))
    return inked(box(-width / 2, -height, width, height, 5), WATER.light, 2, WATER.shade) + stroke(streaks, WHITE) + foam


def rock(rng, tone=CRAG, cap=None, tall=1):
    """A boulder, with moss or snow of the tone `cap` on top."""
    corners = [(x + rng.uniform(-3, 3), (y + rng.uniform(-2.5, 2.5)) * tall if y < 0 else y) for x, y in
               ((-24, 1), (-22, -15), (-10, -28), (9, -29), (21, -16), (25, 1), (4, 5))]
    hub = (rng.uniform(0, 7), -15 * tall)
    detail = flat(poly([*corners[1:4], hub]), tone.light) + flat(poly([*corners[3:], hub]), tone.shade)
    if cap:
        detail += flat(blob(rng, -4, -29 * tall, 24, 10), cap.base)
    outline = poly(corners)
    pebble = inked("M14 6l2-9 9-3 7 6 1 6z", tone.base, 1.6) if rng.random() < 0.6 else ""
    return shadow(30) + flat(outline, tone.base) + clipped(outline, detail) + stroke(outline) + pebble


def pebble(rng, tone=STONE):
    size = rng.uniform(3, 6)
    return flat(oval(0, 0, size, size * 0.6), tone.shade) + flat(oval(-0.6, -1, size * 0.85, size * 0.45), tone.light)


def stepping_stones(scene, points, steps=4, size=13, tone=FLAGS):
    for x, y in smooth(points, steps=steps):
        slab = blob(scene.rng, x + scene.rng.uniform(-4, 4), y, size, size * 0.45, 0.12)
        scene.paint(at(0, 2.5, inked(slab, tone.shade, 1.4, mix(tone.shade, INK, 0.5))), flat(slab, tone.light))
        scene.reserve((x, y, size + 4))


def steps(width, count, tone=FLAGS, rise=8):
    """A flight that climbs away from the viewer."""
    body = ""
    for i in reversed(range(count)):
        wide, y = width * (1 - 0.018 * i), -rise * (i + 1)
        body += inked(box(-wide / 2, y, wide, rise), tone.shade, 1.4)
        body += flat(box(1 - wide / 2, y + 0.7, wide - 2, rise * 0.5), tone.light)
    return body


def dune(crest, tone):
    """One ridge of sand or snow through `crest`, with a shaded slip face behind each summit."""
    outline = curve(crest) + f"V{BOTTOM + 9}H{crest[0][0]}z"
    faces = "".join(f"M{x} {y - 9}c34 30-36 36 6 {ny - y + 34}Q{nx - 30} {ny + 30} {nx + 50} {ny - 4}V{y - 40}z"
                    for (x, y), (nx, ny) in zip(crest, crest[1:]) if ny > y)
    return (graded(outline, tone.light, tone.base) + clipped(outline, flat(faces, tone.shade, 0.6))
            + stroke(curve(crest), tone.shade, 1.5))
