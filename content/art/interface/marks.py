"""Small things that point, tick or frame: the battle's marks, the input box and the head bar's plates."""

from pen import around, circle, cord, ellipse, fill, inked, inset, line, placed, solid
from picture import BLUE, GOLD, GRASS, ORANGE, PAPER, RED, SKY, STONE

from .materials import BLACK_LACQUER, frame


def ground_ring(colour):
    """Lies under a unit's feet, which are up and to the right of where the battle centres the picture."""
    ring = ellipse(64, 12, 27, 9)
    return (
        fill(ring, colour, 0.35) + cord(ring, colour, 2.6, 1.2) + line(ellipse(64, 12, 19, 5), "#fff", 1, 0.7)
    )


def target(tone, quarters):
    """Rings an enemy's face, which stays in sight. The dial on the rim is as full as the blow is strong."""
    radius = 6
    x, y = around(0, 0, radius, 90 * quarters)
    face = circle(0, 0, radius)
    share = face if quarters == 4 else f"M0 0V{-radius}A{radius} {radius} 0 0 1 {x} {y}Z"
    dial = inked(face, PAPER.light, 1.2) + inked(share, tone.base, 1.2)
    ring = cord(circle(0, 0, 21.5), tone.base, 2, 0.8)
    sight = inked("M-3.5 -23H3.5L0 -16Z", tone.light, 1)
    sights = "".join(placed(sight, turn=turn) for turn in (0, 90, 270))
    return placed(ring + sights + placed(dial, 16.5, -16), 24, 24)


def pictures():
    yield frame("pointframe", 96, 32, ground_ring(RED.light))
    yield frame("pointframe_b", 96, 32, ground_ring(SKY.shade))
    for ending, tone, quarters in (("", RED, 4), ("_2", ORANGE, 2), ("_4", BLUE, 1), ("_d", STONE, 4)):
        yield frame(f"targetmark{ending}", 48, 48, target(tone, quarters))
    yield frame("duihao", 38, 34, solid("M3 19l6 -6l6 7Q23 8 33 2l3 5Q24 17 16 32Z", GRASS, 2, ink=2))
    field = inset(24, 24, 1, 4)
    shadow = line("M5 3.2H19", PAPER.shade, 2)
    yield frame("inputbg", 24, 24, fill(field, "#fffef8") + shadow + line(field, GOLD.shade, 1.6))
    slip = inset(24, 24, 0.6, 4)
    yield frame("statusback", 24, 24, fill(slip, PAPER.light) + line(slip, GOLD.shade, 1))
    plate = inset(84, 30, 1, 5)  # sunk into the bar, so that nobody takes it for a button
    yield frame("frmtitleh", 84, 30, fill(plate, BLACK_LACQUER.shade, 0.7) + line(plate, GOLD.shade, 1, 0.55))
