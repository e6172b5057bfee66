"""Open country."""

from picture import BLOSSOM, BLUE, GOLD, GRASS, JADE, PAPER, PLUM, RED, SAND, STONE, WOOD, Tone

from ..kit import animals, buildings, land, lights, plants, props, sky
from ..kit.pen import (
    WHITE,
    at,
    blob,
    clipped,
    curve,
    flat,
    inked,
    oval,
    puff,
    ring,
    rod,
    smooth,
    spread,
    stroke,
)
from ..kit.scene import Scene

SEDGE = Tone("#b3c48a", "#8aa670", "#64845f")
MERE = Tone("#b5d8c8", "#6fa8a0", "#568f92")
PADDY = Tone("#d9f0dc", "#a8d8c4", "#93ccc0")
DUNE = Tone("#fbe2a4", "#eebf78", "#cf9058")


def _kite():
    return (
        stroke("M0 0Q40 70 30 150", PAPER.light, 1)
        + stroke("M0 18q-16 12-30 4t-26 8", RED.base, 2.5)
        + inked("M0-18L15-2 0 18-15-2z", RED.base, 1.6)
        + flat("M0-17L14-2H0zM0 17L-14-2H0z", GOLD.light)
    )


def flower_field(scene, x, y, rx, colour):
    scene.paint(flat(blob(scene.rng, x, y, rx, rx * 0.3), GRASS.shade, 0.45))
    spots = [
        spot
        for k in (0.25, 0.55, 0.85)
        for spot in ring(scene.rng, x, y + 5, rx * k, rx * k * 0.28, int(rx * k / 4), 0.3)
    ]
    scene.lay(plants.flower, *spots, colours=(colour, colour, WHITE))


def meadow():
    """Signposts: camp (106, 415), river (640, 295), bamboo (220, 145).
    The leader stands at (146, 386), (96, 130) or (534, 326)."""
    scene = Scene("sg006", haze_from=130)
    land.countryside(scene, 84, height=70)
    scene.lay(sky.cloud, (420, 20), (40, 10, 0.8), (760, 26, 0.7))
    land.roads(
        scene,
        ((-60, 530, 30), (100, 430, 26), (300, 350, 24), (520, 326, 22), (720, 300, 18), (890, 250, 14)),
        ((300, 350, 20), (300, 260, 18), (190, 176, 14), (150, 130, 11), (136, 98, 6)),
    )
    flower_field(scene, 40, 260, 110, GOLD.light)
    flower_field(scene, 470, 430, 120, BLOSSOM.base)
    flower_field(scene, 400, 140, 70, PLUM.light)
    plants.meadow_dressing(scene, 110)
    scene.row(plants.bamboo, ((120, 86), (220, 92), (320, 92)), 22, 0.5, 3)
    scene.put(plants.bush, (790, 218), (-50, 200, 0.9), (330, 104, 0.6), (-130, 340), bloom=WHITE)
    scene.put(plants.tree, (740, 206, 1.55), (-90, 190, 1.1), (-20, 130, 0.6), (850, 170, 0.9))
    scene.put(buildings.house(70, buildings.THATCH), (566, 128, 0.62))
    scene.put(props.haystack(), (626, 136, 0.6), (506, 126, 0.5))
    props.fence(scene, ((500, 160), (580, 166), (680, 152)))
    scene.put(
        animals.sheep,
        (560, 200),
        (610, 188, -0.9),
        (668, 208, 0.9),
        (640, 204, 0.55),
        (740, 400, 1.15),
        (790, 380, -1.1),
    )
    scene.put(_kite(), (470, 40, 0.8))
    scene.put(land.rock, (-70, 350, 1.2), (660, 440, 0.9), cap=GRASS)
    scene.put(animals.rabbit(), (290, 446), (120, 290, -0.9))
    scene.frame(
        plants.bush, (-120, 480, 1.8), (230, 516, 1.4), (720, 514, 1.7), (840, 500, 2.2), bloom=GOLD.light
    )
    return scene.picture()


def _paddy(scene, corners):
    """A flooded field inside a bank of earth, planted in rows that follow its edges."""

    def inside(across, down):
        weights = ((1 - across) * (1 - down), across * (1 - down), across * down, (1 - across) * down)
        return tuple(sum(w * corner[axis] for w, corner in zip(weights, corners)) for axis in (0, 1))

    side = (0.06, 0.2, 0.5, 0.8, 0.94)
    edge = [(t, 0) for t in side] + [(1, t) for t in side[1:-1]]
    edge = [inside(*spot) for spot in edge + [(1 - across, 1 - down) for across, down in edge]]
    outline = curve([(x, y + scene.rng.uniform(-2, 2)) for x, y in edge], closed=True)
    land.water(scene, outline, PADDY, shore=GRASS.light, bank=WOOD.base)
    seedling = flat(oval(0, 1, 6, 1.8), PADDY.light) + stroke(
        "M0 0q-1-6-6-9M0 0v-12M0 0q1-6 6-9", plants.LEAF.shade, 1.7
    )
    columns = (corners[1][0] - corners[0][0]) // 19
    for down in spread(0.32, 0.86, 3):
        spots = [inside(across, down) for across in spread(0.08, 0.92, columns)]
        scene.lay(seedling, *((x, y, 0.65 + y / 700) for x, y in spots))
    scene.reserve(*((*inside(across, 0.5), 50) for across in spread(0.1, 0.9, 7)))


def road():
    """Signposts: town (280, 435), camp (640, 124). The leader stands at (546, 176) or (366, 250)."""
    scene = Scene("sg008", haze="#f2f3d8", haze_from=130)
    land.countryside(scene, 54, height=80)
    for corners in (
        ((-170, 110), (20, 100), (0, 156), (-170, 170)),
        ((36, 100), (230, 92), (196, 146), (16, 156)),
        ((-170, 186), (90, 168), (50, 240), (-170, 262)),
        ((106, 166), (250, 156), (190, 222), (68, 238)),
        ((640, 330), (890, 300), (890, 380), (590, 400)),
        ((580, 416), (890, 396), (890, 490), (520, 500)),
    ):
        _paddy(scene, corners)
    land.roads(
        scene, ((110, 550, 74), (230, 410, 64), (380, 280, 56), (540, 186, 40), (670, 110, 22), (712, 68, 7))
    )
    for shift in (-13, 13):
        scene.paint(
            stroke(
                curve(
                    (
                        (110 + shift * 2, 550),
                        (230 + shift * 2, 410),
                        (380 + shift * 1.6, 280),
                        (540 + shift, 186),
                        (670 + shift / 2, 110),
                    )
                ),
                SAND.base,
                3,
            )
        )
    plants.meadow_dressing(scene, 80)
    props.fence(scene, ((430, 430), (480, 396), (540, 372)), 3)
    scene.put(plants.bush, (150, 290, 0.9), (186, 298, 0.65), (540, 80, 0.5), bloom=GOLD.light)
    scene.put(plants.willow, (330, 150, 0.9), (450, 110, 0.65), (30, 380, 1.35), (790, 130, 0.75))
    scene.put(buildings.house(70, buildings.THATCH), (60, 86, 0.5), (126, 80, 0.45))
    scene.put(buildings.pavilion(buildings.THATCH, WOOD), (720, 256))
    scene.put(props.banner(JADE), (786, 262, 0.85))
    scene.put(props.cart(), (636, 290, -0.85))
    scene.put(animals.horse(STONE), (560, 330, 0.9))
    scene.put(props.dummy() + at(18, -41, animals.crow(), 0.9), (100, 172, 0.8))
    scene.put(animals.crane(), (-40, 226, 0.8), (690, 372, -0.95))
    scene.put(lights.stone_lantern(), (384, 410, 0.9))
    scene.frame(plants.bush, (-120, 500, 2.2), (-20, 516, 1.5), (420, 516, 1.5), bloom=GOLD.light)
    return scene.picture()


def jetty(length=90):
    planks = "".join(f"M{x} -22l-8 20" for x in range(10, length + 4, 10))
    return (
        rod(f"M2 0v14M{length - 12} 0v14", WOOD.shade, 4)
        + inked(f"M0-22h{length}l-8 20v4H-8v-4z", WOOD.light, 1.6)
        + stroke(f"{planks}M-8-2h{length}", WOOD.shade, 1.1)
    )


def _drying_net():
    net = "M-34-50Q0-38 34-50V-14Q0 0-34-16z"
    mesh = "".join(f"M{x}-56l50 56M{x + 50}-56l-50 56" for x in range(-84, 40, 9))
    return (
        clipped(net, stroke(mesh, WOOD.shade, 1))
        + stroke(net, WOOD.shade, 1.5)
        + rod("M-36 0v-58M36 0v-58", WOOD.base, 3)
    )


def river():
    """Signposts: meadow (143, 444), dunes (600, 240). The leader stands at (220, 388) or (671, 280)."""
    scene = Scene("sg011", haze_from=120)
    land.countryside(scene, 62, height=96)
    land.roads(
        scene,
        ((60, 540, 34), (190, 420, 32), (330, 330, 40)),
        ((500, 290, 40), (700, 270, 34), (890, 230, 40)),
        yards=((330, 270, 380, 92),),
    )
    land.water(
        scene,
        land.ribbon(
            scene,
            ((-220, 230, 110), (40, 184, 92), (300, 146, 70), (560, 122, 50), (760, 104, 34), (930, 112, 30)),
        ),
    )
    plants.meadow_dressing(scene, 200)
    scene.lay(land.pebble, *ring(scene.rng, 360, 236, 150, 12, 30, 0.5))
    scene.lay(animals.duck(), (400, 146, 0.9), (422, 152, 0.55), (438, 148, 0.55))
    scene.put(plants.willow, (250, 92, 0.7), (-60, 128, 0.9), (810, 200, 1.1))
    scene.put(plants.tree, (60, 106, 0.6), (440, 82, 0.5), (120, 100, 0.55), tone=BLOSSOM)
    land.stepping_stones(scene, ((664, 134), (686, 114), (696, 94)), 1, 13, STONE)
    scene.put(props.boat(), (190, 180))
    scene.put(jetty(110), (10, 226))
    scene.put(buildings.house(76, buildings.THATCH), (-70, 350))
    scene.put(_drying_net(), (50, 330))
    scene.put(props.barrel(), (104, 326, 0.9))
    scene.put(animals.crane(), (492, 170, 0.9))
    scene.put(plants.reeds, (524, 176), (546, 168, 0.8), (290, 208, 0.9), (-110, 296), (740, 150, 0.8))
    scene.put(
        land.rock, (330, 130, 0.6), (-20, 176, 0.7), (690, 420, 1.3), (740, 436, 0.8), tone=STONE, cap=GRASS
    )
    scene.frame(
        plants.reeds, (-110, 520, 2.4), (-50, 526, 2), (560, 526, 1.6), (780, 524, 2.2), (850, 516, 2.5)
    )
    return scene.picture()


def dunes():
    """Signposts: snows (596, 216), river (140, 440). The leader stands at (196, 370) or (622, 298)."""
    scene = Scene("sg032", haze="#ffeec4", haze_from=150)
    sky.sky(scene, 110, "#7fc0e0")
    scene.paint(sky.disc(170, 44, 26))
    sky.peaks(scene, 116, 84, "#a79cc4", ranges=1, snowy=True)
    scene.paint(
        land.dune(((-180, 110), (-40, 88), (120, 118), (300, 92), (470, 120), (680, 96), (900, 124)), DUNE)
    )
    scene.lay(animals.camel(), (262, 98, -0.36), (292, 94, -0.36), (322, 96, -0.36))
    scene.paint(
        land.dune(((-180, 170), (30, 134), (240, 176), (450, 140), (640, 176), (800, 138), (900, 160)), DUNE)
    )
    scene.lay(at(0, 0, buildings.pagoda(3, buildings.BRICK), turn=11), (760, 222, 1.1))
    scene.paint(land.dune(((-180, 226), (100, 214), (380, 226), (600, 206), (740, 196), (900, 250)), DUNE))
    land.roads(
        scene,
        ((60, 540, 30), (190, 420, 26), (400, 336, 26), (600, 280, 20), (668, 216, 10)),
        tone=Tone(PAPER.base, DUNE.light, DUNE.base),
        verge=False,
    )
    scene.paint(
        flat(blob(scene.rng, 0, 282, 160, 60), GRASS.light, 0.6),
        flat(puff(scene.rng, 0, 282, 128, 42, 22), GRASS.base),
    )
    land.pond(scene, 0, 284, 92, 28, shore=GRASS.light)
    scene.scatter(stroke("M-26 0q13-7 26 0t26 0", DUNE.shade, 1.2), 20, 240)
    scene.scatter(plants.tuft, 10, 240, colour=SAND.shade)
    scene.put(plants.palm, (-70, 262, 1.3), (30, 250, 1.15), (96, 276, -0.95))
    scene.put(plants.reeds, (-90, 310, 0.8), (70, 312, 0.7))
    scene.put(buildings.ridge_tent(RED), (726, 392, 1.1))
    scene.put(animals.camel(), (620, 432, 1.15))
    scene.put(props.jar(BLUE), (790, 410), (676, 412, 0.8))
    scene.put(
        at(0, -9, props.wheel(17), turn=20) + flat("M-36 9q18-18 40-13t34 13z", DUNE.light), (410, 446)
    )
    scene.put(land.rock, (840, 310, 1.3), (250, 226, 0.6), (336, 462, 0.8), tone=land.CLAY)
    scene.put(land.crag, (190, 222, 0.75), (150, 216, 0.5))
    scene.put(plants.dead_tree, (500, 410, 0.7))
    scene.frame(land.rock, (-110, 510, 2.8), (-20, 524, 1.7), (830, 524, 2.6), tone=land.CLAY)
    return scene.picture()


def marsh():
    """Signposts: ruins (245, 204), pass (666, 140). The leader stands at (586, 156) or (126, 170)."""
    scene = Scene("sg037", haze="#dfe8d2", haze_from=170)
    land.countryside(scene, 64, SEDGE, 60, SEDGE.shade, "#a9bfb8", "#7f9c9c")
    looks = {"tone": MERE, "shore": SEDGE.shade, "bank": WOOD.base}
    for pool in (
        (390, 116, 130, 24),
        (790, 290, 150, 62),
        (-70, 112, 110, 18),
        (150, 96, 56, 9),
    ):
        land.pond(scene, *pool, **looks)
    mere = (
        *((-200, 262), (-20, 250), (110, 286), (170, 336), (270, 338), (350, 362), (450, 340), (560, 346)),
        *((600, 392), (720, 420), (760, 560), (300, 600), (-200, 560)),
    )
    land.water(scene, curve(mere, closed=True), **looks)
    scene.reserve(*((x, 440, 104) for x in range(-160, 680, 50)), (-90, 320, 80), (30, 320, 80))
    for x, y, rx in ((236, 428, 58), (540, 446, 44), (-60, 430, 70)):
        islet = blob(scene.rng, x, y, rx, rx * 0.26, 0.14)
        shallows = at(0, 4, inked(islet, WOOD.base, 6, MERE.light))
        scene.paint(shallows, inked(islet, SEDGE.base, 1.5, WOOD.shade))
    land.roads(
        scene,
        (
            (-170, 196, 18),
            (100, 180, 20),
            (260, 232, 24),
            (440, 250, 26),
            (590, 176, 20),
            (720, 136, 14),
            (890, 110, 9),
        ),
        tone=Tone("#cfc79a", "#b5ab80", "#8f8764"),
    )
    scene.scatter(plants.tuft, 70, 90, colour=SEDGE.shade)
    scene.lay(
        plants.lotus,
        *ring(scene.rng, 10, 350, 84, 30, 10, 0.4),
        *ring(scene.rng, 400, 426, 70, 30, 10, 0.4),
        (730, 290),
        (760, 312),
    )
    scene.put(animals.frog(), (272, 434, 1.1), (420, 326, -1))
    scene.put(
        buildings.pillars((-36, 0, 36), 26, WOOD) + at(0, -22, buildings.house(76, buildings.THATCH, SAND)),
        (790, 276),
    )
    scene.put(jetty(100), (640, 296))
    scene.put(lights.lamp_post(), (650, 297, 0.85))
    scene.put(props.boat(), (-40, 312, 0.95))
    scene.put(land.rock, (640, 462, 0.8), (110, 420, 0.7), tone=STONE, cap=SEDGE)
    scene.put(plants.dead_tree, (20, 150, 1.1), (500, 100, 0.7))
    scene.put(plants.willow, (-120, 236, 1.2), (830, 150), tone=SEDGE)
    scene.put(animals.crane(), (380, 120, 0.75), (420, 126, -0.65), (560, 450, 1.1))
    for shore in (
        ((250, 100), (380, 88), (520, 108)),
        ((-160, 256), (0, 244), (110, 284)),
        ((-110, 428), (-60, 432), (-20, 428)),
        ((690, 350), (780, 362), (880, 350)),
        ((196, 428), (226, 424)),
        ((140, 314), (176, 332)),
        ((520, 338), (570, 350)),
        ((110, 92), (140, 88)),
        ((630, 400), (690, 410), (740, 440)),
    ):
        for x, y in smooth(shore, steps=3):
            scene.put(
                plants.reeds,
                (x + scene.rng.uniform(-8, 8), y + scene.rng.uniform(-5, 5), 0.55 + y / 700),
                tone=SEDGE if x % 3 < 1 else buildings.THATCH,
            )
    scene.frame(plants.reeds, *((x, 530, 2.3) for x in (-130, -80, -20, 40, 740, 800, 860)))
    scene.shine(
        *(
            at(x, y, sky.mist(scene.rng, opacity=0.13), 1.4)
            for x, y in ((120, 76), (560, 70), (-40, 400), (780, 330))
        ),
        *sky.specks(scene, 26, GOLD.light, top=140, glow=True),
    )
    return scene.picture()


def pictures():
    return meadow(), road(), river(), dunes(), marsh()
