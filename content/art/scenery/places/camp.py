"""The army's home and the ground around it."""

import math

from picture import BLOSSOM, BLUE, GOLD, GRASS, JADE, ORANGE, PAPER, PINE, PLUM, RED, SAND, STONE, WOOD

from ..kit import animals, buildings, land, lights, plants, props, sky
from ..kit.pen import at, blend, graded, halo, inked, oval, spread, stroke
from ..kit.scene import Scene

DUSK = "#dcb0cc"


def _camp_ground(scene, colour):
    """What every army's camp has. Signposts: hall (260, 220), hill (408, 120), barracks (583, 147),
    meadow (645, 305) and road (106, 374). The name board stands at (572, 420) and the leader at
    (245, 386)."""
    land.roads(
        scene,
        ((-170, 430, 30), (-20, 410, 28), (130, 378, 28), (300, 335, 30)),
        ((400, 310, 26), (560, 300, 24), (700, 322, 24), (890, 300, 22)),
        ((400, 290, 22), (440, 210, 18), (446, 130, 12), (446, 90, 6)),
        ((430, 300, 18), (570, 205, 17), (660, 150, 14), (716, 92, 7)),
        ((330, 290, 22), (322, 230, 20), (322, 185, 20)),
        ((270, 300, 16), (195, 240, 15), (180, 170, 15)),
        yards=((345, 325, 165, 68),),
    )
    land.pond(scene, 10, 262, 96, 38)
    plants.meadow_dressing(scene, 100)
    scene.lay(plants.lotus, (-40, 262), (-18, 278), (62, 258))
    scene.lay(animals.duck(), (20, 268), (38, 276, 0.6))
    scene.lay(plants.crops, (776, 268))
    scene.row(plants.tree, ((-160, 120), (-40, 112), (30, 106)), 56, 0.7)
    scene.row(plants.fir, ((750, 128), (810, 150), (880, 140)), 44, 0.8)
    scene.row(props.stake, ((-160, 170), (-20, 158), (110, 140), (250, 122), (372, 116)), 9, 0.7, 0)
    scene.row(props.stake, ((480, 112), (560, 112), (640, 120)), 9, 0.7, 0)
    scene.put(buildings.hall(104, timber=colour), (322, 186))
    scene.put(buildings.watchtower(), (70, 172, 0.9))
    scene.put(plants.willow, (-84, 236, 1.15))
    scene.put(plants.reeds, (96, 282, 0.8), (-76, 296, 0.9))
    scene.put(plants.pine, (510, 104, 0.6), (700, 180, 0.9))
    scene.put(buildings.ridge_tent(), (512, 196, 0.8), (790, 208, 0.9))
    scene.put(props.weapon_rack(), (650, 222, 0.8))
    scene.put(props.stores(), (120, 204, 0.8))
    scene.put(props.logs(), (366, 444, 0.7))
    scene.put(props.haystack(), (812, 400))
    scene.put(animals.horse(), (738, 404))
    props.fence(scene, ((690, 420), (760, 446), (880, 436)))
    scene.put(land.rock, (150, 446, 0.8), (-110, 350), cap=GRASS)
    scene.frame(plants.tree, (-90, 560, 1.7), (850, 590, 1.6))
    scene.frame(plants.bush, (30, 500, 1.7), (110, 512, 1.4), (600, 510, 1.5), (700, 505, 1.9))


def camp():
    scene = Scene("sg001", haze_from=140)
    land.countryside(scene, 74, height=92)
    scene.lay(sky.flock, (600, 20, 0.8))
    _camp_ground(scene, RED)
    scene.put(plants.tree, (238, 128, 0.85), (14, 196, 0.9), tone=BLOSSOM)
    scene.put(props.banner(RED), (392, 214, 0.85))
    scene.put(lights.campfire(), (418, 446))
    scene.put(animals.hen(), (540, 268), (566, 276, -0.9))
    scene.put(animals.cat(), (372, 196, 0.7))
    scene.put(plants.bush, (300, 452), (-20, 336, 0.9), bloom=BLOSSOM.light)
    scene.put(sky.mist, (160, 70, 0.8), (560, 62, 0.7))
    return scene.picture()


def rival_camp():
    scene = Scene("sg013", haze="#ffd0a0", haze_from=140)
    land.countryside(scene, 74, height=92, heaven="#d9709a", far="#7a6aa8")
    scene.lay(sky.flock, (180, 24))
    _camp_ground(scene, BLUE)
    scene.put(buildings.tent(SAND, BLUE), (180, 172))
    scene.put(plants.tree, (238, 128, 0.85), (14, 196, 0.9), tone=ORANGE)
    scene.put(props.banner(PLUM), (392, 214, 0.85), (130, 330), (690, 296))
    scene.put(props.barricade(), (60, 398, 1.1), (700, 336))
    scene.put(animals.crow(), (560, 262), (590, 272, -1))
    for x, y in ((196, 296), (520, 262)):
        lights.light_brazier(scene, x, y)
    lights.light_campfire(scene, 418, 446)
    scene.shine(
        halo(322, 160, 70, GOLD.light, 0.5, 0.08), *sky.specks(scene, 24, GOLD.light, top=200, glow=True)
    )
    return scene.picture(DUSK)


def barracks():
    """The reserves' tent stands at (530, 280), the signpost at (160, 385) and the leader at (236, 386)."""
    scene = Scene("sg003", haze_from=150)
    land.countryside(scene, 96)
    land.roads(scene, ((250, 350, 34), (110, 420, 32), (20, 540, 36)), yards=((370, 315, 370, 112),))
    scene.paint(
        stroke(oval(380, 356, 104, 38), PAPER.light, 3), stroke("M364 350v12M396 350v12", PAPER.light, 3)
    )
    plants.meadow_dressing(scene, 140, flowers=6)
    scene.row(plants.fir, ((-160, 136), (100, 128), (400, 124), (880, 138)), 46, 0.7)
    scene.row(props.stake, ((-160, 190), (0, 164), (360, 150), (720, 162), (880, 190)), 11, 0.95, 0)
    scene.put(buildings.watchtower(), (700, 200, 1.15), (-40, 204, 1.1))
    scene.put(buildings.ridge_tent(), (392, 194, 0.85), (790, 262), (-100, 280))
    scene.put(props.target(), (70, 232), (130, 220), (190, 212))
    scene.put(props.drum(), (286, 214))
    for tone, spot in zip((RED, GOLD, BLUE), ((232, 176, 0.9), (330, 172, 0.9), (626, 190, 0.9))):
        scene.put(props.banner(tone), spot)
    scene.put(props.weapon_rack(), (672, 300))
    scene.put(props.dummy(), (610, 404), (52, 310))
    scene.put(props.dummy() + at(18, -41, animals.crow(), 0.9), (664, 384))
    scene.put(props.stores(), (750, 356))
    scene.put(props.haystack(), (-50, 370))
    scene.put(props.barricade(), (330, 470), (470, 474))
    scene.frame(plants.bush, (-110, 510, 2.2), (680, 512, 1.7), (810, 500, 2.3))
    return scene.picture()


def hill():
    """Signposts: camp (355, 322), portals (378, 160). The leader stands at (256, 266) or (340, 225)."""
    scene = Scene("sg005", haze_from=90)
    sky.sky(scene, 150)
    sky.peaks(scene, 150, 160, ranges=3)
    land.ground(scene, 140, woods=PINE.light)
    land.mesa(
        scene,
        (
            (200, 76),
            (330, 40),
            (560, 30),
            (900, 10),
            (920, 110),
            (740, 124),
            (620, 104),
            (480, 84),
            (300, 84),
        ),
        62,
    )
    land.roads(
        scene,
        (
            (452, 146, 24),
            (440, 186, 24),
            (400, 222, 26),
            (350, 270, 34),
            (420, 340, 30),
            (400, 430, 32),
            (330, 540, 40),
        ),
        ((452, 88, 20), (430, 64, 12), (456, 38, 7)),
        yards=((330, 256, 120, 40),),
    )
    land.water(
        scene,
        land.ribbon(scene, ((664, 176, 40), (680, 222, 74), (740, 310, 40), (700, 400, 38), (780, 540, 50))),
        shore=GRASS.shade,
    )
    scene.lay(land.waterfall, (664, 190), height=80, width=44)
    scene.lay(land.steps(56, 9), (452, 154))
    plants.meadow_dressing(scene, 180)
    for y in (250, 292, 334, 376):
        scene.row(plants.bush, ((-160, y - 16), (-30, y), (60 + y * 0.14, y - 8)), 30, 0.72, 1, tone=PINE)
    scene.put(buildings.pavilion(), (560, 78, 0.72))
    scene.put(plants.pine, (284, 78, 0.7), (760, 84, -0.85), (140, 196, 1.1))
    scene.put(plants.tree, (840, 250, 1.1), (560, 190, 0.8), tone=BLOSSOM)
    scene.put(
        plants.bush, (230, 152, 0.8), (286, 154, 0.6), (780, 196, 0.9), (500, 380, 0.8), bloom=PAPER.light
    )
    scene.put(buildings.house(70, buildings.THATCH), (20, 206, 0.8))
    scene.put(plants.fir, (-130, 200), (-80, 186, 0.8))
    scene.put(lights.stone_lantern(), (500, 164, 0.75))
    scene.put(buildings.bridge(116, WOOD), (716, 372))
    scene.put(animals.deer(), (598, 290, -0.9))
    scene.put(props.sack(), (150, 376, 0.9), (170, 386, 0.8))
    scene.put(plants.tree, (246, 470, 0.9), tone=BLOSSOM)
    scene.put(land.rock, (612, 196, 0.8), (734, 196), (540, 440, 1.1), cap=GRASS)
    scene.put(sky.mist, (130, 100, 1.1), (-70, 76))
    scene.frame(plants.pine, (-90, 590, 2))
    scene.frame(plants.bush, (60, 510, 1.9), (170, 514, 1.3), (620, 514, 1.5), (860, 500, 2))
    return scene.picture()


def portals():
    """Three tents stand around (349, 266), signposts at (278, 400) and (478, 400), the leader between."""
    scene = Scene("sg012", haze="#e8c2e0", haze_from=0)
    sky.sky(scene, 170, "#3c3f8f")
    scene.paint(*sky.specks(scene, 70, PAPER.light, 1.2, bottom=90), sky.disc(590, 62, 26))
    sky.peaks(scene, 180, 110, "#6a62a8")
    land.ground(scene, 176, blend(GRASS, JADE.shade, 0.45), woods=JADE.shade)
    land.roads(scene, ((360, 330, 36), (372, 420, 36), (330, 540, 44)), tone=land.FLAGS)
    scene.reserve(*((x, 280, 84) for x in range(180, 540, 40)))
    plants.meadow_dressing(scene, 200, JADE)
    dais = oval(350, 276, 236, 76)
    scene.paint(at(0, 11, inked(dais, STONE.shade)), inked(dais, STONE.base))
    land.paving(scene, oval(350, 276, 230, 72), 196, 360, STONE)
    runes = "".join(
        at(
            350 + 200 * math.cos(turn),
            276 + 60 * math.sin(turn),
            stroke(("M-5-2h10M-5 2h10", "M-5 2l5-5 5 5", oval(0, 0, 5, 2.5))[i % 3], JADE.light),
        )
        for i, turn in enumerate(spread(-0.25, math.pi + 0.25, 21))
    )
    scene.paint(stroke(oval(350, 276, 218, 68) + oval(350, 276, 182, 52), JADE.light, 2.5))
    for x, y in ((96, 300), (134, 232), (224, 204), (476, 204), (566, 232), (604, 300)):
        scene.put(land.rock, (x, y, 0.8), tone=STONE, tall=3)
        scene.shine(
            halo(x, y - 42, 24, JADE.light), stroke(f"M{x} {y - 54}l6 8-6 8-6-8zm0 16v10m-5-4h10", JADE.light)
        )
    scene.put(plants.pine, (-30, 290, 1.4), (760, 270, -1.25))
    scene.put(plants.fir, (-130, 230), (40, 206, 0.7), (680, 204, 0.7), (850, 240))
    scene.put(animals.camel(), (690, 372))
    scene.put(props.stores(), (764, 384), (40, 384, 0.9))
    scene.frame(plants.bush, (-100, 510, 2.2), (40, 512, 1.6), (660, 516, 1.6), (800, 506, 2.2), tone=PINE)
    scene.shine(
        runes,
        graded("M200 260L250-40H450L500 260z", JADE.light, JADE.light, (0, 0.22)),
        *sky.specks(scene, 36, JADE.light, top=120, glow=True),
    )
    return scene.picture("#cbc4f0")


def pictures():
    return camp(), rival_camp(), barracks(), hill(), portals()
