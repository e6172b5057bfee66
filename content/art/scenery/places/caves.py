"""Underground."""

from picture import BLUE, GOLD, INK, JADE, NIGHT, ORANGE, PAPER, PLUM, RED, SAND, WOOD, Tone

from ..kit import animals, land, lights, plants, props, rooms, sky
from ..kit.pen import arch, at, blend, box, flat, graded, halo, inked, oval, rod, solid, stroke
from ..kit.scene import LEFT, RIGHT, TOP, Scene, band

UMBER = Tone("#a8846c", "#86645a", "#5e464c")
VIOLET = Tone("#7f7cb8", "#5c5a94", "#403f72")
CAVE_MOSS = Tone("#6fb0a8", "#4f8c94", "#3c6a80")


def _spike(rng, tone, height):
    """A stalagmite, or with a negative height a stalactite."""
    tall, half = height * rng.uniform(0.6, 1.2), rng.uniform(13, 20)
    outline = f"M{-half:.1f} 0Q-7 {-tall * 0.25:.1f} -4 {-tall * 0.9:.1f}"
    outline += f"q4 {-tall * 0.2:.1f} 8 0Q7 {-tall * 0.25:.1f} {half:.1f} 0"
    return (
        flat(outline, tone.shade)
        + flat(f"M{4 - half:.1f} 0Q-4 {-tall * 0.3:.1f} -1 {-tall * 0.9:.1f}L1 0z", tone.base)
        + stroke(outline, INK, 1.5)
    )


def _cavern(scene, ceiling, foot, stone, floor):
    """A bay of rock whose back wall runs from y = `ceiling` down to `foot`."""
    scene.paint(flat(band(TOP), floor.base), land.mottle(scene, foot, floor, 40))
    dark, height = blend(stone, INK, 0.65), foot - ceiling
    rim = (
        (-260, -200),
        (980, -200),
        (960, ceiling + 150),
        (720, ceiling + 56),
        (540, ceiling + 6),
        (360, ceiling),
        (180, ceiling + 6),
        (0, ceiling + 56),
        (-240, ceiling + 150),
    )
    land.mesa(scene, rim, height, Tone(dark.base, dark.shade, dark.shade), stone)
    for x in range(LEFT, RIGHT, 38):
        spot = (
            x + scene.rng.uniform(-14, 14),
            ceiling - 6 + ((x - 360) / 560) ** 2 * 126,
            scene.rng.uniform(0.6, 1.3),
        )
        scene.lay(_spike, spot, tone=dark, height=-54)
    for x in (-120, -60, 780, 840):
        scene.put(
            land.rock, (x, foot + 10 + ((x - 360) / 560) ** 2 * 150, scene.rng.uniform(0.7, 1.2)), tone=stone
        )
    scene.paint(graded(band(TOP, ceiling + 50), NIGHT.shade, NIGHT.shade, (1, 0)))
    scene.scatter(land.pebble, 26, foot + 50, tone=stone)


def _throne():
    stripes = stroke("".join(f"M-26 {y}l14 4M26 {y}l-14 4" for y in range(-78, 0, 13)), INK, 3)
    horns = rod("M-32-84q-16-8-10-28M32-84q16-8 10-28", PAPER.base, 5)
    return land.steps(130, 2, UMBER) + at(
        0,
        -14,
        horns
        + solid(box(-36, -90, 72, 90, 8), WOOD, 6)
        + solid(box(-46, -40, 92, 40, 5), WOOD, 6)
        + solid(
            "M-22-88h44q-6 26 2 48l4 44-14-6-14 12-14-12-14 6 4-44q8-22 2-48z",
            ORANGE,
            4,
            stripes + stroke("M-24-36h48", ORANGE.shade, 3),
        ),
    )


def bandit_den():
    """The hoard stands at (460, 283), the signpost at (365, 418) and the leader at (276, 355)."""
    scene = Scene("sg021", haze_from=0)
    _cavern(scene, 40, 176, UMBER, blend(SAND, UMBER.base, 0.55))
    scene.lay(rooms.rug(190, 76), (330, 250))
    scene.put(_throne(), (330, 204))
    scene.put(
        props.banner(RED, stroke("M10-86l16 20M26-86l-16 20", PAPER.light, 3.4)), (226, 190), (410, 190)
    )
    scene.put(props.coins, (540, 250, 1.3), (500, 214), (584, 226, 0.9))
    scene.put(props.chest(tone=BLUE), (616, 270, 0.7))
    scene.put(props.stores(), (130, 226, 1.1), (720, 300, 1.2))
    scene.put(props.weapon_rack(), (36, 270, 1.1))
    scene.put(props.jar(), (-40, 320, 1.3), (-10, 336, 1.1))
    scene.put(at(0, -10, props.jar(), turn=100), (190, 420))
    lights.light_campfire(scene, 100, 390, 1.15)
    scene.put(props.tea_table(), (630, 410, 1.15))
    scene.put(animals.hen(), (700, 360))
    scene.put(_spike, (270, 480, 0.9), (300, 490, 0.6), (520, 486, 0.8), tone=UMBER, height=70)
    lights.light_brazier(scene, 190, 236)
    lights.light_brazier(scene, 668, 256)
    scene.frame(
        _spike,
        (-120, 530, 2.6),
        (-50, 530, 1.9),
        (20, 530, 1.2),
        (720, 530, 1.3),
        (790, 530, 2),
        (860, 530, 2.6),
        tone=UMBER,
        height=70,
    )
    scene.shine(halo(520, 236, 90, GOLD.light, 0.55, 0.08))
    return scene.picture("#f0d8d0")


def grotto():
    """Shown at 1.5. The mushroom stands at (385, 270), the signpost at (248, 360)
    and the leader at (310, 313)."""
    scene = Scene("sg039", haze_from=0)
    _cavern(scene, 104, 206, VIOLET, CAVE_MOSS)
    land.pond(scene, 556, 356, 84, 28, tone=JADE, shore=CAVE_MOSS.light, bank=VIOLET.shade)
    scene.paint(halo(385, 264, 80, GOLD.light, 0.36, 0.14))
    land.stepping_stones(scene, ((290, 410), (320, 340), (372, 290)), 3, 11, VIOLET)
    scene.scatter(plants.tuft, 40, 240, colour=CAVE_MOSS.light)
    for tone, x, y, size in (
        (PLUM, 150, 268, 2.2),
        (JADE, 222, 238, 1.2),
        (BLUE, 104, 310, 1),
        (BLUE, 570, 262, 2),
        (RED, 504, 234, 1),
        (PLUM, 626, 296, 0.9),
        (JADE, 170, 350, 0.5),
        (RED, 186, 356, 0.35),
        (JADE, 446, 384, 0.45),
        (PLUM, 300, 222, 0.5),
        (JADE, 740, 360, 2),
        (RED, -10, 370, 2),
    ):
        scene.put(plants.mushroom, (x, y, size), tone=tone)
        scene.shine(halo(x, y - 32 * size, 40 * size, tone.light, 0.8, 0.07))
    scene.put(inked(arch(0, 0, 15, 24), WOOD.base, 1.3) + inked(oval(0, -33, 4), GOLD.light, 1.2), (150, 270))
    scene.put(props.crystal, (450, 222, 0.8), (640, 350, 0.9), (262, 220, 0.6), tone=JADE)
    scene.put(animals.frog(), (540, 358, 0.8))
    scene.frame(_spike, (76, 420, 1.4), (120, 424, 0.9), (650, 424, 1.3), tone=VIOLET, height=60)
    scene.shine(
        graded("M366 60h30l44 210H330z", GOLD.light, GOLD.light, (0.3, 0)),
        *sky.specks(scene, 70, JADE.light, 1.1, 110, glow=True),
    )
    return scene.picture(density=3)


def pictures():
    return bandit_den(), grotto()
