"""The strokes that figures and effects are drawn with: the shared pen at a finer weight, and some geometry.

Angles are in degrees, clockwise, and 0 points straight up.
"""

import math
from dataclasses import dataclass

import pen
from picture import INK

OUTLINE = 1.5
WHITE = "#ffffff"


@dataclass(frozen=True)
class Part:
    """Something worn: markup over its wearer, behind them, and behind them swaying with the movement."""

    front: str = ""
    back: str = ""
    trail: str = ""

    def __add__(self, other):
        return Part(self.front + other.front, self.back + other.back, self.trail + other.trail)


def towards(origin, angle, distance):
    return pen.around(*origin, distance, angle)


def bearing(origin, target):
    return math.degrees(math.atan2(target[0] - origin[0], origin[1] - target[1]))


def through(*points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def oval(x, y, rx, ry=None):
    return pen.ellipse(round(x, 2), round(y, 2), rx, ry or rx)


def star(x, y, outer, inner, rays):
    return pen.star(x, y, rays, outer, inner)


def sparkle(x, y, r):
    tips = [towards((x, y), 90 * i, r) for i in range(1, 5)]
    return through((x, y - r)) + "".join(f"Q{x:.1f} {y:.1f} {a:.1f} {b:.1f}" for a, b in tips) + "Z"


def crescent(centre, radius, start, end, thickness):
    """An arc that swells in the middle and comes to a point at both ends."""
    steps = [i / 20 for i in range(21)]
    outer = [towards(centre, start + (end - start) * t, radius) for t in steps]
    inner = [
        towards(centre, start + (end - start) * t, radius - thickness * math.sin(math.pi * t)) for t in steps
    ]
    return through(*outer, *reversed(inner)) + "Z"


def flat(path, colour, outline=0, opacity=1, ink=INK):
    edge = f' stroke="{ink}" stroke-width="{outline}" stroke-linejoin="round"' if outline else ""
    veil = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<path d="{path}" fill="{colour}"{edge}{veil}/>'


def line(path, colour=INK, width=1):
    return pen.line(path, colour, width)


def cord(path, colour, width):
    return pen.cord(path, colour, width, ink=0.85 * OUTLINE)


def bead(x, y, r, colour):
    return flat(oval(x, y, r), colour, 1.1)


def solid(path, tone, pattern="", depth=2.0):
    """An outlined shape lit from the upper left, with `pattern` kept inside it."""
    lit = place(flat(path, tone.base), (-depth, -0.7 * depth))
    rim = place(line(path, tone.light, 0.7 * depth), (0.55 * depth, 0.65 * depth))
    return flat(path, tone.shade) + pen.clipped(path, lit + rim + pattern) + line(path, INK, OUTLINE)


def place(markup, at=(0, 0), angle=0, scale=1):
    """Scales (by one factor or a pair), turns, then moves."""
    wide, tall = scale if isinstance(scale, tuple) else (scale, scale)
    steps = f"translate({at[0]:.2f} {at[1]:.2f}) rotate({angle:.1f}) scale({wide:.4f} {tall:.4f})"
    return f'<g transform="{steps}">{markup}</g>' if markup else ""
