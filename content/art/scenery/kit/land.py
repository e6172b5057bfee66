"""The ground itself: turf, roads, paving, water, cliffs and stones."""

import math

from picture import GRASS, INK, PINE, SAND, STONE, Tone
from .pen import (
    WHITE,
    at,
    blob,
    box,
    clipped,
    curve,
    flat,
    graded,
    inked,
    mix,
    oval,
    poly,
    ring,
    shadow,
    smooth,
    solid,
    stroke,
)
from .plants import tuft
from .scene import BOTTOM, LEFT, RIGHT, WIDTH, band
from .sky import hills, peaks, sky

WATER = Tone("#a6e3e4", "#62bccb", "#469fbd")
CRAG = Tone("#c9c2b4", "#a39c98", "#77738a")
CLAY = Tone("#eeb07a", "#cf8558", "#9a5a4c")
SNOW = Tone("#ffffff", "#e6f0fa", "#b5c9e6")
FLAGS = Tone("#e9e0cb", "#d8cdb6", "#b3a794")
FAR_ROAD = 10  # the half width of a road that is about to leave the view


def mottle(scene, top, tone, count=26):
    """Broad patches of light and shade, so that no ground is one flat colour."""
    rng, patches = scene.rng, ""
    for i in range(count):
        y = rng.uniform(top, BOTTOM)
        size = rng.uniform(40, 90) * (0.6 + y / 500)
        patches += flat(
            blob(rng, rng.uniform(LEFT, RIGHT), y, size, size * 0.2, 0.3),
            tone.light if i % 2 else tone.shade,
            0.24,
        )
    return patches


def _swells(scene, top, tone):
    """Low rises in the ground: a lit crest with a hollow behind it."""
    rng, body = scene.rng, ""
    for i, y in enumerate(range(top + 36, BOTTOM, 30)):
        x, half = (i * 397 + rng.uniform(0, 90)) % WIDTH + LEFT, rng.uniform(90, 130) + y * 0.2
        crest = f"M{x - half:.0f} {y}q{half * 0.8:.0f} {-half * 0.3:.0f} {2 * half:.0f} 0"
        for bend, colour in ((-0.44, tone.shade), (-0.08, tone.light)):
            body += flat(f"{crest}q{-half:.0f} {half * bend:.0f} {-2 * half:.0f} 0z", colour, 0.36)
    return body


def ground(scene, top, tone=GRASS, roll=14, woods=None):
    scene.turf = tone
    outline = hills(scene, top, roll, tone.base, woods)
    far, near = mix(tone.light, tone.base, 0.25), mix(tone.base, tone.shade, 0.3)
    lie = mottle(scene, top, tone, 16) + _swells(scene, top, tone)
    scene.paint(clipped(outline, graded(band(top - roll - 6), far, near) + lie))


def countryside(scene, horizon, tone=GRASS, height=110, woods=PINE.light, heaven="#8fcdea", far="#5f9fa8"):
    """The usual view in the Vale: sky, peaks, wooded hills and then open ground."""
    sky(scene, horizon - 20, heaven)
    peaks(scene, horizon - 8, height, far)
    hills(scene, horizon - 8, 20, mix(tone.base, scene.haze, 0.45), mix(woods, scene.haze, 0.4))
    ground(scene, horizon + 8, tone, woods=mix(woods, scene.haze, 0.15))


def _banks(scene, course, wobble):
    """Points around a road or river through points (x, y, half width), which are then reserved."""
    spine, left, right = smooth(course, steps=7), [], []
    for before, (x, y, half), after in zip(spine[:1] + spine, spine, spine[1:] + spine[-1:]):
        angle = math.atan2(after[1] - before[1], after[0] - before[0])
        for side, sign in ((left, 1), (right, -1)):
            reach = sign * (half + scene.rng.uniform(-wobble, wobble) * min(1, half / 20))
            side.append((x + math.sin(angle) * reach, y - math.cos(angle) * reach * 0.7))
    scene.reserve(*((x, y, half + 4) for x, y, half in smooth(course, steps=14)))
    return smooth(left + right[::-1], closed=True, steps=3)


def ribbon(scene, course, wobble=2.5):
    return poly(_banks(scene, course, wobble))


def _reserve_oval(scene, x, y, rx, ry, margin):
    scene.reserve(*((x + k * (rx - ry), y, ry + margin) for k in (-1, -0.5, 0, 0.5, 1)))


def _ragged(rng, x, y, rx, ry):
    """Points around a patch that is uneven both in the large and in the small."""
    edge = smooth(ring(rng, x, y, rx, ry, 9, 0.08), closed=True, steps=int(rx / 50) + 2)
    return smooth([(x + rng.uniform(-5, 5), y + rng.uniform(-3.5, 3.5)) for x, y in edge], True, 3)


def _into_the_distance(course):
    """A road that has grown narrow by its end bends away along the skyline, and does not just stop."""
    (before, _, _), (x, y, half) = course[-2:]
    if half > FAR_ROAD:
        return course
    way = 1 if x >= before else -1
    return (*course[:-1], (x, y + 8, half), (x + way * 22, y + 3, half * 0.45), (x + way * 52, y + 1, 0.3))


def roads(scene, *courses, tone=SAND, yards=(), verge=True):
    """Tracks that run into each other and into trodden yards (x, y, rx, ry), with grass along the `verge`."""
    rng, courses = scene.rng, [_into_the_distance(course) for course in courses]
    rims = [_banks(scene, course, 3.5) for course in courses] + [_ragged(rng, *yard) for yard in yards]
    marks = [point for course in courses for point in smooth(course, steps=5) if point[2] > FAR_ROAD]
    for x, y, rx, ry in yards:
        _reserve_oval(scene, x, y, rx, ry, 6)
        marks += [(*point, 14) for point in ring(rng, x, y, rx * 0.6, ry * 0.6, 18, 0.45)]
    edge, worn = mix(tone.base, tone.shade, 0.65), mix(tone.base, tone.light, 0.45)
    scene.paint(*(at(0, -1.2, inked(poly(rim), edge, 3, edge)) for rim in rims))
    tracks = [poly(rim) for rim in rims]
    scene.paint(*(flat(track, tone.base) for track in tracks))
    for course in courses:
        scene.paint(flat(ribbon(scene, [(x, y, half * 0.5) for x, y, half in course], 6), worn))
    scene.paint(*(flat(poly(_ragged(rng, x, y, rx * 0.75, ry * 0.7)), worn) for x, y, rx, ry in yards))
    for x, y, half in marks:
        size = rng.uniform(1.5, 3.5)
        x, y = x + rng.uniform(-0.7, 0.7) * half, y + rng.uniform(-0.4, 0.4) * half
        scene.paint(flat(oval(x, y, size, size * 0.55), edge))
    far_ends = [course[-2][:2] for course in courses if course[-2][2] < FAR_ROAD]
    for rim in rims if verge else ():
        for x, y in rng.sample(rim, len(rim) // 7):
            if any(math.dist(end, (x, y)) < 40 for end in far_ends):
                continue
            if not any(_inside(other, x, y) for other in rims if other is not rim):
                colour = mix(scene.turf.base, scene.turf.shade, rng.choice((0.4, 0.9)))
                scene.lay(tuft, (x, y + 2, 0.4 + y / 600), colour=colour)


def _inside(points, x, y):
    edges = zip(points, points[1:] + points[:1])
    return (
        sum(
            (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges
        )
        % 2
    )


def paving(scene, outline, top, bottom=BOTTOM, tone=FLAGS, size=34, missing=0):
    """Flagstones inside an outline, larger when nearer. With some `missing` they thin out to the edges."""
    rng, stones, y = scene.rng, "", top
    while y < bottom:
        wide = size * (0.7 + y / 520)
        x, deep = LEFT - rng.uniform(0, wide), wide * 0.42
        while x < RIGHT:
            length = wide * rng.uniform(0.8, 1.4)
            colour = mix(
                tone.base, rng.choice((tone.light, tone.light, tone.shade)), rng.choice((0, 0.25, 0.5))
            )
            if rng.random() >= missing * (
                1 + ((x - 350) / 230) ** 4 + ((2 * y - top - bottom) / (bottom - top) * 1.5) ** 4
            ):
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
    surface = (
        flat(outline, tone.shade)
        + stroke(outline, tone.base, 34)
        + stroke(ripples, tone.light, 1.5)
        + stroke(outline, tone.light, 5)
    )
    scene.paint(
        stroke(outline, shore, 16),
        flat(outline, bank),
        clipped(outline, at(0, 6, clipped(outline, surface))),
        stroke(outline, mix(bank, INK, 0.5), 1.5),
    )


def pond(scene, x, y, rx, ry, **looks):
    _reserve_oval(scene, x, y, rx, ry, 12)
    water(scene, blob(scene.rng, x, y, rx, ry, 0.13), **looks)


def _between(a, b, part):
    return a[0] + (b[0] - a[0]) * part, a[1] + (b[1] - a[1]) * part


def mesa(scene, corners, height, top=GRASS, stone=CRAG, haze=0, flare=0.03):
    """Raised ground: a top through the clockwise `corners`, and rock columns that spread by `flare`."""
    rng, rim = scene.rng, []
    for x, y in smooth(corners, closed=True, steps=24):
        if not rim or math.dist(rim[-1], (x, y)) > rng.uniform(20, 60):
            rim.append((x + rng.uniform(-6, 6), y + rng.uniform(-7, 7)))
    ink = mix(INK, scene.haze, haze + 0.1)
    middle = sum(x for x, _ in rim) / len(rim)
    feet = [
        (x + (x - middle) * flare + rng.uniform(-6, 6), y + height * rng.uniform(0.92, 1.08)) for x, y in rim
    ]
    faces = [(rim[i - 1], rim[i], feet[i], feet[i - 1]) for i in range(len(rim)) if rim[i][0] < rim[i - 1][0]]
    faces.sort(key=lambda face: face[0][1] + face[1][1])
    scene.paint(
        flat("".join(poly([(x, y + 9) for x, y in face]) for face in faces), "#1c2139", 0.18),
        *(stroke(poly(face), ink, 3.5) for face in faces),
    )
    for face in faces:
        (ax, ay), (bx, by) = face[:2]
        slope = (by - ay) / (ax - bx) + rng.uniform(-0.12, 0.12)
        colour = mix(stone.base, stone.shade if slope > 0 else stone.light, min(1, abs(slope) * 2.2))
        ledge = poly(
            [
                _between(face[0], face[3], rng.uniform(0.4, 0.85)),
                _between(face[1], face[2], rng.uniform(0.4, 0.85)),
                *face[2:],
            ]
        )
        dark = mix(mix(stone.shade, INK, 0.25), scene.haze, haze)
        scene.paint(
            inked(poly(face), mix(colour, scene.haze, haze), 1, dark),
            inked(ledge, mix(mix(colour, stone.shade, 0.4), scene.haze, haze), 1, dark),
        )
    for (ax, ay), (bx, by), *_ in faces:
        drip = rng.uniform(8, 17)
        scene.paint(
            inked(
                f"M{ax:.1f} {ay:.1f}C{ax:.1f} {ay + drip:.1f} {bx:.1f} {by + drip:.1f} {bx:.1f} {by:.1f}",
                mix(top.shade, scene.haze, haze),
                1.3,
                ink,
            )
        )
    outline, turf = poly(rim), mix(mix(top.base, top.light, 0.3), scene.haze, haze)
    scene.paint(
        at(0, -1.5, stroke(outline, ink, 2)),
        flat(outline, turf),
        clipped(outline, mottle(scene, min(y for _, y in rim), top)),
    )


def waterfall(rng, height=100, width=36):
    """A brook that falls from `height` above its foot."""
    streaks = "".join(
        f"M{rng.uniform(-0.4, 0.4) * width:.1f} {-rng.uniform(0.35, 0.95) * height:.1f}"
        f"v{height * 0.28:.1f}"
        for _ in range(9)
    )
    foam = "".join(
        flat(oval(k * width * 0.22, rng.uniform(-4, 3), rng.uniform(6, 10)), WHITE) for k in range(-3, 4)
    )
    w = width / 2
    brook = (
        f"M{-w} {4 - height}c-6-16 {w + 14}-14 {w + 10}-22s24-12 62-14"
        f"c-30 5-46 8-42 15s{w - 36} 10 {w - 30} 21z"
    )
    fall = f"M{-w} {4 - height}q{w}-8 {width} 0l5 {height - 4}H{-w - 5}z"
    boulders = "".join(at(x, 4 - height, rock(rng), 0.4) for x in (-w - 7, w + 7))
    return (
        inked(brook, WATER.base, 1.5, WATER.shade)
        + inked(fall, WATER.light, 2, WATER.shade)
        + stroke(streaks, WHITE)
        + foam
        + boulders
    )


def rock(rng, tone=CRAG, cap=None, tall=1):
    """A boulder, with moss or snow of the tone `cap` on top."""
    corners = [
        (x + rng.uniform(-3, 3), (y + rng.uniform(-2.5, 2.5)) * tall if y < 0 else y)
        for x, y in ((-24, 1), (-22, -15), (-10, -28), (9, -29), (21, -16), (25, 1), (4, 5))
    ]
    hub = (rng.uniform(0, 7), -15 * tall)
    detail = flat(poly([*corners[1:4], hub]), tone.light) + flat(poly([*corners[3:], hub]), tone.shade)
    if cap:
        detail += flat(blob(rng, -4, -29 * tall, 24, 10), cap.base)
    outline = poly(corners)
    pebble = inked("M14 6l2-9 9-3 7 6 1 6z", tone.base, 1.6) if rng.random() < 0.6 else ""
    return (
        shadow(30) + flat(outline, tone.base) + clipped(outline, detail) + stroke(outline, INK, 1.6) + pebble
    )


def pebble(rng, tone=STONE):
    size = rng.uniform(3, 6)
    return flat(oval(0, 0, size, size * 0.6), tone.shade) + flat(
        oval(-0.6, -1, size * 0.85, size * 0.45), tone.light
    )


def stepping_stones(scene, points, steps=4, size=13, tone=FLAGS):
    for x, y in smooth(points, steps=steps):
        slab = blob(scene.rng, x + scene.rng.uniform(-4, 4), y, size, size * 0.45, 0.12)
        scene.paint(
            at(0, 2.5, inked(slab, tone.shade, 1.4, mix(tone.shade, INK, 0.5))), flat(slab, tone.light)
        )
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
    faces = "".join(
        f"M{x} {y - 9}v9c50 14 30 26 4 {ny - y + 22}Q{nx - 40} {ny + 26} {nx + 50} {ny - 4}V{y - 40}z"
        for (x, y), (nx, ny) in zip(crest, crest[1:])
        if ny > y
    )
    return (
        graded(outline, tone.light, tone.base)
        + clipped(outline, flat(faces, tone.shade, 0.6))
        + stroke(curve(crest), tone.shade, 1.5)
    )


def crag(rng, tone=CLAY, height=90):
    """A pillar of weathered rock, in beds."""
    beds, y, half = "", 0, 27
    while y < height:
        thick, x = rng.uniform(15, 26), rng.uniform(-3, 3)
        bed = (
            (x - half, -y),
            (x - half + rng.uniform(0, 4), 4 - y - thick),
            (x - half + 8, -y - thick),
            (x + half - 9, -y - thick),
            (x + half - rng.uniform(0, 4), 5 - y - thick),
            (x + half, -y),
            (x + 4, 4 - y),
        )
        beds += solid(poly(bed), tone, half * 0.45, line=1.6)
        y, half = y + thick - 3, max(11, half - rng.uniform(1, 6))
    return shadow(36) + beds
