"""The mountains."""

from picture import BLUE, GOLD, INK, NIGHT, ORANGE, PAPER, RED, SAND, STONE, WOOD, Tone

from ..kit import animals, buildings, land, lights, plants, props, sky
from ..kit.pen import (
    WHITE,
    arch,
    at,
    box,
    clipped,
    flat,
    halo,
    inked,
    mirrored,
    mix,
    oval,
    rod,
    shadow,
    smooth,
    solid,
    spread,
    stroke,
)
from ..kit.scene import Scene

DUST = Tone("#f0cf9c", "#dcb07c", "#bd8a62")
SCRUB = Tone("#c9cc7c", "#a5ad62", "#7d8a52")
SHINGLE = Tone("#fbe9c4", "#f0d6a8", "#cfa478")
ICE = Tone(WHITE, "#c4e8f5", "#a2d2ee")
TRODDEN = Tone("#e6f0fa", "#cfdcf0", "#a9bcdf")


def rope_bridge(left, right, y):
    def cord(lift):
        return f"M{left} {y - lift}Q{(left + right) / 2} {y + 40 - lift} {right} {y - lift}"

    slats = "".join(
        at(
            left + (right - left) * t,
            y + 80 * t * (1 - t),
            stroke("M0 0v-18", WOOD.shade, 1.2) + inked(box(-4.5, -3, 9, 7), WOOD.light, 1.2),
        )
        for t in spread(0, 1, int((right - left) / 11))
    )
    return (
        slats
        + rod(cord(18), SAND.base, 1.4, 1)
        + rod(f"M{left} {y + 3}v-27M{right} {y + 3}v-27", WOOD.base, 4)
    )


def canyon(scene, floor):
    """Red walls on both sides of a cleft, down to a floor at about y = `floor`."""
    sky.sky(scene, floor - 50)
    sky.peaks(scene, floor - 40, 110, "#c08a7c")
    land.ground(scene, floor - 46, DUST)
    looks = {"top": SCRUB, "stone": land.CLAY}
    land.mesa(
        scene, ((-220, -60), (300, -40), (360, -6), (200, 10), (-220, 20)), floor - 50, haze=0.35, **looks
    )
    land.mesa(
        scene, ((520, -40), (940, -60), (940, 20), (640, 10), (490, -8)), floor - 50, haze=0.35, **looks
    )
    land.mesa(
        scene,
        ((-220, -70), (120, -60), (200, -4), (296, 26), (250, 52), (80, 60), (-60, 96), (-220, 130)),
        floor - 56,
        **looks,
    )
    land.mesa(
        scene,
        ((530, 28), (620, -6), (700, -60), (940, -70), (940, 130), (780, 92), (600, 60)),
        floor - 56,
        **looks,
    )
    scene.paint(rope_bridge(284, 546, 34))
    scene.lay(plants.pine, (20, 56, 0.6), (760, 66, -0.65), (-110, 90, 0.7))


def _den_mouth(rng):
    """A cleft in the cliff, propped with timber, with the bandits' rag over it."""
    cleft = "M-44 2l-4-34 12-30 22-18 26 4 24 22 12 30-4 26z"
    inside = flat("M-26 2l-2-30 14-24 22-2 18 26V2z", INK) + halo(4, -8, 26, ORANGE.base, strength=0.16)
    rag = inked("M-17-58h34v24l-8-5-9 7-8-7-9 5z", RED.base, 1.5) + stroke(
        "M-6-53l12 12M6-53L-6-41", PAPER.light, 2.4
    )
    return (
        inked(cleft, mix(land.CLAY.shade, INK, 0.55))
        + clipped(cleft, inside)
        + rod("M-35 2l4-62M35 2l-4-62M-42-57l84-4", WOOD.base, 5)
        + rag
        + at(-52, 6, land.rock(rng, land.CLAY), 0.7)
    )


def gorge():
    """Signposts: maples (448, 436), bandit den (204, 166). The leader stands at (240, 400) or (236, 230)."""
    scene = Scene("sg019", haze="#fbe6c8", haze_from=60)
    canyon(scene, 160)
    land.roads(
        scene,
        ((520, 540, 40), (400, 420, 34), (320, 310, 36), (200, 214, 24), (112, 164, 22)),
        ((330, 310, 26), (420, 200, 20), (404, 146, 13), (420, 116, 7)),
        tone=SHINGLE,
        verge=False,
    )
    scene.lay(_den_mouth, (100, 166))
    land.water(
        scene,
        land.ribbon(scene, ((660, 172, 40), (690, 214, 64), (770, 290, 36), (760, 390, 34), (900, 480, 44))),
        shore=SCRUB.base,
        bank=land.CLAY.shade,
    )
    scene.lay(land.waterfall, (664, 184), height=114)
    scene.scatter(land.pebble, 26, 190, tone=land.CLAY)
    scene.scatter(plants.tuft, 26, 190, colour=SCRUB.shade)
    scene.put(lights.brazier(), (40, 200, 0.85))
    scene.put(land.rock, (-40, 290, 1.6), (20, 306, 0.9), (580, 184, 0.9), (610, 384, 0.7), tone=land.CLAY)
    scene.put(land.crag, (650, 376, 1.25), (-60, 420, 1.6), height=100)
    scene.put(land.crag, (700, 396, 1.1), (540, 250, 0.8), (140, 300, 0.7), height=50)
    scene.put(plants.dead_tree(scene.rng) + at(-15, -82, animals.crow(), -0.8), (70, 400, 1.3))
    scene.put(
        at(0, -10, props.wheel(), turn=20) + at(30, 2, props.crate()) + at(60, 8, props.sack()), (570, 430)
    )
    scene.put(
        plants.bush,
        (830, 270),
        (-110, 340, 1.2),
        (540, 160, 0.7),
        (566, 256, 0.7),
        (116, 306, 0.6),
        (330, 470, 1.1),
        (-20, 206, 0.9),
        (800, 220, 0.8),
        tone=SCRUB,
    )
    scene.frame(land.rock, (-100, 510, 2.4), (0, 512, 1.7), (700, 512, 1.5), tone=land.CLAY, tall=1.4)
    return scene.picture()


def stele_peak():
    """The stele stands at (318, 226), the signpost at (380, 418) and the leader at (311, 376)."""
    scene = Scene("sg020", haze="#fff0d6", haze_from=0)
    sky.sky(scene, 170, "#6fa8e0")
    scene.paint(sky.disc(318, 120, 48))
    sky.peaks(scene, 200, 130, "#6f8cc0", snowy=True)
    sky.cloud_bank(scene, 170, Tone(WHITE, "#fdeedd", "#ecc9b8"), 18)
    land.mesa(scene, ((730, 170), (820, 156), (880, 176), (800, 196)), 110, haze=0.4)
    scene.lay(buildings.pavilion(), (800, 180, 0.55))
    sky.cloud_bank(scene, 250, Tone(WHITE, "#f4f0f4", "#c9cde8"), 28)
    for x, y in ((-70, 300), (760, 330)):
        land.mesa(
            scene, ((x - 44, y), (x, y - 18), (x + 44, y), (x, y + 16)), 200, SCRUB, haze=0.2, flare=0.6
        )
        scene.lay(plants.pine, (x, y, 0.6))
    summit = (
        (40, 300),
        (90, 250),
        (190, 232),
        (230, 186),
        (400, 180),
        (470, 206),
        (590, 216),
        (664, 280),
        (610, 330),
        (600, 386),
        (500, 404),
        (440, 438),
        (320, 428),
        (240, 390),
        (150, 384),
        (120, 336),
    )
    land.mesa(scene, summit, 150, SCRUB, flare=0.22)
    land.paving(scene, oval(318, 226, 92, 30), 190, 260, STONE, 24)
    land.stepping_stones(scene, ((322, 270), (370, 330), (440, 390), (446, 424)), 3, 16, STONE)
    scene.scatter(plants.tuft, 24, 250, 370, 190, 560, colour=SCRUB.shade)
    scene.scatter(plants.flower, 8, 250, 370, 190, 560)
    scene.lay(land.steps(62, 12, STONE), (448, 530))
    scene.put(plants.pine, (120, 270, 1.6), (590, 262, -1.05))
    flags = [lights.bunting(tone) for tone in buildings.BANNERS]
    scene.paint(rod("M270 196v-72M366 196v-72", WOOD.base, 3))
    scene.hang(lights.garland((128, 150), (270, 128), 16, 5, flags), before=240)
    scene.hang(lights.garland((366, 128), (584, 170), 20, 7, flags), before=240)
    scene.put(lights.stone_lantern(), (250, 250, 0.7), (386, 250, 0.7))
    scene.put(land.rock, (120, 316, 1.1), (600, 300, 0.9), (520, 226, 0.7), tone=STONE, cap=land.SNOW)
    scene.put(animals.crane(), (560, 372))
    scene.put(
        sky.cloud,
        (20, 470, 2.2),
        (-120, 420, 1.8),
        (690, 460, -2.2),
        (840, 410, 1.7),
        (200, 520, 2),
        (620, 530, 2),
    )
    scene.lay(sky.flock, (560, 60), (-30, 90, 0.7))
    return scene.picture()


def snowfield(scene, horizon):
    sky.sky(scene, horizon, "#8fa8d8")
    sky.peaks(scene, horizon, horizon * 0.7 + 50, "#7f96c8", snowy=True)
    land.ground(scene, horizon + 4, land.SNOW, 20)
    scene.scatter(stroke("M-22 0q12-9 26-3t20 1", land.SNOW.shade, 1.6), 18, horizon + 30)
    scene.shine(*sky.specks(scene, 150, WHITE, 2))


def _drift(rng):
    rise = rng.randint(16, 24)
    crest = f"M-52 0q22-4 34-{rise - 6}q14-12 30 0t42 {rise - 6}"
    return (
        flat(oval(6, 1, 54, 6), land.SNOW.shade, 0.5)
        + flat(crest + "q-50 6-106 0z", WHITE)
        + stroke(crest, land.SNOW.shade, 1.6)
    )


def _snowman():
    return (
        shadow(22)
        + solid(oval(0, -15, 19, 16), land.SNOW, 6)
        + solid(oval(0, -39, 13, 12), land.SNOW, 4)
        + rod("M-11-29q11 6 22 0l3 12", RED.base, 3.5, 1.2)
        + flat(oval(-5, -41, 1.5) + oval(4, -41, 1.5), NIGHT.shade)
        + flat("M-1-39l-11 3 11 1z", ORANGE.base)
        + inked("M-21-46L0-61l21 15z", buildings.THATCH.base, 1.6)
        + at(24, 0, props.spear(), 0.9)
    )


def snows():
    """Signposts: stele peak (272, 124), dunes (216, 442). The leader stands at (144, 408) or (390, 140)."""
    scene = Scene("sg033", haze="#e9f0fb", haze_from=160)
    snowfield(scene, 84)
    ledge = ((-220, 80), (40, 76), (130, 88), (140, 116), (60, 140), (-220, 160))
    land.mesa(scene, ledge, 56, land.SNOW, STONE)
    land.roads(
        scene,
        ((230, 540, 34), (270, 420, 30), (390, 300, 32), (400, 190, 22), (356, 130, 14), (372, 96, 6)),
        tone=TRODDEN,
        verge=False,
    )
    scene.lay(
        flat(oval(-4, 0, 2.4, 3.4) + oval(4, -7, 2.4, 3.4), TRODDEN.shade),
        *smooth(((270, 420), (390, 300), (400, 190), (360, 126)), steps=6),
    )
    land.pond(scene, 700, 372, 130, 44, tone=ICE, shore=WHITE, bank=land.SNOW.shade)
    scene.paint(
        stroke("M640 372l30 8 16-10 34 14m-34-14l6-14", WHITE, 1.6),
        inked(oval(740, 366, 15, 6), BLUE.base, 2, WHITE),
    )
    scene.put(buildings.house(84, land.SNOW, WOOD), (640, 196))
    scene.put(props.logs(), (716, 204, 0.8))
    scene.paint(at(664, 116, lights.smoke(scene.rng, STONE.light)))
    scene.put(
        plants.fir,
        (-90, 136, 0.8),
        (-20, 122, 0.7),
        (70, 120, 0.6),
        (510, 116, 0.6),
        (556, 132, 0.75),
        (740, 140, 0.8),
        (800, 190, 1.1),
        (860, 260, 1.3),
        (-110, 310, 1.4),
        (-30, 290, 1.15),
        (36, 268, 0.8),
        (96, 226, 0.75),
        (164, 176, 0.7),
        (200, 108, 0.45),
        (606, 104, 0.5),
        (690, 296, 0.9),
        (560, 470, 1.1),
        (506, 490, 0.85),
        snow=land.SNOW,
    )
    scene.put(_drift, (130, 180, 1.1), (20, 210, 1.3), (690, 212, 0.8), (600, 204, 0.6), (370, 470, 1.2))
    scene.put(lights.stone_lantern(), (470, 196, 0.75))
    scene.put(_snowman(), (570, 254))
    scene.put(land.rock, (30, 400, 1.2), (440, 440), (216, 196, 0.7), tone=STONE, cap=land.SNOW)
    scene.put(animals.rabbit(), (110, 286, -1))
    scene.frame(plants.fir, (-100, 560, 1.9), (-10, 550, 1.2), (840, 570, 1.7), snow=land.SNOW)
    scene.shine(halo(640, 172, 60, GOLD.light, 0.6, 0.09))
    return scene.picture()


def _gate_tower():
    base = solid(
        "M-52 0l6-70h92l6 70z",
        land.CRAG,
        10,
        at(-54, 0, stroke(buildings.masonry(108, 70), land.CRAG.shade, 1)),
    )
    return (
        shadow(58, 8)
        + base
        + at(0, -70, buildings.storey(72, 32, doorway=False))
        + at(0, -100, buildings.roof(116, 26, NIGHT))
        + solid("M-14-66h28v46l-14-8-14 8z", NIGHT, 3)
        + at(0, -38, lights.flame(), 0.5)
    )


def _gate():
    """The wall between the towers, with its doors open on the road beyond."""
    way = arch(0, 10, 78, 68)
    beyond = (
        flat(way, SHINGLE.light)
        + flat("M-40-22q20-22 40-8t40-6V12H-40z", SCRUB.base)
        + flat("M-40 12Q-6-10 2-28h5Q12-10 40 12z", DUST.base)
        + mirrored(inked("M39 8L25-2v-46l14-10z", RED.shade, 1.6) + flat(oval(30, -20, 2), GOLD.base))
    )
    return (
        at(-112, 0, buildings.rampart(224, 66))
        + clipped(box(-60, -80, 120, 80), stroke(way, INK, 15) + stroke(way, land.CRAG.light, 12))
        + clipped(way, beyond)
        + clipped(box(-60, -80, 120, 80), stroke(way))
    )


def mountain_pass():
    """Signposts: marsh (406, 124), town (402, 440). The leader stands at (466, 334) or (316, 150)."""
    scene = Scene("sg040", haze="#f5dcc4", haze_from=90)
    land.countryside(scene, 44, SCRUB, 80, SCRUB.shade, "#d9a8a0", "#8a7f9c")
    land.roads(
        scene,
        ((470, 540, 58), (440, 400, 54), (400, 270, 52), (408, 150, 42), (409, 90, 22)),
        yards=((390, 270, 220, 74),),
        tone=DUST,
    )
    plants.meadow_dressing(scene, 140, SCRUB, 3)
    scene.scatter(land.pebble, 14, 150)
    for left, right in ((-220, 250), (570, 940)):
        land.mesa(scene, ((left, -90), (right, -90), (right, -20), (left, 10)), 96, SCRUB, haze=0.3)
    scene.lay(buildings.rampart(420, 58), (-170, 126), (560, 126))
    scene.lay(_gate(), (409, 132))
    scene.put(_gate_tower(), (262, 136), (556, 136))
    land.mesa(scene, ((-220, 30), (0, 40), (110, 76), (70, 120), (-40, 180), (-220, 250)), 96, SCRUB)
    land.mesa(scene, ((740, 40), (940, 30), (940, 250), (790, 180), (700, 124), (668, 80)), 96, SCRUB)
    scene.put(plants.pine, (30, 104, 0.8), (730, 110, -0.8), (-110, 180))
    scene.put(props.banner(NIGHT, at(18, -64, lights.flame(), 0.55)), (146, 196), (628, 204))
    scene.put(lights.brazier(), (214, 176), (590, 176))
    scene.put(props.barricade(), (150, 380, 1.15), (650, 390, 1.15), (240, 430, 1.15))
    scene.put(props.weapon_rack(), (104, 280))
    scene.put(props.stores(), (690, 290))
    scene.put(buildings.ridge_tent(STONE), (-10, 380, 1.1))
    scene.put(animals.horse(NIGHT), (780, 390, 1.1))
    scene.frame(land.rock, (-100, 500, 2.4), (0, 506, 1.6), (720, 508, 1.6), (820, 500, 2.4), cap=SCRUB)
    return scene.picture()


def pictures():
    return gorge(), stele_peak(), snows(), mountain_pass()
