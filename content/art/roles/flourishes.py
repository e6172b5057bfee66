"""The marks of movement around a figure: trails, sparks, sweat.

Each takes the posed `Joints`, the weapon's glow and a strength, and draws in the figure's own points.
"""

import math

from picture import GOLD

from .faces import SWEAT
from .strokes import WHITE, bearing, crescent, flat, line, oval, place, sparkle, star, towards
from .weapons import arrow


def _spark(at, radius, glow):
    return flat(star(*at, radius, radius * 0.45, 7), glow.light, 1) + flat(oval(*at, radius * 0.3), WHITE)


def _inside(joints, point, margin):
    return min(point[0], joints.right - margin), max(point[1], joints.top + margin)


def sweat(joints, glow, strength):
    return place(SWEAT, (joints.neck[0] - 11, joints.neck[1] - 19 + 4 * strength))


def stars(joints, glow, strength):
    x, y = joints.neck
    spots = ((26, -22, 5), (33, -8, 3.4)) if strength == 0 else ((-17, -30, 3.6), (27, -27, 4.4))
    return "".join(flat(star(x + dx, y + dy, r, r / 2, 5), GOLD.base, 1) for dx, dy, r in spots)


def parry(joints, glow, strength):
    return _spark((joints.lead[0] + 8, joints.lead[1] - 11), 9, GOLD)


def ward(joints, glow, strength):
    shell = crescent((2, -40), 35 + 4 * strength, 25, 155, 4 + 3 * strength)
    return flat(shell, glow.light, 0.9, 0.85, glow.shade)


def glint(joints, glow, strength):
    x, y = _inside(joints, joints.tip, 7)
    return flat(sparkle(max(x, joints.left + 7), y, 6.5), WHITE, 0.9, ink=glow.shade)


def arc(joints, glow, strength):
    centre = (joints.neck[0], joints.neck[1] + 4)
    radius = min(math.dist(centre, joints.tip), joints.right - centre[0], centre[1] - joints.top)
    end = bearing(centre, joints.tip)
    span, thickness = ((70, 7), (105, 13), (80, 6))[strength]
    trail = flat(crescent(centre, radius, end - span, end + 6, thickness), glow.light, 0.8, 0.9, glow.shade)
    return trail + flat(crescent(centre, radius - 0.6, end - span * 0.8, end, thickness * 0.4), WHITE)


def streaks(joints, glow, strength):
    x, y = _inside(joints, joints.tip, 9)
    rush = line(f"M{x - 17:.1f} {y - 8:.1f}h15M{x - 22:.1f} {y + 8:.1f}h19", glow.light, 1.6)
    shock = flat(crescent((x - 6, y), 10 + 2 * strength, 10, 170, 2 * strength), WHITE, 0.8, ink=glow.shade)
    return rush + (shock if strength else "")


def loose(joints, glow, strength):
    x, y = joints.lead
    ring = flat(crescent((x + 2, y), 10 + 5 * strength, 25, 155, 3), glow.light, 0.8, ink=glow.shade)
    rush = line(f"M{x + 8:.1f} {y - 4:.1f}H{joints.right - 9:.1f}m0 8H{x + 11:.1f}", WHITE, 1.2)
    return ring + rush + ("" if strength else place(arrow(17), (joints.right - 24, y)))


def _motes(at, distance, glow, turn):
    spots = (towards(at, turn + 72 * i, distance) for i in range(5))
    return flat("".join(sparkle(x, y, 3.2) for x, y in spots), glow.light, 0.6, ink=glow.shade)


def gather(joints, glow, strength):
    at = _inside(joints, joints.tip, 15)
    radius = 3 + 2.2 * strength
    orb = flat(oval(*at, radius + 3), glow.light, opacity=0.55) + flat(sparkle(*at, radius + 2), WHITE)
    return orb + _motes(at, 12 - strength * 0.5, glow, 30 * strength)


def release(joints, glow, strength):
    at = _inside(joints, joints.tip, 15)
    if strength == 0:
        return _spark(at, 13.5, glow)
    return line(oval(*at, 8), glow.light, 2.2) + _motes(at, 12, glow, 0)


BEHIND_THE_FIGURE = {"arc"}
FLOURISHES = {
    draw.__name__: draw for draw in (sweat, stars, parry, ward, glint, arc, streaks, loose, gather, release)
}
