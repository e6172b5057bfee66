"""Battlegrounds. Units stand between y 240 and 344, right across the design box, so that strip is open."""

from picture import BLOSSOM, BLUE, GOLD, GRASS, PAPER, PINE, RED, SAND, STONE

from ..kit import animals, buildings, land, lights, plants, props, sky
from ..kit.pen import inked, oval, ring, stroke
from ..kit.scene import Scene
from . import camp, heights, lowlands, town, woods


def _arena(scene, tone=SAND, verge=True):
    """Trodden ground under both armies, and the ways by which they came."""
    way = ((-180, 330, 36), (40, 306, 46), (360, 296, 100), (680, 306, 46), (900, 280, 34))
    land.roads(scene, way, tone=tone, yards=((360, 296, 250, 84),), verge=verge)


def _foreground(scene, part, size, **options):
    scene.frame(
        part,
        (-110, 490, size * 1.3),
        (-10, 500, size),
        (80, 506, size * 0.7),
        (640, 506, size * 0.7),
        (730, 500, size),
        (830, 490, size * 1.3),
        **options
    )


def meadow():
    scene = Scene("bb001", haze_from=190)
    land.countryside(scene, 160, height=140)
    scene.lay(sky.cloud, (120, 40, 1.1), (520, 24), (770, 60, 0.8))
    _arena(scene)
    lowlands.flower_field(scene, 200, 424, 110, GOLD.light)
    lowlands.flower_field(scene, 580, 416, 90, BLOSSOM.base)
    plants.meadow_dressing(scene, 180)
    scene.put(plants.tree, (20, 216, 1.4), (-100, 230, 1.1), (720, 210, 1.15), (820, 230, 1.4))
    props.fence(scene, ((90, 196), (170, 190), (260, 190)))
    scene.put(animals.sheep, (540, 186, 0.65), (580, 194, -0.7), (616, 186, 0.6))
    _foreground(scene, plants.bush, 1.8)
    return scene.picture()


def bamboo():
    scene = Scene("bb002", haze="#dff0c0", haze_from=250)
    woods.far_trunks(scene, 160, PINE.light, 9)
    land.ground(scene, 166, woods.MOSS)
    _arena(scene)
    plants.meadow_dressing(scene, 180, woods.MOSS, 3)
    scene.scatter(plants.fallen_leaf, 30, 190, colours=(plants.CANE.light, SAND.light))
    scene.row(
        plants.bamboo, ((-160, 232), (100, 196), (360, 178), (620, 196), (880, 232)), 76, 1.1, 6, height=190
    )
    scene.put(lights.stone_lantern(), (130, 216, 0.9), (590, 216, 0.9))
    scene.put(animals.panda(), (560, 436, 0.9))  # where no speech balloon points at it
    _foreground(scene, plants.fern, 1.9)
    scene.shine(sky.sunbeams((40, 50), (180, 24), (320, 56)))
    return scene.picture()


def river():
    scene = Scene("bb003", haze_from=160)
    land.countryside(scene, 118, height=130)
    _arena(scene)
    land.water(scene, land.ribbon(scene, ((-220, 184, 60), (100, 174, 50), (420, 168, 46), (940, 184, 60))))
    plants.meadow_dressing(scene, 230)
    scene.lay(land.pebble, *ring(scene.rng, 360, 224, 380, 7, 40, 0.5))
    scene.put(props.boat(), (560, 176, 0.8))
    scene.put(plants.willow, (-30, 240, 1.5), (790, 240, 1.35), (200, 132, 0.55))
    scene.put(animals.crane(), (120, 196, 0.8))
    scene.put(plants.reeds, (60, 224), (84, 220, 0.8), (670, 222), (700, 228, 0.9))
    scene.put(land.rock, (170, 430), (560, 424, 0.8), tone=STONE, cap=GRASS)
    _foreground(scene, plants.reeds, 2)
    return scene.picture()


def square():
    scene = Scene("bb004", haze_from=215)
    town.street_front(scene, 180)
    scene.paint(
        inked(oval(360, 300, 290, 82), land.FLAGS.light, 6, RED.light),
        stroke(oval(360, 300, 270, 72) + oval(360, 300, 60, 18), land.FLAGS.base, 3),
    )
    scene.put(props.drum(), (60, 226), (660, 226, -1))
    scene.put(props.banner(RED), (110, 214))
    scene.put(props.banner(BLUE), (590, 214))
    scene.frame(props.stores(), (-60, 490, 2), (780, 490, 2))
    return scene.picture()


def gorge():
    scene = Scene("bb005", haze="#fbe6c8", haze_from=60)
    heights.canyon(scene, 186)
    _arena(scene, heights.SHINGLE, verge=False)
    scene.scatter(land.pebble, 24, 220, tone=land.CLAY)
    scene.scatter(plants.tuft, 24, 220, colour=heights.SCRUB.shade)
    scene.put(plants.dead_tree, (640, 220, 1.1))
    scene.put(land.rock, (90, 216), (540, 196, 0.7), (480, 430, 0.9), tone=land.CLAY)
    _foreground(scene, land.rock, 2, tone=land.CLAY)
    return scene.picture()


def snow():
    scene = Scene("bb006", haze="#e9f0fb", haze_from=220)
    heights.snowfield(scene, 170)
    _arena(scene, heights.TRODDEN, verge=False)
    scene.row(plants.fir, ((-160, 240), (0, 206), (170, 184)), 48, snow=land.SNOW)
    scene.row(plants.fir, ((560, 184), (720, 206), (880, 240)), 48, snow=land.SNOW)
    scene.put(lights.stone_lantern(), (520, 200, 0.7))
    _foreground(scene, land.rock, 1.8, tone=STONE, cap=land.SNOW)
    return scene.picture()


def ruins():
    scene = Scene("bb007", haze="#b9b4dc", haze_from=190)
    woods.ruined_court(scene, 156)
    scene.put(woods.broken_wall, (360, 186, 1.1))
    scene.put(woods.broken_wall, (-50, 220), (770, 220), height=84, doorway=False)
    scene.put(props.column, (110, 210, 1.2), (200, 194), (610, 210, 1.2))
    scene.put(props.column, (520, 194), height=44)
    scene.put(plants.dead_tree, (690, 196, 1.4))
    _foreground(scene, land.rock, 1.9, tone=STONE, cap=woods.MOSS)
    scene.shine(sky.disc(540, 44, 26), *sky.specks(scene, 50, PAPER.light, 1, bottom=44))
    woods.ghost_lights(scene, (50, 170), (360, 160), (660, 410))
    return scene.picture(woods.MOONLIGHT)


def camp_at_dusk():
    scene = Scene("bb008", haze="#ffd0a0", haze_from=180)
    land.countryside(scene, 146, height=130, heaven="#d9709a", far="#7a6aa8")
    _arena(scene)
    plants.meadow_dressing(scene, 190, flowers=4)
    scene.lay(sky.flock, (470, 40))
    scene.row(props.stake, ((-160, 196), (360, 170), (880, 196)), 11, 0.9, 0)
    scene.put(buildings.tent(SAND, BLUE), (360, 196), (-40, 230, 1.05), (770, 230, 1.05))
    scene.put(buildings.ridge_tent(), (210, 200, 0.85), (510, 200, 0.85))
    scene.put(buildings.watchtower(), (70, 204, 1.1))
    scene.put(props.banner(BLUE), (272, 194, 0.9), (430, 194, 0.9), (660, 210))
    for x in (130, 600):
        lights.light_brazier(scene, x, 226)
    _foreground(scene, plants.bush, 1.8)
    scene.shine(*sky.specks(scene, 24, GOLD.light, top=200, glow=True))
    return scene.picture(camp.DUSK)


def pictures():
    return meadow(), bamboo(), river(), square(), gorge(), snow(), ruins(), camp_at_dusk()
