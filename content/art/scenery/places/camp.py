"""The army's home and the ground around it."""

from picture import BLOSSOM, BLUE, GOLD, GRASS, JADE, ORANGE, PINE, PLUM, RED, SAND

from ..kit import animals, buildings, land, plants, props, sky
from ..kit.pen import at, halo
from ..kit.scene import Scene

DUSK = "#dcb0cc"


def _camp_ground(scene, colour):
    """What every army's camp has. Signposts: hall (260, 220), hill (408, 120), barracks (583, 147),
    meadow (645, 305) and road (84, 374). The name board stands at (572, 420) and the leader at (245, 386)."""
    land.roads(scene, ((-170, 430, 30), (-20, 410, 28), (130, 378, 28), (300, 335, 30)),
               ((400, 310, 26), (560, 300, 24), (700, 322, 24), (890, 300, 22)),
               ((400, 290, 22), (440, 210, 18), (446, 130, 12), (430, 92, 7), (452, 72, 3)),
               ((470, 280, 18), (570, 205, 17), (660, 150, 14), (730, 100, 8)),
               ((330, 290, 22), (322, 230, 20), (322, 185, 20)), ((270, 300, 16), (195, 240, 15), (180, 170, 15)),
               yards=((345, 325, 165, 68),))
    land.pond(scene, 10, 262, 96, 38)
    plants.meadow_dressing(scene, 100)
    scene.lay(plants.lotus, (-40, 262), (-18, 278), (62, 258))
    scene.lay(animals.duck(), (20, 268), (38, 276, 0.6))
    scene.lay(plants.crops(5, 3), (745, 262))
    scene.row(plants.tree, ((-160, 120), (-40, 112), (100, 104)), 44, 0.7)
    scene.row(plants.fir, ((750, 128), (810, 150), (880, 140)), 30, 0.8)
    scene.row(props.stake, ((-160, 170), (-20, 158), (110, 140), (250, 122), (372, 116)), 9, 0.7, 0)
    scene.row(props.stake, ((480, 112), (560, 112), (640, 120)), 9, 0.7, 0)
    scene.put(buildings.hall(104, timber=colour), (322, 186))
    scene.put(buildings.watchtower(), (70, 172, 0.9))
    scene.put(plants.willow, (-84, 236, 1.15))
    scene.put(plants.reeds, (96, 282, 0.8), (-76, 296, 0.9))
    scene.put(plants.pine, (510, 104, 0.6), (700, 180, 0.9))
    scene.put(buildings.ridge_tent(), (512, 196, 0.8), (790, 208, 0.9))
    scene.put(props.weapon_rack(), (636, 218, 0.8))
    scene.put(props.stores(), (120, 204, 0.8))
    scene.put(props.campfire(), (432, 388))
    scene.put(props.logs(), (384, 424, 0.7))
    scene.put(props.haystack(), (742, 400))
    scene.put(animals.horse(), (790, 416))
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
    scene.put(props.banner(PLUM), (392, 214, 0.85), (130, 330), (660, 290))
    scene.put(props.barricade(), (60, 398, 1.1), (700, 336), (640, 168, 0.8))
    scene.put(animals.crow(), (84, 92), (760, 364, -1))
    for x, y in ((196, 296), (520, 262)):
        scene.put(props.brazier(), (x, y))
        scene.shine(halo(x, y - 42, 52, ORANGE.light), at(x, y - 35, props.flame(), 0.7))
    scene.shine(halo(432, 380, 90, ORANGE.light, 0.6), halo(322, 160, 70, GOLD.light, 0.5, 0.08),
                *sky.specks(scene, 24, GOLD.light, top=200, glow=True))
    return scene.picture(DUSK)


def pictures():
    return camp(), rival_camp()
