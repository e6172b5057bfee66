"""Places under trees, and the ruins that the trees are taking back."""

from picture import GOLD, JADE, NIGHT, ORANGE, PAPER, PINE, PLUM, RED, SAND, STONE, WOOD, Tone

from ..kit import animals, buildings, land, lights, plants, props, sky
from ..kit.pen import arch, at, flat, graded, halo, inked, mix, oval, solid, stroke
from ..kit.scene import LEFT, RIGHT, TOP, Scene, band

MOSS = Tone("#a9d08a", "#78ad6c", "#4f8a5e")
DARK_CANE = Tone("#9ccf72", "#5fa35a", "#3a7f4c")
AUTUMN = Tone("#ecd28a", "#d2ac62", "#b0824c")
MOONLIGHT = "#9aa6dc"


def far_trunks(scene, foot, colour, width):
    """A forest that goes on into the haze."""
    scene.paint(flat(band(TOP), scene.haze))
    for fade in (0.75, 0.5, 0.25):
        trunks = "".join(
            f"M{x + scene.rng.randint(-14, 14)} {foot + 20}L{x + scene.rng.randint(-16, 16)} {TOP}"
            for x in range(LEFT, RIGHT, 36)
        )
        scene.paint(stroke(trunks, mix(colour, scene.haze, fade), width * (1.3 - fade)))
    scene.paint(graded(band(foot - 70, foot + 20), scene.haze, scene.haze, (0, 0.9)))


def bamboo_grove():
    """Signposts: meadow (176, 408), maples (296, 124). The leader stands at (202, 315) or (211, 136)."""
    scene = Scene("sg010", haze="#dff0c0", haze_from=190)
    far_trunks(scene, 56, PINE.light, 7)
    land.ground(scene, 62, MOSS)
    land.roads(
        scene,
        ((150, 540, 36), (230, 400, 30), (330, 290, 34), (270, 180, 24), (240, 116, 16), (250, 70, 8)),
        yards=((400, 290, 170, 66),),
    )
    land.pond(scene, 700, 400, 96, 34, shore=MOSS.shade, bank=STONE.shade)
    plants.meadow_dressing(scene, 80, MOSS, 4)
    scene.scatter(plants.fallen_leaf, 40, colours=(plants.CANE.light, SAND.light))
    for line, size in (
        (((-160, 84), (0, 76), (200, 72)), 0.75),
        (((380, 76), (600, 80), (880, 88)), 0.75),
        (((-160, 150), (0, 140), (150, 118)), 0.95),
        (((440, 116), (660, 150), (880, 160)), 0.95),
        (((-160, 280), (-40, 256), (100, 206)), 1.15),
        (((560, 178), (700, 208), (790, 270), (880, 300)), 1.15),
    ):
        scene.row(plants.bamboo, line, 46 * size, size, tone=plants.CANE if size < 1 else DARK_CANE)
    scene.put(animals.panda(), (622, 262, 1.1), (668, 274, 0.6))
    scene.put(lights.stone_lantern(), (400, 150, 0.8), (84, 340))
    scene.put(land.rock, (560, 204, 0.9), (790, 390, 1.2), (20, 370), cap=MOSS)
    scene.put(
        inked("M-5 0Q-4-12 0-20Q4-12 5 0z", SAND.shade, 1.4) + stroke("M-4-4l7-5-4-4", WOOD.shade, 1),
        (130, 220),
        (146, 228, 0.7),
        (520, 420, 1.2),
        (540, 428),
    )
    scene.lay(plants.lotus, (680, 404), (724, 396))
    scene.put(plants.fern, (604, 420, 0.8), (60, 250, 0.7), (450, 130, 0.5))
    scene.frame(plants.bamboo, (-100, 540, 2), (850, 540, 2), height=250)
    scene.frame(plants.bamboo, (-14, 530, 1.4), (744, 540, 1.4))
    scene.frame(plants.fern, (-20, 520, 2), (400, 504, 1.4), (470, 510, 1.1), (740, 524, 1.8))
    scene.shine(sky.sunbeams((90, 44), (200, 20), (330, 56)))
    return scene.picture()


def maples():
    """Signposts: gorge (500, 130), bamboo (108, 385). The leader stands at (96, 290) or (446, 126)."""
    scene = Scene("sg031", haze="#ffe6bd", haze_from=170)
    land.countryside(scene, 58, AUTUMN, 84, ORANGE.base, "#f5c99a", "#b98a8a")
    land.roads(
        scene,
        ((-170, 400, 28), (40, 350, 28), (220, 310, 32), (400, 240, 32), (452, 140, 20), (436, 72, 7)),
        ((400, 280, 26), (520, 340, 20), (620, 358, 14)),
        yards=((360, 290, 120, 52),),
        tone=Tone(PAPER.base, SAND.light, SAND.shade),
    )
    land.water(
        scene,
        land.ribbon(scene, ((900, 220, 26), (740, 290, 32), (670, 390, 36), (560, 550, 46))),
        shore=AUTUMN.shade,
        bank=WOOD.base,
    )
    scene.scatter(plants.tuft, 30, 90, colour=AUTUMN.shade)
    scene.scatter(plants.fallen_leaf, 130, 90)
    scene.lay(
        plants.fallen_leaf, (700, 330), (660, 420), (620, 470), (790, 268), (330, 300), (420, 270), (250, 316)
    )
    for tone, spots in (
        (
            GOLD,
            (
                (-110, 100, 0.8),
                (90, 92, 0.75),
                (330, 90, 0.7),
                (610, 94, 0.75),
                (800, 100, 0.8),
                (720, 186, 1.1),
            ),
        ),
        (
            ORANGE,
            (
                (-10, 104, 0.85),
                (190, 100, 0.8),
                (700, 104, 0.8),
                (-110, 220, 1.3),
                (130, 164, 1),
                (850, 196, 1.2),
            ),
        ),
        (RED, ((270, 140, 1.05), (10, 190, 1.25), (630, 168, 1.15), (810, 410, 1.5))),
    ):
        scene.put(plants.tree, *spots, tone=tone)
    scene.put(buildings.bridge(140), (684, 366))
    scene.put(
        plants.bush, (-50, 226), (66, 186, 0.8), (320, 146, 0.7), (680, 196, 0.9), (770, 204), tone=ORANGE
    )
    scene.put(animals.deer(), (200, 190, -0.9))
    scene.put(lights.stone_lantern(), (560, 200, 0.8))
    scene.put(plants.mushroom, (250, 440, 0.5), (274, 448, 0.35), (40, 204, 0.35))
    scene.put(land.rock, (210, 440), (590, 420, 0.8), cap=AUTUMN)
    scene.frame(plants.tree, (-100, 600, 1.7), tone=RED)
    scene.frame(plants.bush, (40, 516, 1.7), (400, 520, 1.4), (740, 516, 1.8), (850, 510, 2), tone=ORANGE)
    scene.shine(
        sky.sunbeams((60, 50), (220, 30), opacity=0.22),
        *(
            at(scene.rng.uniform(LEFT, RIGHT), scene.rng.uniform(40, 420), plants.fallen_leaf(scene.rng), 1.2)
            for _ in range(24)
        ),
    )
    return scene.picture()


def broken_wall(rng, width=180, height=110, doorway=True):
    """What is left of a wall, stepping down at both ends."""
    w, xs = width / 2, range(int(-width / 2), int(width / 2), 20)
    top = "".join(
        f"V{-12 * round(height * (1 - 0.7 * (x / w) ** 2) * rng.uniform(0.8, 1) / 12)}h20" for x in xs
    )
    detail = at(-w, 0, stroke(buildings.masonry(width + 20, height), STONE.shade, 1.1))
    if doorway:
        detail += inked(arch(0, 4, 58, 74), STONE.light, 1.6) + inked(arch(0, 4, 42, 66), NIGHT.shade, 1.6)
    return solid(f"M{-w} 0{top}V0z", STONE, 6, detail) + at(-w * 0.7, 4, plants.bush(rng, PINE), 0.8)


def ruined_court(scene, horizon):
    """Night over broken flagstones."""
    sky.sky(scene, horizon, NIGHT.base)
    sky.peaks(scene, horizon, horizon * 0.7, "#56609a")
    land.ground(scene, horizon + 6, MOSS, woods=PINE.base)
    land.paving(scene, band(horizon), horizon + 20, horizon + 320, STONE, 38, missing=0.1)
    scene.scatter(plants.tuft, 50, horizon + 20, colour=MOSS.shade)
    scene.scatter(land.pebble, 16, horizon + 30)


def ghost_lights(scene, *spots):
    wisp = (
        halo(0, -8, 30, JADE.light)
        + flat("M0 0c-10 0-9-11-3-16q3-4 1-9q14 12 9 21q-2 4-7 4z", JADE.light)
        + flat(oval(0, -6, 3, 4), PAPER.light)
    )
    scene.shine(*(at(x, y, wisp) for x, y in spots))


def ruins():
    """Signposts: grotto (210, 260), marsh (520, 300). The leader stands at (456, 290) or (290, 280)."""
    scene = Scene("sg038", haze="#b9b4dc", haze_from=150)
    ruined_court(scene, 124)
    scene.put(broken_wall, (150, 186, 1.15))
    scene.put(broken_wall, (560, 166), (-100, 210), (800, 200, 1.1), height=76, doorway=False)
    scene.put(props.column, (310, 172), (430, 168, 0.9), (680, 270, 1.1), (30, 310, 1.15))
    scene.put(props.column, (370, 166), (690, 420, 1.2), (110, 430, 1.2), height=40)
    scene.put(
        at(44, -4, land.rock(scene.rng, STONE), 0.9)
        + at(0, -12, buildings.roof(130, 34, JADE), turn=-13)
        + at(-50, 6, plants.bush(scene.rng, PINE), 0.9),
        (780, 340),
    )
    scene.put(at(0, 0, props.guardian(), turn=14), (620, 214))
    scene.put(at(0, 0, props.banner(STONE), turn=-12), (490, 190))
    scene.put(
        at(10, -48, props.sword(), turn=194) + at(0, 4, land.rock(scene.rng, STONE, MOSS), 0.5),
        (596, 426),
        (-40, 380),
    )
    scene.put(props.shield(), (566, 432))
    scene.put(plants.dead_tree, (-50, 270, 1.7), (720, 170, 1.2))
    scene.put(animals.crow(), (312, 80), (690, 374, 1.1))
    scene.put(plants.mushroom, (104, 198, 0.45), (196, 196, 0.35), tone=PLUM)
    scene.frame(land.rock, (-100, 500, 2.4), (830, 504, 2.4), tone=STONE, cap=MOSS)
    scene.frame(plants.fern, (-10, 524, 1.8), (730, 526, 1.7), tone=PINE)
    scene.shine(sky.disc(620, 36, 22), *sky.specks(scene, 40, PAPER.light, 1, bottom=30))
    ghost_lights(scene, (150, 160), (60, 230), (640, 330), (400, 110))
    return scene.picture(MOONLIGHT)


def pictures():
    return bamboo_grove(), maples(), ruins()
