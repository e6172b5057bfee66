"""What the screens are laid out on: panels, pop-ups, bars and banners."""

from pen import box, circle, clipped, cord, faded, fill, glow, graded, inked, inset, line, paired, solid
from picture import GOLD, INK, JADE, NIGHT, PAPER, RED, SAND, WOOD, Picture

from .materials import BLACK_LACQUER, RED_LACQUER, brass_corners, cloud, frame, fret_corners, peaks

# Name, size, the height of the band behind the title, and where a rule parts the two halves.
LACQUER_PANELS = (
    ("mg002", 690, 430, 0, 340),  # a role's properties
    ("mg011", 690, 330, 0, None),  # five roles in a row
    ("mg104", 690, 476, 47, None),  # reserves, rankings
    ("mg110", 694, 432, 40, None),  # the equipment chooser
    ("mg111", 640, 400, 52, None),  # news
    ("mg112", 690, 420, 0, 349),  # the sign-in calendar
    ("mg113", 690, 398, 47, None),  # shops, messages
    ("mg114", 560, 340, 39, None),  # settings, quantities
    ("mg117", 600, 180, 0, None),  # writing a message
)
CORNER_SCALE = 0.62


def lacquer(width, height, marks=""):
    """Black lacquer in a red frame with brass corners, both slim: texts begin 10 points from the edge."""
    edge = inset(width, height, 0.7, 4)
    ground = inset(width, height, 4.2, 2)
    return (
        graded(edge, RED_LACQUER.light, RED_LACQUER.shade)
        + line(edge, INK, 1.4)
        + graded(ground, BLACK_LACQUER.base, BLACK_LACQUER.shade)
        + clipped(ground, marks)
        + line(ground, INK, 1.6)
        + line(ground, GOLD.shade, 0.8)
        + brass_corners(width, height, CORNER_SCALE)
    )


def painted(width, height):
    """A landscape in gold dust, faint enough to write over."""
    clouds = ((0.86, 0.3, 1.2), (0.13, 0.56, 0.9), (0.56, 0.66, 0.7))
    return peaks(width, height, NIGHT.light, 0.13) + "".join(
        cloud(width * x, height * y, scale, GOLD.base, 0.07) for x, y, scale in clouds
    )


def panel(width, height, band, rule):
    marks = painted(width, height)
    if band:
        marks += graded(box(0, 0, width, band), NIGHT.base, BLACK_LACQUER.light, 0.9, 0.6)
        marks += line(f"M0 {band}H{width}", GOLD.shade, 0.8, 0.6)
    else:
        marks += graded(box(0, 0, width, 70), NIGHT.base, NIGHT.base, 0.9, 0)
    if rule:
        marks += line(f"M{rule} 22V{height - 22}", GOLD.shade, 1, 0.55)
        marks += "".join(fill(f"M{rule} {y - 4}l3 4l-3 4l-3 -4Z", GOLD.shade) for y in (18, height - 18))
    return lacquer(width, height, marks)


def paper(width, height, landscape=True):
    """A sheet with a narrow border of yellow silk."""
    sheet = inset(width, height, 4.5, 3)
    wash = peaks(width, height, SAND.base, 0.22) + cloud(width - 70, height - 110, 0.8, SAND.shade, 0.2)
    return (
        graded(inset(width, height, 1, 7), GOLD.light, GOLD.base)
        + line(inset(width, height, 1, 7))
        + graded(sheet, PAPER.light, PAPER.base)
        + (clipped(sheet, wash) if landscape else "")
        + line(sheet, GOLD.shade, 0.9)
        + fret_corners(width, height, 8, RED.base, 0.55, 0.9)
    )


def mounted_sheet(width, height):
    """Lies over a lacquer panel of the same size, and leaves only its frame in sight."""
    sheet = inset(width, height, 4.6, 2)
    return (
        graded(sheet, PAPER.light, PAPER.base)
        + clipped(sheet, peaks(width, height, SAND.base, 0.22))
        + brass_corners(width, height, CORNER_SCALE)
    )


def hand_scroll():
    """The muster roll on which a new army is entered. The signposts stand below it."""
    sheet = box(44, 46, 632, 330)
    wash = peaks(720, 376, SAND.base, 0.25) + cloud(570, 210, 1.1, SAND.shade, 0.25)
    silk = solid(box(36, 30, 648, 362), RED_LACQUER, 2) + line(box(36, 38, 648, 346), GOLD.base, 1, 0.8)
    roller = solid(box(29, 14, 12, 394, 5), WOOD, 3) + solid(box(20, 26, 30, 370, 6), RED_LACQUER, 7)
    roller += "".join(solid(box(19, y, 32, 9, 3), GOLD, 2) for y in (24, 389))
    roller += "".join(solid(circle(35, y, 8), JADE, 2.5) for y in (12, 408))
    return (
        fill(box(40, 38, 648, 362), INK, 0.3)
        + silk
        + graded(sheet, PAPER.light, PAPER.base)
        + clipped(sheet, wash)
        + line(sheet, INK, 1.4)
        + paired(roller, 360)
    )


def armour_stand():
    """The figure behind the eight equipment slots."""
    half = (
        "M120 8q6 6 4 14q22 4 24 30l8 14l-16 2q-3 10 -10 14v6q44 2 56 22l14 62q6 22 -8 24q-14 0 -15 -20"
        "l-16 -44l-5 44l16 66l-10 3l6 58q20 4 20 18h-46l-8 -74h-14"
    )
    plates = "M120 62q14 0 24 -8M120 176h36M120 188h39M161 132q12 -18 25 -22M120 247l42 -2M142 303h26"
    figure = fill(half + "Z", NIGHT.base) + line(half + plates, GOLD.shade, 1.4, 0.7)
    return glow(120, 165, 120, 160, NIGHT.light, 0.3) + paired(figure, 120)


def bar(width, height, *rims):
    """Stretched to any length, so it is the same all the way across. A signpost under it shows through."""
    ground = faded(graded(box(0, 0, width, height), BLACK_LACQUER.light, BLACK_LACQUER.shade), 0.84)
    return ground + "".join(
        fill(box(0, y, width, 1), INK) + fill(box(0, y + 0.25, width, 0.5), GOLD.base) for y in rims
    )


def speech_bubble():
    """Its tail points down on the right. It is mirrored both ways, so it has no light or shade."""
    outline = (
        "M16 2H264q14 0 14 14V102q0 14 -14 14H238q0 7 5 12q-17 -1 -25 -12H16q-14 0 -14 -14V16q0 -14 14 -14Z"
    )
    return inked(outline, PAPER.light, 2.5) + line(box(6, 6, 268, 106, 10), PAPER.shade, 1)


def banner(width, height):
    """A strip of dark silk with swallow tails."""
    tail = solid(f"M26 8H2l9 {height / 2 - 6}l-9 {height / 2 - 6}H26Z", RED_LACQUER, 2, ink=1.6)
    strip = box(18, 2, width - 36, height - 8, 3)
    cloth = graded(strip, BLACK_LACQUER.light, BLACK_LACQUER.shade) + cord(strip, GOLD.base, 1.2, 1)
    return paired(tail, width / 2) + cloth


def pictures():
    for name, width, height, band, rule in LACQUER_PANELS:
        yield Picture(f"{name}.png", width, height, panel(width, height, band, rule))
    yield Picture("mg001.png", 142, 118, lacquer(142, 118))
    yield Picture("mg007.png", 720, 124, lacquer(720, 124, painted(720, 124)))
    yield Picture("mg103.png", 720, 480, hand_scroll())
    # The side bar stretches this one upright. The head bar keeps the upper rim off the screen, and is drawn
    # a tenth of the picture too wide, which closes the gap to its toggle.
    yield Picture("mg106.png", 40, 54, bar(40, 54, 0, 53), density=8)
    yield Picture("mg107.png", 320, 84, paper(320, 84, landscape=False))
    yield Picture("mg108.png", 240, 330, armour_stand())
    yield Picture("mg109.png", 40, 30, bar(40, 30, 0))
    yield Picture("mg115.png", 110, 220, lacquer(110, 220))
    yield frame("popback", 420, 220, lacquer(420, 220, painted(420, 220)))
    yield frame("popbacksheet", 420, 220, mounted_sheet(420, 220))
    yield frame("popbackbig", 520, 300, paper(520, 300))
    yield frame("talkback", 280, 130, speech_bubble())
    yield frame("blood", 180, 50, "")  # only gives the floating numbers their room
    yield frame("skillname", 280, 48, banner(280, 48))
    yield frame("orderframe", 356, 72, lacquer(356, 72))
