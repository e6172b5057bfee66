"""The "city" sheet: signposts, the town's buildings and the other things on the map that can be pressed.

The game writes each caption at a fixed distance from the picture's middle, so boards are placed from it.
"""

from picture import BLUE, GOLD, INK, JADE, ORANGE, PAPER, PLUM, RED, STONE, WOOD, Picture, Tone

from .kit import buildings, land, lights, plants, props, rooms
from .kit.buildings import DARK, SLATE, pillars, plinth, roof, storey
from .kit.pen import arch, at, box, flat, halo, inked, mirrored, oval, rod, shadow, solid, stroke, washed
from .kit.scene import dice

TIMBER = Tone("#96653f", "#70462e", "#54332a")  # dark enough for white captions
LACQUER = Tone("#44507a", "#252b48", "#1c2139")
FOOT = 7  # from the bottom of a picture to the ground line of what it shows


class Thing:
    """A picture drawn upwards from the middle of its foot."""

    def __init__(self, width, height):
        self.width, self.height, self.body = width, height, ""

    def add(self, *bodies):
        self.body += "".join(bodies)
        return self

    def caption_y(self, rise):
        return FOOT - self.height / 2 - rise

    def board(self, width, height, tone, right=0, rise=0):
        """A name board under a caption that is `right` and `rise` points from the middle."""
        trim = stroke(box(2.5 - width / 2, 2.5 - height / 2, width - 5, height - 5, 2), GOLD.base, 1.4)
        return self.add(
            at(
                right,
                self.caption_y(rise),
                inked(box(-width / 2, -height / 2, width, height, 4), tone) + trim,
            )
        )

    def picture(self, name, body=None):
        return Picture(
            name + ".png",
            self.width,
            self.height,
            at(self.width / 2, self.height - FOOT, body or self.body),
            "city",
            paletted=True,
        )

    def states(self, stem, joint=""):
        """Normal, pressed and disabled. The last is seen behind dialogs, so it only dims a little."""
        yield self.picture(stem)
        yield self.picture(f"{stem}{joint}p", washed(self.body, GOLD.light, 0.3))
        yield self.picture(f"{stem}{joint}d", washed(self.body, STONE.shade, 0.22))


def _post(height):
    """On a trestle, since the same post stands on grass, snow and floorboards."""
    return (
        shadow(20, 4)
        + rod("M-11-2L0-13 11-2", WOOD.shade, 3, 1.4)
        + pillars((0,), height, WOOD, 10)
        + solid(box(-16, -4, 32, 6, 2), WOOD, 2, line=1.6)
    )


def signpost():
    thing = Thing(104, 60)
    plank = "M-48-16H49l-2 8 3 4-1 20H-49l2-9-3-4z"
    grain = stroke("M-48-6h14M32 9h16M-46 10h9M37-9h10", TIMBER.shade, 1.2)
    nails = mirrored(flat(oval(44, -12, 1.3) + oval(44, 12, 1.3), GOLD.base))
    return thing.add(_post(52), at(0, thing.caption_y(10), solid(plank, TIMBER, 4, grain) + nails))


def small_signpost():
    thing = Thing(96, 84)
    return thing.add(
        _post(30),
        at(
            0,
            thing.caption_y(0),
            solid(box(-40, -17, 80, 34, 3), TIMBER, 4) + at(0, -17, roof(92, 11, SLATE, 0.7)),
        ),
    )


def name_board():
    thing = Thing(128, 64)
    thing.add(
        mirrored(
            at(
                44,
                0,
                shadow(10, 3) + pillars((0,), 40, RED, 5) + inked(box(-5, -4, 10, 6, 1), STONE.base, 1.3),
            )
        )
    )
    return thing.board(112, 23, LACQUER.base).add(at(0, -37, roof(164, 14, SLATE, 0.78), 0.75))


def town_gate():
    thing = Thing(116, 72)
    wall = solid(
        "M-52 4l4-42h96l4 42z",
        land.CRAG,
        5,
        at(-54, 4, stroke(buildings.masonry(108, 40, 9), land.CRAG.shade, 0.8)),
    )
    thing.add(
        wall,
        inked(arch(0, 4, 38, 28), RED.shade),
        stroke("M0 4v-28", INK, 1.4),
        mirrored(flat(oval(5, -8, 2) + oval(12, -8, 1.3) + oval(12, -1, 1.3), GOLD.base)),
        at(0, -42, roof(110, 13, SLATE, 0.7)),
        mirrored(at(47, -38, lights.lantern(), 0.7)),
    )
    return thing.board(72, 26, PAPER.light, rise=10)


def forge():
    thing = Thing(168, 142)
    chimney = solid(box(38, -122, 20, 60), land.CLAY, 5) + inked(box(35, -127, 26, 7), land.CLAY.shade, 1.6)
    hearth = (
        inked(arch(-26, -8, 48, 38), DARK)
        + halo(-26, -20, 22, ORANGE.base, strength=0.3)
        + at(-26, -9, lights.flame(), 0.8)
    )
    thing.add(
        plinth(136),
        solid(
            box(-62, -66, 124, 58),
            land.CRAG,
            6,
            at(-62, -8, stroke(buildings.masonry(124, 58), land.CRAG.shade, 1)),
        ),
        hearth,
        at(24, -16, props.sword(), 0.75),
        at(44, -36, props.shield(BLUE), 0.85),
        chimney,
        at(0, -62, roof(160, 42, SLATE)),
        at(26, 2, props.anvil(), 0.6),
        at(-64, 2, props.barrel(), 0.8),
    )
    return thing.board(78, 28, LACQUER.base, -5, 40)


def square_gate():
    thing = Thing(156, 124)
    wings = mirrored(
        pillars((62,), 50) + inked(box(30, -46, 36, 6), JADE.base, 1.4) + at(50, -50, roof(52, 13, JADE, 0.5))
    )
    thing.add(
        shadow(66, 6),
        at(0, -8, props.drum(), 0.6),
        wings,
        buildings.gateway(66, 72, JADE),
        at(0, -94, roof(104, 12, JADE, 0.66)),
        mirrored(at(48, -40, lights.lantern(), 0.8)),
    )
    return thing.board(84, 28, LACQUER.base, -5, 25)


def teahouse():
    thing = Thing(190, 164)
    flag = props.banner(JADE, at(18, -66, props.teapot(PAPER), 0.95))
    thing.add(
        at(-9, -3, buildings.hall(116, buildings.BRICK, WOOD), 1.08),
        at(61, 0, flag, 0.88),
        at(-80, -54, lights.lantern(), 0.85),
        at(54, -54, lights.lantern(), 0.85),
        at(-68, 3, props.jar(), 0.8),
    )
    return thing.board(94, 28, JADE.shade, -25, 40)


def shrine():
    thing = Thing(168, 150)
    bell = stroke("M0-54v14", RED.light, 2) + inked(oval(0, -42, 5), GOLD.base, 1.4)
    thing.add(
        plinth(124, 12),
        at(0, -12, storey(100, 54)),
        at(0, -64, roof(160, 50, PLUM, 0.5)),
        at(0, -116, buildings.finial()),
        bell,
        at(0, 4, land.steps(44, 3, rise=5)),
        mirrored(at(68, 2, lights.stone_lantern(), 0.68)),
    )
    return thing.board(80, 28, LACQUER.base, 0, 30)


def _shop(tone, wares, right):
    thing = Thing(96, 116)
    counter = solid(box(-42, -18, 84, 20), WOOD, 4, stroke("M-42-8h84", WOOD.shade, 1.1))
    thing.add(
        shadow(42, 5),
        inked(box(-39, -76, 78, 70), DARK),
        pillars((-39, 39), 76, WOOD, 5),
        at(0, -76, roof(90, 22, SLATE)),
        wares,
        counter,
        at(0, -50, buildings.awning(90, 14, tone)),
    )
    return thing.board(94 - 2 * abs(right), 26, PAPER.light, right, 20)


def ore_shop():
    rng = dice("ores")
    return _shop(
        BLUE,
        "".join(
            at(x, -16, props.crystal(rng, tone), 0.62) for x, tone in ((-24, ORANGE), (0, JADE), (24, PLUM))
        ),
        -15,
    )


def tool_shop():
    return _shop(
        RED,
        at(-24, -17, props.jar(JADE), 0.75)
        + at(0, -17, props.sack(), 0.75)
        + at(24, -17, props.jar(BLUE), 0.75),
        -5,
    )


def traveller_tent():
    thing = Thing(116, 120)
    return thing.add(at(0, -1, buildings.tent(PAPER, PLUM))).board(88, 30, PLUM.shade, rise=10)


def keeper_tent():
    return Thing(150, 146).add(
        at(0, -3, buildings.tent(PAPER, JADE), 1.22),
        at(-58, -54, lights.lantern()),
        at(54, 3, props.jar(BLUE), 0.8),
    )


def reserve_tent():
    thing = Thing(200, 184)
    thing.add(
        at(0, -6, buildings.tent(PAPER, RED), 1.55),
        mirrored(at(86, 0, props.spear(), 1.2) + at(56, -26, props.shield(BLUE))),
    )
    return thing.board(108, 30, RED.shade, rise=10)


def canopy_bed():
    drapes = mirrored(
        solid("M70-100H40Q44-66 64-54L58-22H70z", RED, 4, line=1.6) + rod("M60-54h10", GOLD.base, 2, 1)
    )
    frame = solid(box(-74, -22, 148, 16), TIMBER, 4, stroke("M-60-14h40m40 0h40", GOLD.shade, 1.5))
    return Thing(160, 126).add(
        shadow(68, 6),
        buildings.lattice(-66, -98, 132, 52, PAPER.base),
        pillars((-70, 70), 104, TIMBER, 7),
        frame,
        at(0, -22, rooms.bedding(134, BLUE)),
        drapes,
        solid(box(-77, -114, 154, 15, 3), TIMBER, 4, stroke("M-68-107H68", GOLD.base, 1.5)),
    )


def camp_bed():
    legs = rod("M-52 0l14-14M-38 0l-14-14M52 0l-14-14M38 0l14-14", WOOD.base, 3)
    return Thing(132, 64).add(
        shadow(56, 6), legs, rod("M-60-13H60", WOOD.light, 4), at(0, -15, rooms.bedding(116, JADE))
    )


def letter_shelves():
    return Thing(80, 122).add(shadow(34, 5), rooms.shelves())


def trophy_cabinet():
    podium = flat(box(-10, -2, 6, 10) + box(-3, -9, 6, 17) + box(4, 1, 6, 7), RED.shade)
    cup = rod("M-9-108q-8 0-2 7M9-108q8 0 2 7", GOLD.base, 1.4, 1) + solid(
        "M-10-112h20q0 11-7 13l4 5H-7l4-5q-7-2-7-13z", GOLD, 3, line=1.5
    )
    return Thing(80, 122).add(shadow(34, 5), rooms.cabinet(podium), cup)


def gift_chest(lid_open):
    """The day's gift comes from it, under the square's tally board. Open, it is also the bandits' hoard."""
    thing = Thing(112, 116).add(shadow(48, 6), props.chest(lid_open))
    if not lid_open:
        return thing
    glint = flat("M0-8q1 7 8 8q-7 1-8 8q-1-7-8-8q7-1 8-8z", PAPER.light)
    hasp = inked("M-8-36h16v12l-8 7-8-7z", GOLD.base, 1.5) + flat(oval(0, -28, 2.2), INK)
    coin = inked(oval(0, 0, 6, 3), GOLD.base, 1.2)
    return thing.add(
        stroke("M-34-12H34", RED.shade, 1.6),
        hasp,
        *(at(x, y, coin) for x, y in ((-46, 1), (-37, 3), (30, 3), (45, 0), (45, -3))),
        *(at(x, y, glint, size) for x, y, size in ((-30, -60, 1), (22, -52, 0.8), (42, -72, 1))),
    )


def stele():
    carving = oval(0, -74, 7) + "M-11-50l7-11 5 7 4-5 6 9M-11-42q5-5 11 0t11 0M-11-35q5-5 11 0t11 0"
    slab = solid(
        arch(0, -20, 46, 90),
        STONE,
        7,
        flat(box(-16, -87, 32, 60, 2), STONE.shade)
        + stroke(carving, JADE.light, 1.6)
        + stroke(oval(0, -98, 5), STONE.shade),
    )
    tortoise = (
        mirrored(inked(oval(24, -3, 9, 5), STONE.base, 1.6))
        + solid(
            "M-36-4q2-22 36-22t36 22q-36 8-72 0z",
            STONE,
            6,
            stroke("M-20-22l-3 20M20-22l3 20", STONE.shade, 1.4),
        )
        + solid(oval(0, -7, 11, 9), STONE, 3, line=1.6)
        + mirrored(flat(oval(4.5, -9, 1.4), INK))
        + stroke("M-4-4q4 3 8 0", INK, 1.1)
    )
    return Thing(88, 122).add(shadow(36, 6), slab, tortoise)


def spirit_mushroom():
    rng = dice("mushroom")
    return Thing(84, 84).add(
        halo(0, -36, 41, GOLD.light),
        at(0, -2, plants.mushroom(rng, GOLD), 1.3),
        at(-22, 2, plants.mushroom(rng, ORANGE), 0.5),
    )


def pictures():
    yield from signpost().states("lubiao")
    yield from small_signpost().states("lubiao2")
    yield name_board().picture("lubiao3")
    for number, building in enumerate(
        (town_gate, forge, square_gate, teahouse, shrine, ore_shop, tool_shop), 1
    ):
        yield from building().states(f"ca{number:02}_01")
    objects = {
        "tet01": traveller_tent,
        "tet02": keeper_tent,
        "tet03": reserve_tent,
        "bed01": canopy_bed,
        "bed02": camp_bed,
        "gui01": trophy_cabinet,
        "gui03": letter_shelves,
        "bei01": stele,
        "mush01": spirit_mushroom,
    }
    for stem, thing in objects.items():
        yield from thing().states(stem, "_")
    normal, _, disabled = gift_chest(lid_open=False).states("sign", "_")
    yield from (normal, disabled, gift_chest(lid_open=True).picture("sign_p"))
