"""The jointed figure: puts a look into a pose, and draws it from the back to the front."""

import math
from dataclasses import dataclass

from picture import INK, PAPER

from . import faces
from .flourishes import BEHIND_THE_FIGURE, FLOURISHES
from .strokes import OUTLINE, bearing, cord, flat, line, oval, place, solid, through, towards
from .weapons import BOW_DEPTH, arrow

# A frame as it is shown, in points. The figure stands a little behind the middle, which leaves room for
# its weapon and keeps the front ranks of a team battle apart.
WIDTH, HEIGHT = 100, 105
GROUND = (46, 100)
MARGIN = 3.5

TRUNK_HEIGHT = 22
ARM_BONE = 9.5
LEG_BONE = 10.6
ANKLE = 4
CLOAK_LENGTH = 43


@dataclass(frozen=True)
class Joints:
    """Where a pose has put things, and the edges of the frame, all in the figure's own points."""

    neck: tuple
    lead: tuple
    tip: tuple
    left: float
    right: float
    top: float


def _bend(root, end, bone, side):
    """The elbow or knee between two joints. A limb that cannot reach is straight, and stretches."""
    half = math.dist(root, end) / 2
    heading = bearing(root, end)
    return towards(
        towards(root, heading, half), heading + 90 * side, math.sqrt(max(0, bone**2 - half**2))
    )


def _limb(points, tone, width):
    path = through(*points)
    return cord(path, tone.shade, width) + place(line(path, tone.base, width - 1.6), (-0.6, -0.5))


def _arm(look, shoulder, hand):
    outfit, width = look.outfit, 5 * look.build.girth
    elbow = _bend(shoulder, hand, ARM_BONE, 1)
    heading = bearing(elbow, hand)
    wrist = towards(hand, heading, -2.5)
    arm = _limb((shoulder, elbow, wrist), outfit.sleeves or look.skin, width)
    if outfit.skirt:
        cuff = line("M-8 .6H8", outfit.cuffs.base, 4)
        arm += place(solid("M-2.6 9L-6 0H6L2.6 9Z", outfit.sleeves, cuff, 1), wrist, heading)
    elif outfit.cuffs:
        arm += place(flat("M-3.2 0h6.4v3.4h-6.4Z", outfit.cuffs.base, 1.1), wrist, heading, (width / 5, 1))
    if outfit.pauldrons:
        plate = solid("M-5.5 3C-7 -7 7 -7 5.5 3Q0 5 -5.5 3Z", outfit.pauldrons, depth=1.2)
        arm += place(plate, shoulder, (bearing(shoulder, elbow) % 360 - 180) / 2, width / 5)
    return arm


def _fist(look, hand):
    return flat(oval(*hand, 3.1 * look.build.girth**0.7), look.skin.base, 1.3)


def _leg(look, hip, foot):
    ankle = (foot[0], foot[1] - ANKLE)
    knee = _bend(hip, ankle, LEG_BONE, -1)
    boot = solid("M-3.6 -4H3.4V-.6Q8 0 7.5 3.5H-3.8Z", look.outfit.boots, depth=1)
    tilt = max(0, bearing(knee, ankle) % 360 - 205)
    girth = look.build.girth
    leg = _limb((hip, knee, ankle), look.outfit.trousers, 6.6 * girth)
    on_tiptoe = (ankle[0], ankle[1] - 3 * girth * math.sin(math.radians(tilt)))
    return leg + place(boot, on_tiptoe, tilt, (girth**0.7, 1))


def _skirt(look, pose):
    (x, y), (rear, lead) = pose.hips, pose.feet
    waist = 10 * look.build.girth
    left, right = min(rear[0] - 6, x - waist - 4) - pose.sway / 6, max(lead[0] + 6, x + waist + 4)
    hem = f"{left:.1f} {rear[1] - 4}Q{x} 0 {right:.1f} {lead[1] - 4}"
    path = f"M{x - waist:.1f} {y - 5}Q{left + 2:.1f} {y + 6} {hem}"
    path += f"Q{right - 1:.1f} {y + 4} {x + waist:.1f} {y - 4}Z"
    pleats = line(f"M{x - 4} {y}L{left / 2:.1f} -4M{x + 5} {y}L{right / 2:.1f} -4", look.outfit.skirt.shade)
    return solid(path, look.outfit.skirt, pleats + line("M" + hem, look.outfit.cuffs.base, 4.5))


def _legs(look, pose):
    x, y = pose.hips
    spread = 4.5 * look.build.girth
    if look.floats:
        wisp = f"M{x - 11} {y}H{x + 11}Q{x + 12} -4 {x - 20 - pose.sway / 3:.1f} -4Q{x - 6} -10 {x - 11} {y}Z"
        return solid(wisp, look.skin)
    legs = _leg(look, (x + spread, y), pose.feet[1]) + _leg(look, (x - spread, y), pose.feet[0])
    return legs + (_skirt(look, pose) if look.outfit.skirt else "")


def _room(hand, angle, edges):
    """How far one can go from the hand at that angle before leaving the frame or meeting the ground."""
    left, right, top = edges
    dx, dy = math.sin(math.radians(angle)), -math.cos(math.radians(angle))
    across = ((right if dx > 0 else left) - hand[0]) / dx if abs(dx) > 0.01 else math.inf
    upright = ((0 if dy > 0 else top) - hand[1]) / dy if abs(dy) > 0.01 else math.inf
    return min(across, upright)


def _held(weapon, hand, angle, edges):
    """The weapon and its tip. To stay in the frame a pole slides through the hand; a blade foreshortens."""
    ahead, astern = _room(hand, angle, edges), _room(hand, angle + 180, edges)
    is_pole = weapon.butt > 20 and weapon.style != "bow"
    slide = min(max(0, weapon.butt - astern), ahead - weapon.reach) if is_pole else 0
    length = min(1, (ahead - slide) / weapon.reach)
    markup = place(weapon.markup, towards(hand, angle, slide), angle, (1, length))
    return markup, towards(hand, angle, slide + weapon.reach * length)


def _bowstring(weapon, pose, lead, rear):
    middle = towards(lead, pose.angle - 90, BOW_DEPTH)
    ends = [towards(middle, pose.angle, side * weapon.reach) for side in (1, -1)]
    path = through(ends[0], rear if pose.drawn else middle, ends[1])
    string = line(path, INK, OUTLINE) + line(path, PAPER.light, 0.6)
    return string + (
        place(arrow(math.dist(rear, lead) + 4), rear, bearing(rear, lead) - 90) if pose.drawn else ""
    )


def _head(look, pose, neck):
    """What lies behind the trunk, and what lies over it."""
    worn = look.hair + look.face + look.hat
    angle = pose.lean + pose.nod
    centre = towards(neck, angle, 13 * look.build.head)
    back = look.aura + place(worn.trail, angle=pose.sway * 0.6 - angle / 2) + worn.back
    front = (
        faces.face(look, pose.mood)
        + look.hair.front
        + faces.ear(look.skin)
        + look.face.front
        + look.hat.front
    )
    return (place(layer, centre, angle, look.build.head) for layer in (back, front))


def figure(look, pose, armed=True):
    """The figure, with (0, 0) on the ground under it."""
    build, weapon = look.build, look.weapon
    edges = [
        reach / build.size for reach in (MARGIN - GROUND[0], WIDTH - MARGIN - GROUND[0], MARGIN - GROUND[1])
    ]
    neck = towards(pose.hips, pose.lean, TRUNK_HEIGHT)
    chest = towards(neck, pose.lean, -4.5)
    near, far = (towards(chest, pose.lean + 90, side * 8 * build.girth) for side in (-1, 1))
    lowest_grip = -weapon.reach if weapon.style == "bow" else 0  # keeps a bow above the ground
    lead = (neck[0] + pose.lead[0], min(neck[1] + pose.lead[1], lowest_grip))
    on_grip = towards(lead, pose.angle, -min(15, weapon.butt - 1))
    rear = (neck[0] + pose.rear[0], neck[1] + pose.rear[1]) if pose.rear else on_grip

    held, tip = _held(weapon, lead, pose.angle, edges)
    if weapon.style == "bow":
        held += _bowstring(weapon, pose, lead, rear)
        tip = towards(lead, 90, 9)
    held += _fist(look, lead) + place(weapon.lead_hand, lead)
    near_hand = _fist(look, rear) + place(weapon.other_hand, rear)
    if not armed:
        held, near_hand = _fist(look, lead), _fist(look, rear)

    def on_trunk(markup):
        return place(markup, pose.hips, pose.lean, (build.girth, 1))

    hang = min(1, -neck[1] / CLOAK_LENGTH)  # a cloak gathers up as its wearer sinks
    flying = place(place(look.gear.trail, (0, TRUNK_HEIGHT)), neck, pose.sway * 0.7, (1, hang))
    behind_head, head = _head(look, pose, neck)
    layers = [
        flying,
        place(look.gear.back, pose.hips, pose.lean / 2),
        behind_head,
        _arm(look, far, lead),
        _legs(look, pose),
        on_trunk(look.outfit.trunk + look.gear.front),
        head,
        held,
        _arm(look, near, rear),
        near_hand,
    ]
    if pose.flourish:
        name, strength = pose.flourish
        marks = FLOURISHES[name](Joints(neck, lead, tip, *edges), weapon.glow, strength)
        layers.insert(0 if name in BEHIND_THE_FIGURE else len(layers), marks)
    return "".join(layers)


def frame(look, pose):
    """The figure on its shadow, in a frame of WIDTH by HEIGHT."""
    shadow = flat(oval(0, 0, 19 * look.build.girth**0.5, 3.6), INK, opacity=0.22)
    return place(shadow + figure(look, pose), GROUND, scale=look.build.size)
