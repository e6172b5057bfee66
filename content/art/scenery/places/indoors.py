"""Rooms."""

from picture import BLUE, GOLD, GRASS, INK, JADE, NIGHT, ORANGE, PAPER, PLUM, RED, SAND, STONE, WOOD

from ..kit import animals, buildings, land, lights, plants, props, rooms, sky
from ..kit.pen import (
    arch,
    at,
    blend,
    box,
    clipped,
    flat,
    graded,
    halo,
    inked,
    mirrored,
    oval,
    rod,
    shadow,
    solid,
    spread,
    stroke,
)
from ..kit.scene import LEFT, RIGHT, TOP, WIDTH, Scene, band


def hall():
    """Shown at 1.2. Cupboards fill x 145 to 325 down to y 236, and the bed x 405 to 565 down to y 265.
    The signpost stands at (306, 390) and the leader around (275, 278)."""
    scene = Scene("sg004", haze_from=0)
    rooms.floorboards(scene, 212)
    rooms.timber_wall(scene, 212, 72, (-60, 128, 600, 790), timber=RED)
    scene.lay(rooms.moon_window, (40, 132, 0.85), (690, 132, 0.85))
    scene.lay(rooms.scroll, (366, 98))
    scene.lay(lights.lantern(), (236, 80), (486, 80))
    scene.paint(at(464, 130, props.sword(), 0.9, 90), rod("M478 134v4M498 134v4", WOOD.shade, 2))
    scene.lay(rooms.rug(280, 66), (350, 296))
    scene.put(rooms.bonsai, (368, 232, 0.9))
    scene.put(rooms.desk(), (104, 330))
    scene.put(rooms.cushion(), (104, 354))
    scene.put(rooms.floor_lamp(), (588, 282), (30, 296))
    scene.put(rooms.folding_screen, (680, 262))
    scene.put(props.weapon_rack(), (70, 232, 0.9))
    scene.put(props.tea_table(), (590, 380))
    scene.put(animals.cat(), (440, 312))
    scene.put(props.jar(BLUE), (700, 340, 1.4), (-20, 380, 1.5))
    scene.shine(halo(588, 220, 56, GOLD.light), halo(30, 234, 56, GOLD.light))
    return scene.picture(density=3)


def keeper_tent():
    """Shown at 1.5. The bed fills x 384 to 516 down to y 312, the signpost stands at (278, 350), and two
    figures at (300, 290) and (366, 290)."""
    scene = Scene("sg018", haze_from=0)
    scene.paint(flat(band(TOP), SAND.shade))
    weave = "".join(f"M{LEFT} {y}H{RIGHT}" for y in range(230, 520, 9))
    scene.paint(stroke(weave, blend(SAND, WOOD.base, 0.3).shade, 1.2))
    wall = f"M{LEFT} {TOP}H{RIGHT}V330Q360 150 {LEFT} 330z"
    trellis = "".join(f"M{x} 140l130 200M{x} 140l-130 200" for x in range(LEFT - 100, RIGHT + 100, 26))
    hem = f"M{LEFT} 322Q360 142 {RIGHT} 322"
    scene.paint(
        flat(wall, PAPER.base),
        clipped(wall, stroke(trellis, WOOD.light, 2.2) + stroke(hem, JADE.shade, 20)),
        stroke(wall),
    )
    canopy = f"M{LEFT} {TOP}H{RIGHT}V220Q360 90 {LEFT} 220z"
    ribs = "".join(f"M360 10L{x} 230" for x in range(-500, 1240, 80))
    scene.paint(
        at(0, 12, flat(canopy, INK, 0.18)),
        flat(canopy, PAPER.shade),
        clipped(canopy, rod(ribs, RED.base, 2.5, 1)),
        rod(f"M{LEFT} 220Q360 90 {RIGHT} 220", JADE.base, 11),
        stroke(f"M{LEFT} 220Q360 90 {RIGHT} 220", GOLD.light, 1.5),
    )
    flags = [lights.bunting(tone) for tone in buildings.BANNERS]
    scene.paint(lights.garland((220, 164), (500, 164), 10, 7, flags))
    scene.lay(lights.lantern(ORANGE), (190, 164), (530, 164))
    scene.lay(rooms.rug(180, 48, PLUM), (330, 288))
    scene.put(rooms.folding_screen, (218, 262, 0.66))
    scene.put(rooms.desk(), (170, 322, 0.72))
    scene.put(rooms.cushion(RED), (170, 340, 0.75))
    scene.put(props.chest(tone=BLUE), (556, 282, 0.55))
    scene.put(props.stores(), (108, 282, 0.7), (620, 310, 0.7))
    scene.put(props.tea_table(), (380, 372, 0.7))
    lights.light_campfire(scene, 540, 362, 0.7)
    scene.put(animals.cat(STONE), (490, 366, 0.75))
    scene.put(rooms.bonsai, (420, 246, 0.62))
    scene.shine(halo(190, 178, 44, GOLD.light), halo(530, 178, 44, GOLD.light))
    return scene.picture("#fbe6d4", density=3)


def _furnace():
    bricks = at(-100, 0, stroke(buildings.masonry(200, 240, 15), land.CLAY.shade, 1.3))
    return (
        solid("M-92 0v-96l44-44v-100h96v100l44 44V0z", land.CLAY, 16, bricks)
        + solid(box(-100, -102, 200, 13), STONE, 4)
        + rod(arch(0, -14, 92, 64), STONE.base, 7)
        + flat(arch(0, -14, 84, 60), RED.shade)
        + solid(box(-70, -16, 140, 18), STONE, 4)
    )


def _tools():
    hammer = rod("M0 0v36", WOOD.light, 3) + inked(box(-10, 30, 20, 12, 2), STONE.base, 1.6)
    tongs = rod("M-5 0L5 34l-4 10M5 0L-5 34l4 10", STONE.shade, 2, 1.2)
    shoe = rod("M-6 24q-6-18 6-18t6 18", STONE.base, 3, 1.2)
    return rod("M-62 0H62", WOOD.base, 6) + "".join(
        at(x, 3, tool) for x, tool in zip(spread(-48, 48, 5), (hammer, tongs, shoe, hammer, tongs))
    )


def _grindstone():
    stone = solid(oval(0, -34, 22), STONE, 6, stroke(oval(0, -34, 13), STONE.shade, 1.3))
    trough = solid("M-30-22h60l-6 16h-48z", WOOD, 4)
    return (
        shadow(36)
        + rod("M-22 0L0-34 22 0", WOOD.shade, 4)
        + stone
        + trough
        + rod("M0-34l14-9h12", WOOD.light, 3)
    )


def forge():
    """The signpost stands at (200, 386) and the leader at (236, 288)."""
    scene = Scene("sg024", haze_from=0)
    land.paving(scene, band(190), 190, tone=land.CRAG, size=44)
    scene.paint(
        inked(band(TOP, 196), STONE.shade),
        at(LEFT, 196, stroke(buildings.masonry(WIDTH, 240, 24), NIGHT.light, 1.5)),
        graded(band(196, 250), INK, INK, (0.35, 0)),
        graded(band(TOP, 120), INK, INK, (0.6, 0)),
        at(0, 200, buildings.pillars((-60, 150, 690), 250, WOOD, 18)),
        solid(box(LEFT - 9, 30, WIDTH + 18, 20), WOOD, 6),
    )
    scene.lay(rooms.moon_window, (46, 116))
    scene.lay(_tools(), (264, 84))
    scene.lay(props.sword(), *((x, 150, 1.15) for x in (612, 636, 660)))
    for tone, spot in ((RED, (740, 96, 1.5)), (BLUE, (800, 130, 1.5)), (JADE, (-112, 110, 1.5))):
        scene.lay(props.shield(tone), spot)
    scene.put(_furnace(), (478, 214))
    scene.put(props.logs(), (350, 214, 1.1))
    scene.put(_grindstone(), (470, 420, 1.15))
    scene.put(land.rock, (392, 226, 0.45), (376, 232, 0.35), tone=NIGHT)
    scene.put(props.anvil(), (600, 316, 1.45))
    scene.put(props.barrel(), (676, 304, 1.4))
    scene.put(lights.smoke, (676, 265, 0.9))
    scene.put(props.weapon_rack(), (70, 240, 1.2), (770, 236, 1.2))
    scene.put(props.stores(), (-60, 320, 1.3), (160, 216))
    scene.put(props.crate(), (640, 430, 1.5), (700, 446, 1.5))
    for tone, spot in ((ORANGE, (30, 410)), (STONE, (66, 424)), (JADE, (10, 440))):
        scene.put(props.crystal, spot, tone=tone)
    scene.put(animals.cat(NIGHT), (566, 232))
    scene.frame(props.barrel(), (-100, 520, 3), (810, 530, 3))
    scene.shine(
        halo(478, 180, 110, ORANGE.light),
        halo(478, 250, 210, ORANGE.light, 0.36, 0.08),
        *(at(x, 197, lights.flame(), size) for x, size in ((456, 1), (500, 1.1), (478, 1.5))),
        rod("M580 258h40", ORANGE.light, 3, 1),
        halo(600, 258, 26, ORANGE.light, strength=0.16),
    )
    return scene.picture("#f0d4cc")


def teahouse():
    """The signpost stands at (120, 428) and the leader at (371, 206)."""
    scene = Scene("sg025", haze="#e4f2e6", haze_from=0)
    land.countryside(scene, 112, height=84)
    scene.lay(plants.willow, (330, 160, 0.95), (820, 160))
    scene.paint(flat("M500 150q50-34 90-30t80 30z", GRASS.shade))
    scene.lay(buildings.pagoda(), (590, 128, 0.42))
    scene.lay(plants.tree, (690, 156, 0.8), tone=blend(RED, PAPER.light, 0.55))
    rooms.floorboards(scene, 168)
    rails = "".join(f"M{x} 168v-30" for x in range(240, RIGHT, 16))
    scene.paint(
        rod(rails, WOOD.base, 3),
        rod(f"M230 136H{RIGHT}M230 166H{RIGHT}", RED.shade, 5),
        inked(box(LEFT - 5, TOP, 400, 210), PAPER.base),
        *(
            solid(
                box(x, 20, 200, 26),
                buildings.THATCH,
                3,
                stroke(f"M{x} 28h200m0 6h-200m0 6h200", buildings.THATCH.shade, 1),
            )
            for x in (240, 450, 660)
        ),
        at(0, 174, buildings.pillars((-90, 234, 446, 656, 866), 220, RED, 15)),
        solid(box(LEFT - 9, TOP - 9, WIDTH + 18, 72), WOOD, 8),
    )
    scene.lay(lights.lantern(), *((x, 24, 1.35) for x in (290, 500, 604, 760)))
    scene.lay(rooms.scroll, (-30, 48), (196, 48))
    scene.put(rooms.shelves(), (40, 176, 1.05), (122, 176, 1.05))
    steamers = "".join(inked(box(-15, -8 - 8 * i, 30, 8, 3), buildings.THATCH.light, 1.4) for i in range(3))
    counter = solid(
        box(-110, -46, 220, 46), RED, 6, mirrored(stroke(box(8, -34, 88, 26, 4), GOLD.base, 1.5))
    ) + solid(box(-116, -58, 232, 15, 3), WOOD, 4)
    scene.put(
        counter
        + at(-70, -52, steamers)
        + at(-70, -80, lights.smoke(scene.rng), 0.6)
        + at(10, -51, props.teapot(BLUE), 1.5)
        + at(70, -51, animals.cat()),
        (70, 246),
    )
    scene.lay(rooms.rug(280, 110, JADE), (370, 330))
    scene.lay(rooms.cushion(RED), (300, 338), (440, 338))
    scene.put(rooms.desk(), (370, 344, 0.9))
    scene.put(
        props.tea_table(),
        (590, 232, 1.1),
        (680, 330, 1.25),
        (570, 440, 1.35),
        (10, 350, 1.25),
        (810, 240, 1.1),
    )
    scene.put(rooms.bonsai, (480, 186, 0.9), (800, 420, 1.5))
    scene.put(props.jar(), (-80, 262, 1.4), (-110, 280, 1.2))
    scene.frame(plants.fern, (-90, 520, 2.4), (850, 524, 2.2))
    scene.shine(sky.sunbeams((260, 60), (470, 50), opacity=0.14))
    return scene.picture()


def pictures():
    return hall(), keeper_tent(), forge(), teahouse()
