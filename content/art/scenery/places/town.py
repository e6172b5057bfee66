"""The town and the places inside its walls."""

from picture import BLOSSOM, BLUE, GOLD, GRASS, JADE, ORANGE, PAPER, PINE, PLUM, RED, SAND, STONE, WOOD

from ..kit import animals, buildings, land, plants, props, sky
from ..kit.pen import at, box, flat, halo, inked
from ..kit.scene import Scene


def town():
    """The eight buildings are pictures of their own. The gates stand at (298, 72) and (540, 456), the others
    in two rows with their doors at y 216 to 240 and 384 to 408. The leader stands at (570, 380)."""
    scene = Scene("sg002", haze_from=70)
    land.countryside(scene, 24, height=64)
    land.roads(scene, ((540, 450, 24), (548, 490, 28), (530, 540, 30)))
    streets = ("M268 60h60l-10 148H470v24H900v50H640l6 104H600v66H486v-24H250v10H-170v-40H244V262H-170V212H250z")
    land.paving(scene, streets + box(300, 256, 350, 150), 56, size=24)
    scene.reserve(*((x, y, 34) for x in range(-160, 900, 30) for y in (236, 412)), *((x, y, 50) for x in range(280, 640, 40) for y in (290, 360)),
                  (290, 100, 40), (290, 160, 40))
    land.pond(scene, 770, 352, 84, 36)
    plants.meadow_dressing(scene, 80)
    scene.lay(plants.lotus, (730, 350), (756, 366), (812, 348))
    scene.lay(animals.koi, (780, 354))
    scene.put(buildings.rampart(420, 36), (-172, 68), (348, 68))
    scene.put(buildings.rampart(140, 36), (768, 68))
    scene.put(buildings.rampart(672, 22), (-182, 466))
    scene.put(buildings.rampart(308, 22), (588, 466))
    scene.put(buildings.house(), (0, 208, 0.85), (-116, 206, 0.8), (-10, 394, 0.85), (830, 226, 0.8))
    scene.put(buildings.house(90, buildings.THATCH), (-120, 394, 0.8), (-60, 132, 0.65), (436, 118, 0.55))
    scene.put(buildings.pagoda(), (722, 214, 1.05))
    scene.put(plants.tree, (56, 128, 0.7), (366, 112, 0.55), (660, 130, 0.7), (800, 130, 0.8), (-140, 128, 0.7), (-70, 322, 0.6))
    scene.put(plants.tree, (506, 126, 0.6), (56, 330, 0.7), (226, 326, 0.6), (690, 428, 0.7), tone=BLOSSOM)
    scene.put(plants.willow, (676, 336, 0.8), (858, 420, 0.9))
    scene.put(buildings.well(), (280, 322, 0.7))
    scene.put(props.lamp_post(), (246, 206, 0.7), (470, 230, 0.7), (618, 424, 0.7))
    scene.put(props.cart(), (-40, 254, 0.7))
    scene.put(props.stores(), (282, 388, 0.6))
    scene.put(animals.hen(), (160, 248, 0.8), (182, 254, -0.7))
    scene.put(animals.cat(), (420, 416, 0.7))
    scene.put(plants.bush, (130, 288, 0.6), (240, 110, 0.6), (780, 424, 0.8), bloom=BLOSSOM.light)
    scene.frame(plants.bush, (-100, 520, 1.8), (60, 512, 1.3), (300, 516, 1.2), (690, 512, 1.4), (820, 520, 1.8))
    return scene.picture()


def pictures():
    return (town(),)
