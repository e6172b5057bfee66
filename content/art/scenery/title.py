"""The start screen's title picture, and the dawn behind the new army's panel."""

import math

from picture import BLOSSOM, GOLD, INK, NIGHT, PAPER, PINE, RED, SAND, WOOD, Tone

from .kit import animals, buildings, land, plants, props, sky
from .kit.pen import WHITE, at, box, flat, graded, inked, mirrored, oval, poly, rod, smooth, solid, stroke
from .kit.scene import Scene

MIDDLE = 360
ROSY = Tone(WHITE, "#f7c9b4", "#e0a09c")
VERSION_Y, WORKING_Y = 300, 395  # the start screen's white and red labels

# Brush strokes as points (x, y, half width), in a square of 100.
WU = (
    ((16, 16, 5), (48, 14, 4), (84, 11, 5.5)),
    ((47, 16, 5), (42, 50, 4.5), (34, 86, 4.5)),
    ((18, 50, 5), (46, 47, 4), (72, 45, 5)),
    ((72, 45, 5), (70, 66, 4.5), (66, 86, 4.5)),
    ((3, 90, 5), (48, 87, 4.5), (97, 88, 6.5)),
)
QI = (
    ((17, 3, 3), (22, 8, 4.5), (25, 14, 4)),
    ((1, 27, 4), (20, 25, 3.5), (40, 23, 4)),
    ((18, 27, 4), (14, 62, 4), (0, 91, 1.5)),
    ((18, 46, 3), (27, 45, 3), (35, 44, 4)),
    ((35, 44, 4), (33, 72, 3.5), (29, 89, 4), (19, 86, 1.5)),
    ((58, 1, 4.5), (53, 15, 3.5), (45, 27, 1.5)),
    ((55, 16, 3), (76, 14, 3), (96, 13, 4.5)),
    ((48, 37, 3.5), (72, 35, 3), (95, 34, 4)),
    ((59, 27, 4), (59, 50, 3), (59, 73, 3)),
    ((83, 25, 4), (83, 50, 3.3), (83, 73, 3)),
    ((60, 49, 2.5), (70, 48, 2.5), (82, 48, 2.5)),
    ((60, 61, 2.5), (70, 60, 2.5), (82, 60, 2.5)),
    ((42, 75, 3.5), (72, 73, 3), (101, 73, 4.5)),
    ((62, 83, 4), (55, 91, 3.2), (45, 97, 1.5)),
    ((79, 82, 2), (88, 88, 3.8), (94, 95, 4.5)),
)

# What each banner bears: a wave, the sun, a flame, the wind and the moon.
CHARGES = (
    stroke("M-12-4q6-8 12 0t12 0M-12 6q6-8 12 0t12 0", PAPER.light, 3.4),
    flat(oval(0, 0, 7), PAPER.light)
    + "".join(at(0, 0, stroke("M0-11v-3", PAPER.light, 3), turn=turn) for turn in range(0, 360, 45)),
    flat("M0 14c-14 0-13-13-7-20l3 5q-1-10 6-16q0 8 6 14l2-4c6 9 4 21-10 21z", PAPER.light),
    stroke("M-13-2H5a5 5 0 1 0-5-6M-11 5H7a4.5 4.5 0 1 1-4 6", PAPER.light, 3.2),
    flat("M4-13a13 13 0 1 0 9 19a11 11 0 0 1-9-19z", PAPER.light),
)


def _brushed(strokes):
    dabs = "".join(oval(*dab) for points in strokes for dab in smooth(points, steps=24))
    return at(0, 3, inked(dabs, INK, 5)) + inked(dabs, INK, 5) + graded(dabs, PAPER.light, GOLD.base)


def _standard(tone, charge):
    cloth = "M-31-196H31q-5 40 2 92l-32-15-32 15q6-50 0-92z"
    hem = stroke("M-24-189H24q-4 36 0 72l-23-11-24 11q4-36-1-72z", GOLD.light, 1.4)
    return (
        rod("M0 0v-208", WOOD.base, 5, 2)
        + solid(cloth, tone, 8, hem + at(0, -163, charge, 1.15), 2.6)
        + rod("M-36-197h72", GOLD.base, 4, 2)
        + solid("M0-230l7 16-7 9-7-9z", GOLD, 3)
    )


def _sunrise(scene):
    sky.sky(scene, 300, "#3f5aa0")
    rays = "".join(
        poly(
            [(MIDDLE, 210)]
            + [(MIDDLE + 700 * math.cos(a), 210 + 700 * math.sin(a)) for a in (turn, turn + 0.13)]
        )
        for turn in (i * math.tau / 22 for i in range(22))
    )
    scene.paint(flat(rays, GOLD.light, 0.1), sky.disc(MIDDLE, 176, 128, GOLD.light))
    scene.lay(sky.cloud, (70, 70, 1.1), (660, 50, -1.2), (810, 130, 0.8), (-100, 20), colour=BLOSSOM.light)
    sky.peaks(scene, 350, 170, "#5a62a0", ranges=3)
    scene.lay(sky.flock, (630, 120))
    sky.cloud_bank(scene, 322, ROSY, 20)
    land.mesa(scene, ((-200, 250), (-40, 236), (90, 250), (116, 276), (20, 296), (-200, 300)), 130)
    land.mesa(scene, ((730, 280), (900, 250), (900, 320), (760, 316)), 110)
    scene.lay(buildings.pagoda(), (52, 270, 1.05))
    scene.lay(plants.pine, (-40, 276, 1.35), (830, 296, -1.3))
    scene.lay(plants.tree, (-125, 284), (765, 300, 0.8), tone=BLOSSOM)
    sky.cloud_bank(scene, WORKING_Y - 42, Tone(WHITE, PAPER.light, SAND.base), 30, curls=False)
    sky.cloud_bank(scene, 432, Tone(WHITE, "#fde6cf", "#e8b69c"), 32)
    sky.cloud_bank(scene, 474, ROSY, 36)


def title():
    scene = Scene("mg100", haze="#ffc48f")
    _sunrise(scene)
    for i in (0, 4, 1, 3, 2):
        scene.paint(
            at(MIDDLE + (i - 2) * 20, 244, _standard(buildings.BANNERS[i], CHARGES[i]), turn=(i - 2) * 21)
        )
    medal = solid(box(-104, -52, 208, 104, 22), RED, 8, stroke(box(-97, -45, 194, 90, 17), GOLD.base, 2), 3)
    scene.paint(at(MIDDLE, 182, medal + at(-84, -37, _brushed(WU), 0.76) + at(6, -38, _brushed(QI), 0.76)))
    tails = mirrored(solid("M150-16h42l-14 24 14 24h-42z", RED, 5, line=2.6))
    words = (
        '<text y="14" text-anchor="middle" font-family="Roboto Condensed" font-weight="bold" '
        'font-size="42" letter-spacing="3" {}>FIVE BANNERS</text>'
    )
    scene.paint(
        at(MIDDLE, VERSION_Y, inked(box(-84, -22, 168, 36, 12), NIGHT.shade, 2, GOLD.shade)),
        at(
            MIDDLE,
            254,
            tails
            + solid(
                box(-166, -28, 332, 56, 8), NIGHT, 5, stroke(box(-160, -22, 320, 44, 5), GOLD.base, 1.6), 3
            )
            + words.format(f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"')
            + words.format(f'fill="{GOLD.light}"'),
        ),
    )
    return scene.picture()


def dawn():
    """The panel covers the middle, so what there is to see stands at the sides."""
    scene = Scene("mg101", haze="#ffe3c2", haze_from=0)
    sky.sky(scene, 270, "#8f9fd6")
    scene.paint(sky.disc(360, 170, 60))
    scene.lay(sky.cloud, (-40, 50, 1.2), (200, 20), (560, 30, 1.3), (790, 90), colour=BLOSSOM.light)
    sky.peaks(scene, 330, 210, "#6a7fb0", ranges=3)
    scene.lay(sky.flock, (640, 80), (60, 110, 0.7))
    land.ground(scene, 350, woods=PINE.light)
    land.roads(scene, ((420, 345, 8), (330, 400, 24), (380, 460, 40), (340, 540, 56)))
    plants.meadow_dressing(scene, 360)
    for i, tone in enumerate(buildings.BANNERS):
        scene.put(props.banner(tone), (170 + i * 90, 470 - 14 * (2 - abs(i - 2)), 1.1))
    scene.put(plants.pine, (-50, 440, 2.4), (830, 400, 1.5))
    scene.put(plants.tree, (750, 450, 2), (-130, 390, 1.2), tone=BLOSSOM)
    scene.put(buildings.tent(), (60, 410))
    scene.put(animals.horse(), (650, 440, 1.1))
    scene.frame(plants.bush, (-110, 520, 2.4), (20, 520, 1.8), (720, 525, 2), (840, 520, 2.4))
    return scene.picture("#fff0e6")


def pictures():
    return title(), dawn()
