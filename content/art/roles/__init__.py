"""The roles: a sheet of 18 frames for each, and the sheet of their faces.

`looks` dresses each role from the parts in `hair`, `hats`, `faces`, `clothes` and `weapons`; `figure` bends
it into the `poses`.
"""

from pen import clipped, inset
from picture import INK, Picture

from .figure import HEIGHT, TRUNK_HEIGHT, WIDTH, figure, frame
from .looks import LOOKS
from .strokes import WHITE, flat, line, oval, place
from .poses import POSES, Pose

# The game shrinks each picture by its own rate, so frames are drawn that much larger.
USUAL_SCALE = 0.45
SCALES = {
    **dict.fromkeys((101, 109, 111, 129), 0.55),
    **dict.fromkeys((102, 110, 112, 137, 138), 0.5),
    **dict.fromkeys(range(130, 137), 0.35),
    114: 0.75,
    115: 0.7,
}
PIXELS_PER_SHOWN_POINT = 2

STARTING_ROLES = (101, 135, 136, 102, 137, 138)
FACE_SIZE = 112
CHOOSER_FACE_SIZE = 48


def _frames(number, look):
    scale = SCALES.get(number, USUAL_SCALE)
    width, height = round(WIDTH / scale), round(HEIGHT / scale)
    density = round(4 * PIXELS_PER_SHOWN_POINT * scale) / 4
    for index, pose in enumerate(POSES[look.weapon.style], 1):
        body = place(frame(look, pose), scale=1 / scale)
        name = f"{number:02d}01_{index:02d}.png"
        yield Picture(name, width, height, body, f"role{number:02d}", density, paletted=True)


def _portrait(name, look, size):
    """Head and shoulders on a tile, drawn 56 points wide and scaled to `size`."""
    tile = inset(56, 56, 1, 7)
    pose = Pose(lead=(14, 22))
    zoom = 1.04 / look.build.head
    feet = (28, 45 + zoom * (TRUNK_HEIGHT - pose.hips[1]))  # which puts every neck at the same height
    sitter = place(figure(look, pose, armed=False), feet, scale=zoom)
    ground = flat(tile, look.kind.base) + flat(oval(28, 28, 24), WHITE, opacity=0.45)
    body = clipped(tile, ground + sitter) + line(tile, INK, 1.8)
    return Picture(name, size, size, place(body, scale=size / 56), "allface", paletted=True)


def pictures():
    for number, look in LOOKS.items():
        yield from _frames(number, look)
        # The list of who can wear an item pads the number to three digits; everything else, to two.
        for name in sorted({f"hd{number:02d}01_01.png", f"hd{number:03d}01_01.png"}):
            yield _portrait(name, look, FACE_SIZE)
    for number in STARTING_ROLES:
        yield _portrait(f"se{number:02d}.png", LOOKS[number], CHOOSER_FACE_SIZE)
