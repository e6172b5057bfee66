"""The pen that draws the interface and the icons: outlines as path data, and ways to ink and fill them."""

import math
import zlib

from picture import INK

ROUND = 'stroke-linejoin="round" stroke-linecap="round"'


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def circle(x, y, r):
    return ellipse(x, y, r, r)


def box(x, y, width, height, r=0):
    arc = f"a{r} {r} 0 0 1"
    across, down = width - 2 * r, height - 2 * r
    return (
        f"M{x + r} {y}h{across}{arc} {r} {r}v{down}{arc} {-r} {r}"
        f"h{-across}{arc} {-r} {-r}v{-down}{arc} {r} {-r}Z"
    )


def inset(width, height, margin, r=0):
    """The box that stands `margin` inside a picture of that size."""
    return box(margin, margin, width - 2 * margin, height - 2 * margin, r)


def around(x, y, r, degrees):
    """The point at that angle from the top of a circle, clockwise."""
    angle = math.radians(degrees)
    return round(x + r * math.sin(angle), 2), round(y - r * math.cos(angle), 2)


def star(x, y, points, *radii):
    """A polygon whose corners go round at each of the radii in turn."""
    count = points * len(radii)
    corners = (around(x, y, radii[i % len(radii)], 360 * i / count) for i in range(count))
    return "M" + "L".join(f"{px} {py}" for px, py in corners) + "Z"


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" fill-rule="evenodd" opacity="{opacity}"/>'


def line(outline, colour=INK, width=2, opacity=1):
    stroke = f'stroke="{colour}" stroke-width="{width}" {ROUND}'
    return f'<path d="{outline}" fill="none" {stroke} opacity="{opacity}"/>'


def inked(outline, colour, width=2):
    return fill(outline, colour) + line(outline, INK, width)


def cord(outline, colour, width=3, ink=2):
    """A coloured line with an outline of its own."""
    return line(outline, INK, width + 2 * ink) + line(outline, colour, width)


def clipped(outline, body):
    name = _name(outline)
    return (
        f'<clipPath id="{name}"><path d="{outline}" clip-rule="evenodd"/></clipPath>'
        f'<g clip-path="url(#{name})">{body}</g>'
    )


def solid(outline, tone, depth=4, marks="", ink=2.2):
    """A shape lit from the upper left, with `marks` painted on it."""
    outside = box(-900, -900, 1800, 1800) + outline
    light = placed(fill(outside, tone.light), depth * 0.7, depth * 0.7)
    shade = placed(fill(outside, tone.shade), -depth, -depth * 0.8)
    return fill(outline, tone.base) + clipped(outline, light + shade + marks) + line(outline, INK, ink)


def graded(outline, top, bottom, top_opacity=1, bottom_opacity=1):
    name = _name(f"{top}{bottom}{top_opacity}{bottom_opacity}")
    return (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}" stop-opacity="{top_opacity}"/>'
        f'<stop offset="1" stop-color="{bottom}" stop-opacity="{bottom_opacity}"/></linearGradient>'
    ) + fill(outline, f"url(#{name})")


def glow(x, y, rx, ry, colour, opacity=1):
    name = _name(colour)
    return (
        f'<radialGradient id="{name}"><stop offset=".3" stop-color="{colour}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
    ) + fill(ellipse(x, y, rx, ry), f"url(#{name})", opacity)


def sparkle(x, y, r, colour="#fff"):
    return fill(star(x, y, 4, r, r * 0.3), colour)


def placed(body, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn}) scale({scale})">{body}</g>'


def faded(body, opacity):
    return f'<g opacity="{opacity}">{body}</g>'


def flipped(body, axis=0):
    """The mirror image about the upright line x = axis."""
    return f'<g transform="matrix(-1 0 0 1 {2 * axis} 0)">{body}</g>'


def paired(body, axis=0):
    return body + flipped(body, axis)


def at_corners(body, width, height):
    """What is drawn for the top left corner, mirrored into all four."""
    top = paired(body, width / 2)
    return f'{top}<g transform="matrix(1 0 0 -1 0 {height})">{top}</g>'


def _name(text):
    return f"p{zlib.crc32(text.encode()):x}"
