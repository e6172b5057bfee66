"""The town and the places inside its walls."""

from picture import BLOSSOM, BLUE, GOLD, GRASS, JADE, ORANGE, PAPER, PINE, PLUM, RED, SAND, STONE, WOOD

from ..kit import animals, buildings, land, lights, plants, props, sky
from ..kit.pen import at, box, clipped, curve, flat, inked, oval, ring, rod, solid, stroke
from ..kit.scene import Scene, band


def town():
    """The eight buildings are pictures of their own. The gates stand at (298, 136) and (540, 444), the others
    in two rows with their doors at y 216 to 240 and 384 to 408. Both walls stand clear of the bars that
    the player may keep open along the top and the bottom. The leader stands at (570, 380)."""
    scene = Scene("sg002", haze_from=70)
    land.countryside(scene, 24, height=64)
    land.roads(scene, ((540, 450, 24), (548, 490, 28), (530, 540, 30)))
    streets = (
        "M268 124h60l-10 84H470v24H900v50H640l6 104H600v66H486v-24H250v10H-170v-40H244V262H-170V212H250z"
    )
    land.paving(scene, streets + box(300, 256, 350, 150), 56, size=24)
    scene.reserve(
        *((x, y, 34) for x in range(-160, 900, 30) for y in (236, 412)),
        *((x, y, 50) for x in range(280, 640, 40) for y in (290, 360)),
        (290, 130, 40),
        (290, 160, 40)
    )
    land.pond(scene, 770, 352, 84, 36)
    plants.meadow_dressing(scene, 80)
    scene.lay(plants.lotus, (730, 350), (756, 366), (812, 348))
    scene.lay(animals.koi, (780, 354))
    scene.put(buildings.rampart(420, 36), (-172, 132))
    scene.put(buildings.rampart(560, 36), (348, 132))
    scene.put(buildings.rampart(672, 22), (-182, 454))
    scene.put(buildings.rampart(308, 22), (588, 454))
    scene.put(buildings.house(), (0, 208, 0.85), (-126, 206, 0.8), (-10, 394, 0.85), (830, 226, 0.8))
    scene.put(buildings.house(90, buildings.THATCH), (-120, 394, 0.8), (-60, 132, 0.65), (436, 118, 0.55))
    scene.put(buildings.pagoda(), (722, 214, 1.05))
    scene.put(
        plants.tree,
        (56, 128, 0.7),
        (366, 112, 0.55),
        (660, 130, 0.7),
        (800, 130, 0.8),
        (-140, 128, 0.7),
        (-70, 322, 0.6),
    )
    scene.put(plants.tree, (506, 126, 0.6), (56, 330, 0.7), (226, 326, 0.6), (690, 428, 0.7), tone=BLOSSOM)
    scene.put(plants.willow, (676, 336, 0.8), (858, 420, 0.9))
    scene.put(buildings.well(), (280, 322, 0.7))
    scene.put(lights.lamp_post(), (246, 206, 0.7), (470, 230, 0.7), (618, 424, 0.7))
    scene.put(props.cart(), (-40, 254, 0.7))
    scene.put(props.stores(), (282, 388, 0.6))
    scene.put(animals.hen(), (160, 248, 0.8), (182, 254, -0.7))
    scene.put(animals.cat(), (420, 416, 0.7))
    scene.put(plants.bush, (130, 288, 0.6), (240, 110, 0.6), (780, 424, 0.8), bloom=BLOSSOM.light)
    scene.frame(
        plants.bush, (-100, 520, 1.8), (60, 512, 1.3), (300, 516, 1.2), (690, 512, 1.4), (820, 520, 1.8)
    )
    return scene.picture()


def street_front(scene, foot):
    """A row of houses against the sky, with the bell hall in the middle."""
    land.countryside(scene, foot - 44, height=foot - 40)
    land.paving(scene, band(foot - 14), foot - 14)
    scene.put(plants.tree, *((x, foot - 16, 1.05) for x in (-70, 84, 236, 476, 790)))
    scene.put(buildings.hall(132, JADE), (354, foot, 1.05))
    scene.put(buildings.house(), (10, foot + 4), (700, foot + 4))
    scene.put(buildings.house(96, buildings.BRICK), (166, foot), (850, foot + 8))
    scene.put(buildings.hall(90, buildings.BRICK, WOOD), (546, foot, 0.95), (-130, foot + 6))
    for end, eave in ((-160, 286), (880, 422)):
        scene.hang(lights.garland((end, foot - 90), (eave, foot - 74), 24, 8), before=foot + 9)


def _tally_board():
    slips = "".join(
        inked(box(x - 7, -92, 14, 24), PAPER.light, 1.1) + stroke(oval(x, -81, 3.6), RED.base, 1.6)
        for x in (-36, -18, 0, 18, 36)
    )
    return (
        buildings.pillars((-52, 52), 98, WOOD)
        + solid(box(-49, -98, 98, 38), WOOD, 3)
        + slips
        + at(0, -98, buildings.roof(126, 13, buildings.THATCH, 0.75))
    )


def square():
    """The gift chest stands at (350, 252), the signpost at (280, 435) and the leader at (276, 296)."""
    scene = Scene("sg007", haze_from=120)
    street_front(scene, 150)
    scene.paint(
        inked(oval(360, 300, 190, 76), land.FLAGS.light, 5, land.FLAGS.shade),
        stroke(oval(360, 300, 172, 66) + oval(360, 300, 52, 20), land.FLAGS.base, 3),
    )
    scene.lay(
        plants.fallen_leaf, *ring(scene.rng, 690, 400, 90, 30, 22, 0.6), colours=(BLOSSOM.base, BLOSSOM.light)
    )
    scene.put(buildings.stall(RED, ORANGE), (84, 246, 1.1))
    scene.put(buildings.stall(BLUE, GRASS), (-30, 312, 1.15))
    scene.put(buildings.stall(GOLD, RED), (630, 240, 1.1))
    scene.put(props.guardian(), (262, 176, 0.7), (440, 176, 0.7))
    scene.put(_tally_board(), (350, 246))
    scene.put(props.stores(), (150, 240, 0.8), (-110, 350))
    scene.put(props.cart(), (770, 256))
    scene.put(buildings.well(), (70, 420, 1.15))
    scene.put(
        inked(oval(0, 0, 44, 15), STONE.base)
        + inked(oval(0, -5, 44, 15), STONE.light)
        + flat(oval(0, -6, 35, 10), GRASS.shade),
        (722, 400),
    )
    scene.put(plants.tree, (722, 401, 1.3), tone=BLOSSOM)
    scene.put(animals.hen(), (560, 424), (590, 436, -1))
    scene.put(animals.cat(), (118, 436))
    scene.frame(buildings.roof(260, 60), (-70, 536), (820, 540))
    return scene.picture()


def shrine():
    """The signpost stands at (568, 400) and the leader at (406, 228)."""
    scene = Scene("sg022", haze="#fdeaea", haze_from=130)
    land.countryside(scene, 92, heaven="#b9c4f0", far="#8f8fc0", woods=BLOSSOM.base)
    land.roads(scene, yards=((340, 270, 290, 104),), tone=PAPER)
    scene.paint(*(stroke(oval(150, 280, 26 + k * 11, 10 + k * 4.5), PAPER.shade, 1.3) for k in range(5)))
    land.paving(
        scene,
        "M268 160h104l8 96q20 70 140 110q110 40 160 160H540q-30-80-140-120q-120-44-138-140z",
        160,
        size=24,
    )
    scene.reserve((480, 390, 60), (570, 460, 70))
    plants.meadow_dressing(scene, 130)
    scene.scatter(plants.fallen_leaf, 60, colours=(BLOSSOM.base, BLOSSOM.light))
    scene.row(plants.fir, ((-160, 140), (300, 112), (880, 140)), 52, 0.9)
    scene.put(buildings.garden_wall(1060, 26, PLUM), (-170, 146))
    scene.put(buildings.hall(150, PLUM), (320, 172, 1.15))
    scene.put(props.guardian(), (206, 192, 0.8), (466, 178, 0.8))
    scene.put(plants.tree, (30, 250, 1.9), (650, 200, 1.3), (800, 280, 1.5), (-130, 200, 1.2), tone=BLOSSOM)
    scene.put(
        rod("M-13-26q13 7 26 0", SAND.base, 4)
        + stroke("M-7-22l-3 6 4 1-3 7M7-22l-3 6 4 1-3 7", PAPER.light, 3),
        (30, 251, 1.2),
    )
    scene.put(land.rock, (150, 282, 0.8), cap=GRASS)
    scene.put(lights.stone_lantern(), (236, 330), (310, 410), (620, 310), (456, 330))
    scene.put(buildings.gateway(170, 74, PLUM), (590, 522, 1.1))
    scene.put(animals.deer(), (60, 380, -1))
    scene.frame(
        plants.bush, (-100, 500, 2.3), (30, 510, 1.8), (170, 516, 1.4), (850, 510, 2), bloom=BLOSSOM.base
    )
    scene.shine(*sky.specks(scene, 50, BLOSSOM.light, 2.2))
    return scene.picture()


def garden():
    """The signpost stands at (140, 390) and the leader at (226, 336)."""
    scene = Scene("sg023", haze="#f6f0cf", haze_from=130)
    land.countryside(scene, 96, heaven="#a9d6d8")
    land.stepping_stones(scene, ((250, 186), (270, 250), (230, 330), (190, 420), (110, 510)), 3, 17)
    land.stepping_stones(scene, ((260, 400), (330, 436), (400, 446)), 2, 15)
    pond = (
        (400, 330),
        (450, 276),
        (620, 256),
        (780, 300),
        (790, 380),
        (680, 414),
        (560, 400),
        (520, 440),
        (540, 560),
        (440, 560),
        (452, 440),
        (430, 380),
    )
    land.water(scene, curve(pond, closed=True), shore=GRASS.shade, bank=STONE.shade)
    scene.reserve((480, 340, 90), (600, 336, 96), (720, 340, 96), (486, 440, 56), (490, 510, 60))
    plants.meadow_dressing(scene, 176, flowers=34)
    scene.lay(plants.lotus, *ring(scene.rng, 650, 356, 96, 30, 11, 0.4))
    scene.lay(animals.koi, (520, 368, 1.2), (552, 384, -1.1), (640, 356))
    scene.put(plants.bamboo, (20, 150, 0.8), (70, 146, 0.7), (420, 146, 0.7), (470, 150, 0.8))
    scene.put(plants.tree, (-90, 150, 1.2), (780, 150, 1.2))
    gate = oval(0, -40, 44)
    view = (
        flat(gate, scene.haze)
        + flat(box(-50, -26, 100, 40), GRASS.light)
        + at(12, -16, plants.tree(scene.rng, RED), 0.55)
    )
    scene.put(buildings.garden_wall(1060, 62), (-170, 172))
    scene.put(
        at(-74, 0, buildings.garden_wall(148, 98))
        + clipped(box(-60, -99, 120, 101), clipped(gate, view) + rod(gate, STONE.base, 6)),
        (250, 174),
    )
    scene.put(buildings.lattice(-20, -46, 40, 26, PINE.light), (90, 173), (440, 173), (-60, 173))
    scene.put(plants.bush, (150, 186), (350, 188, 1.1), (-20, 190, 1.2), (390, 196, 0.8), bloom=BLOSSOM.base)
    scene.put(buildings.pavilion(JADE), (620, 252, 1.25))
    scene.put(plants.willow, (770, 270, 1.5))
    scene.put(plants.tree, (-40, 330, 1.4), tone=PLUM)
    scene.put(buildings.bridge(130), (486, 452))
    scene.put(props.tea_table(STONE), (90, 268))
    scene.put(animals.cat(), (130, 296, 0.8))
    scene.put(land.rock, (500, 244, 0.9), (790, 410), tone=STONE, cap=GRASS, tall=2)
    scene.put(lights.stone_lantern(), (384, 384))
    scene.put(animals.crane(), (720, 330))
    scene.put(plants.reeds, (580, 420), (690, 432), (420, 300))
    scene.frame(
        plants.fern, (-90, 500, 2.2), (10, 516, 1.7), (330, 520, 1.4), (720, 520, 1.8), (830, 506, 2.2)
    )
    scene.shine(sky.sunbeams((20, 50), (140, 26), opacity=0.22))
    return scene.picture()


def pictures():
    return town(), square(), shrine(), garden()
