"""The roles: a sheet of 18 frames for each, and the sheet of their faces.

`looks` dresses each role from the parts in `hair`, `hats`, `faces`, `clothes` and `weapons`; `figure` bends
it into the `poses`.
"""

from picture import INK, Picture

from .figure import HEIGHT, TRUNK_HEIGHT, WIDTH, figure, frame
from .looks import LOOKS
from .pen import clipped, flat, line, oval, place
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

STARTING_ROLES = (101, 135, 136, 102, 137, 138)
FACE_SIZE = 112
CHOOSER_FACE_SIZE = 48


def _frames(number, look):
    scale = SCALES.get(number, USUAL_SCALE)
    width, height = round(WIDTH / scale), round(HEIGHT / scale)
    density = 2 if scale > 0.6 else 1
    for index, pose in enumerate(POSES[look.weapon.style], 1):
        body = place(frame(look, pose), scale=1 / scale)
        yield Picture(f"{number:02d}01_{index:02d}.png", width, height, body, f"role{number:02d}", density)


def _portrait(name, look, size):
    """Head and shoulders on a tile, drawn 56 points wide and scaled to `size`."""
    tile = "M9 1H47Q55 1 55 9V47Q55 55 47 55H9Q1 55 1 47V9Q1 1 9 1Z"
    pose = Pose(lead=(14, 22))
    zoom = 1.04 / look.build.head
    chin = (28, 45)
    sitter = place(figure(look, pose, armed=False), (chin[0], chin[1] + zoom * (TRUNK_HEIGHT - pose.hips[1])), scale=zoom)
    ground = flat(tile, look.kind.base) + flat(oval(28, 28, 24), look.kind.light)
    body = clipped(tile, ground + sitter) + line(tile, INK, 1.8)
    return Picture(name, size, size, place(body, scale=size / 56), "allface")


def pictures():
    for number, look in LOOKS.items():
        yield from _frames(number, look)
        # The list of who can wear an item pads the number to three digits; everything else, to two.
        for name in sorted({f"hd{number:02d}01_01.png", f"hd{number:03d}01_01.png"}):
            yield _portrait(name, look, FACE_SIZE)
    for number in STARTING_ROLES:
        yield _portrait(f"se{number:02d}.png", LOOKS[number], CHOOSER_FACE_SIZE)
