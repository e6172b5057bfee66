"""The colours and ornaments that the interface's pictures share."""

from pen import at_corners, circle, fill, inked, line, placed
from picture import GOLD, Picture, Tone

# Grounds are darker than the palette's colours: pure red and mid green must be read on them.
BLACK_LACQUER = Tone("#293052", "#1a1e36", "#121425")
RED_LACQUER = Tone("#cf4a3c", "#a82f30", "#7a2029")
GREEN_LACQUER = Tone("#33907f", "#226c66", "#184d4e")
BLUE_LACQUER = Tone("#46609e", "#314479", "#232f58")
TEAL_SILK = Tone("#2b6470", "#1d4654", "#142d3b")
PLUM_SILK = Tone("#5d437f", "#3f2e5e", "#271d3f")
WINE_SILK = Tone("#74323f", "#522433", "#341927")
WORN = Tone("#454a5e", "#383c4f", "#2b2e3e")  # whatever is disabled
PEWTER = Tone("#8b90a1", "#6b7185", "#4d5266")  # brass, when disabled

CLOUD = (
    "M-46 12H22a13 13 0 0 0 3 -25a17 17 0 0 0 -32 -5a12 12 0 0 0 -19 12a9 9 0 0 0 -4 12"
    "M25 -13a8 8 0 1 0 -3 14M-7 -18a10 10 0 1 1 -2 17a5 5 0 0 1 2 -9M-20 19H44"
)


def frame(name, width, height, body):
    """A picture of the shared sheet, which is in the texture cache from the start."""
    return Picture(f"{name}.png", width, height, body, sheet="zvp01")


def cloud(x, y, scale, colour, opacity):
    return placed(line(CLOUD, colour, 2.2, opacity), x, y, scale)


def peaks(width, bottom, colour, opacity):
    """Two ranges of the vale's mountains along a bottom edge."""
    ranges = ""
    for start, step, heights in ((-40, 118, (78, 46, 96, 58, 40, 88)), (-90, 150, (36, 54, 28, 48))):
        for i, x in enumerate(range(start, width, step)):
            rise, half = heights[i % len(heights)], step * 0.75
            slope = f"c{half * 0.6} 0 {half * 0.7} {-rise} {half} {-rise}s{half * 0.4} {rise} {half} {rise}"
            ranges += fill(f"M{x} {bottom}{slope}Z", colour, opacity)
    return ranges


def brass_corners(width, height, scale=1):
    plate = "M1 7Q1 1 7 1H30l4 3.5l-4 3.5H22q-2 2 -5 0H12Q8 8 8 12V17q2 3 0 5V30l-3.5 4L1 30Z"
    corner = inked(plate, GOLD.base, 1.4) + line("M3 26V8Q3 3 8 3H26", GOLD.light, 1.2)
    corner += "".join(fill(circle(x, y, 1.3), GOLD.shade) for x, y in ((5.5, 5.5), (28, 4.8), (4.8, 28)))
    return at_corners(placed(corner, scale=scale), width, height)


def fret_corners(width, height, margin, colour, opacity=1, scale=1):
    """A key-fret hook in each corner."""
    hook = line("M0 16V6H6V0H16M0 0H3V3H0Z", colour, 1.1, opacity)
    return at_corners(placed(hook, margin, margin, scale), width, height)
