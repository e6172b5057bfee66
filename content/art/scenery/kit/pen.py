"""Outlines, fills and colours. Shapes are SVG path data; painting one gives markup."""

import math
import re
import zlib

from picture import INK, Tone

LINE = 2
WHITE = "#ffffff"
EVERYWHERE = "M-3000-3000h6000v6000h-6000z"


def box(x, y, width, height, radius=0):
    if not radius:
        return f"M{x:.1f} {y:.1f}h{width:.1f}v{height:.1f}h{-width:.1f}z"
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    return (
        f"M{x + r:.1f} {y:.1f}h{across:.1f}q{r} 0 {r} {r}v{down:.1f}q0 {r} {-r} {r}"
        f"h{-across:.1f}q{-r} 0 {-r} {-r}v{-down:.1f}q0 {-r} {r} {-r}z"
    )


def oval(x, y, rx, ry=None):
    arc = f"a{rx:.1f} {rx if ry is None else ry:.1f} 0 1 1 "
    return f"M{x - rx:.1f} {y:.1f}{arc}{2 * round(rx, 1):.1f} 0{arc}{-2 * round(rx, 1):.1f} 0z"


def arch(x, y, width, height):
    """A doorway with a round top, whose sill is centred on (x, y)."""
    r = width / 2
    return f"M{x - r} {y}v{r - height}a{r} {r} 0 0 1 {width} 0v{height - r}z"


def poly(points, closed=True):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + ("z" if closed else "")


def smooth(points, closed=False, steps=8):
    """Points along a spline through the given ones, which may have any number of coordinates."""
    run = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    result = []
    for knots in zip(run, run[1:], run[2:], run[3:]):
        for t in (step / steps for step in range(steps)):
            result.append(
                tuple(
                    b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                    for a, b, c, d in zip(*knots)
                )
            )
    return result if closed else result + [points[-1]]


def curve(points, closed=False):
    return poly(smooth(points, closed), closed)


def ring(rng, x, y, rx, ry, count=8, jitter=0.2):
    """Points clockwise around a rough ellipse."""
    points = []
    for i in range(count):
        angle = (i + rng.uniform(-jitter, jitter)) * math.tau / count
        reach = 1 + rng.uniform(-jitter, jitter)
        points.append((x + math.cos(angle) * rx * reach, y + math.sin(angle) * ry * reach))
    return points


def blob(rng, x, y, rx, ry, jitter=0.2):
    return curve(ring(rng, x, y, rx, ry, 9, jitter), closed=True)


def puff(rng, x, y, rx, ry, count=9):
    """A scalloped ellipse: foliage, wool, smoke."""
    points = ring(rng, x, y, rx, ry, count, 0.12)
    data = f"M{points[-1][0]:.1f} {points[-1][1]:.1f}"
    for before, point in zip(points[-1:] + points, points):
        radius = math.dist(before, point) * 0.6
        data += f"A{radius:.1f} {radius:.1f} 0 0 1 {point[0]:.1f} {point[1]:.1f}"
    return data + "z"


def spread(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def flat(data, fill, opacity=1):
    fade = f' fill-opacity="{opacity:.2f}"' if opacity < 1 else ""
    return f'<path d="{data}" fill="{fill}"{fade}/>'


def inked(data, fill, line=LINE, ink=INK):
    return (
        f'<path d="{data}" fill="{fill}" stroke="{ink}" stroke-width="{line:.1f}" '
        f'stroke-linejoin="round" stroke-linecap="round"/>'
    )


def stroke(data, colour=INK, width=LINE):
    return inked(data, "none", width, colour)


def rod(data, colour, width, line=1.6):
    """A thick line with an outline: a pole, a rope, a branch."""
    return stroke(data, INK, width + 2 * line) + stroke(data, colour, width)


def _name(text):
    return f"k{zlib.crc32(text.encode()):x}"


def clipped(data, body):
    name = _name(data)
    return f'<clipPath id="{name}"><path d="{data}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def solid(data, tone, depth=5, detail="", line=LINE):
    """An outlined shape, lit along its upper left and shaded `depth` points in from its lower right."""

    def rim(dx, dy, colour):
        return (
            f'<path d="{EVERYWHERE}{data}" fill-rule="evenodd" fill="{colour}" '
            f'transform="translate({dx:.1f} {dy:.1f})"/>'
        )

    lit = min(depth * 0.6, 4)
    shading = rim(lit, lit, tone.light) + rim(-depth, -depth * 0.45, tone.shade)
    return flat(data, tone.base) + clipped(data, shading + detail) + stroke(data, INK, line)


def graded(data, top, bottom, opacities=(1, 1)):
    """A shape that turns from one colour to another, downwards."""
    stops = "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for offset, (colour, opacity) in enumerate(zip((top, bottom), opacities))
    )
    name = _name(stops + data)
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>' + flat(data, f"url(#{name})")


def at(x, y, body, scale=1, turn=0):
    """Moves markup. A negative scale mirrors it from left to right."""
    return (
        f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) '
        f'scale({scale:.2f} {abs(scale):.2f})">{body}</g>'
    )


def mirrored(body):
    return body + at(0, 0, body, -1)


def shadow(rx, ry=None):
    return flat(oval(rx * 0.07, 0, rx, ry or rx * 0.28), "#1c2139", 0.2)


def halo(x, y, radius, colour, squash=1, strength=0.1):
    """Light around a flame, in three flat steps."""
    return "".join(
        flat(oval(x, y, radius * k, radius * k * squash), colour, strength) for k in (1, 0.7, 0.42)
    )


def _channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(value):02x}" for value in channels)


def mix(first, second, amount):
    return _colour(a + (b - a) * amount for a, b in zip(_channels(first), _channels(second)))


def blend(tone, colour, amount):
    return Tone(*(mix(step, colour, amount) for step in (tone.light, tone.base, tone.shade)))


def _recoloured(body, change):
    return re.sub("#[0-9a-f]{6}", lambda match: change(match[0]), body)


def washed(body, colour, amount):
    """Markup with every colour moved towards one: distance, or a pressed button."""
    return _recoloured(body, lambda old: mix(old, colour, amount))


def lit_by(body, light):
    """Markup as it looks under a coloured light."""
    tint = _channels(light)
    return _recoloured(body, lambda old: _colour(a * b / 255 for a, b in zip(_channels(old), tint)))
