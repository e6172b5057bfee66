"""The 18 poses of each fighting style.

Hips and feet are measured from the ground under the figure, hands from its neck; y grows downwards.
The lead hand is the far one, and holds the weapon.
"""

from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Pose:
    hips: tuple = (0, -24)
    feet: tuple = ((-7, 0), (7, 0))
    lean: float = 0
    nod: float = 0  # of the head, on top of the lean
    lead: tuple = (21, 14)
    rear: tuple | None = (-13, 20)  # None takes hold of the weapon too
    angle: float = 14  # of the weapon
    mood: str = "calm"
    sway: float = 0  # how far cloaks and hair fly out behind
    drawn: bool = False  # an arrow is on the string
    flourish: tuple = ()  # a name from flourishes.py, and its strength


WIDE = ((-12, 0), (11, 0))
LUNGE = ((-15, 0), (14, 0))

# What the trunk, legs and face do. Every style shares these, and adds its own hands.
BODY = (
    # idle
    Pose(),
    Pose(hips=(0, -22.6), nod=2, sway=3),
    # kneel
    Pose((-5, -13), ((-19, -1), (8, 0)), 12, 8, mood="spent", sway=12, flourish=("sweat", 0)),
    Pose((-5, -12), ((-19, -1), (8, 0)), 15, 11, mood="panting", sway=14, flourish=("sweat", 1)),
    # defence
    Pose((-3, -21), WIDE, -3, 7, mood="set", sway=3),
    Pose((-6, -19.5), WIDE, -6, 12, mood="brace", sway=10, flourish=("parry", 1)),
    # hit
    Pose((2, -25), ((-4, -1), (16, -8)), -16, -7, mood="shock", sway=4, flourish=("stars", 0)),
    Pose((-9, -21), ((-14, 0), (4, -1)), 12, 12, mood="pain", sway=6, flourish=("stars", 1)),
    # resist
    Pose((-2, -19.5), WIDE, 10, 6, mood="brace", sway=12, flourish=("ward", 0)),
    Pose((0, -23), WIDE, -3, -4, mood="shout", sway=18, flourish=("ward", 1)),
    # wind-up
    Pose((-1, -22), WIDE, 3, mood="set"),
    Pose((-3, -21), WIDE, -3, 3, mood="set", sway=4),
    Pose((-5, -20), WIDE, -8, 6, mood="strain", sway=8),
    Pose((-6, -19), WIDE, -11, 9, mood="strain", sway=12, flourish=("glint", 1)),
    # strike
    Pose((-3, -24), ((-13, -1), (10, -6)), 3, -3, mood="shout", sway=14),
    Pose((0, -20), LUNGE, 13, -8, mood="shout", sway=22),
    Pose((1, -18), LUNGE, 18, -9, mood="strain", sway=14),
    Pose((0, -22), WIDE, 5, -2, mood="set", sway=5),
)


def _hands(lead, rear, angle, **changes):
    return {"lead": lead, "rear": rear, "angle": angle, **changes}


def _style(*, idle, kneel, guard, attack):
    """`idle`, `kneel` and `guard` are the weapon's angles; `attack` has the last eight frames' hands."""
    hands = (
        _hands((22.5, 14), (-13, 20), idle),
        _hands((22.5, 13.5), (-14, 19.5), idle + 3),
        _hands((25, 7 if kneel > 90 else 13), (-7, 22), kneel),
        _hands((24, 6 if kneel > 90 else 12), (-8, 22), kneel),
        _hands((25, 12), (11, 13), guard),
        _hands((26, 10), (13, 10), guard - 6),
        _hands((22, 4), (-22, 8), 34),
        _hands((17, 19), (1, 17), 62),
        _hands((23, 11), (9, 9), 10),
        _hands((23, 10), (-21, 13), 20),
        *attack,
    )
    return tuple(replace(body, **changes) for body, changes in zip(BODY, hands, strict=True))


SWING = (
    _hands((20, 9), (-12, 17), 8),
    _hands((25, -3), (-8, 15), -2),
    _hands((-15, 10), None, -14, hips=(0, -20), lean=0),
    _hands((-18, 4), None, -24, hips=(0, -18.5), lean=-2, nod=6),
    _hands((23, -8), (-15, 15), 14, flourish=("arc", 0)),
    _hands((18, 9), (-20, 12), 72, flourish=("arc", 1)),
    _hands((12, 19), (-22, 8), 118, flourish=("arc", 2)),
    _hands((18, 17), (-15, 18), 60),
)

THRUST = (
    _hands((16, 12), None, 42),
    _hands((9, 14), None, 68),
    _hands((3, 15), None, 80),
    _hands((-2, 15), None, 84),
    _hands((11, 14), None, 88, flourish=("streaks", 0)),
    _hands((18, 12), None, 90, flourish=("streaks", 1)),
    _hands((17, 11), None, 86, flourish=("streaks", 2)),
    _hands((16, 13), None, 55),
)

BOW = (
    _hands((22, 13), (-15, -1), 20),
    _hands((24, 9), (13, 10), 0, drawn=True),
    _hands((27, 7), (5, 8), -2, drawn=True),
    _hands((29, 6), (-3, 7), -2, drawn=True),
    _hands((27, 6), (-7, 7), -2, drawn=True, hips=(-4, -21), feet=WIDE, lean=-6, mood="strain"),
    _hands((26, 6), (-18, 4), 0, hips=(-6, -21), lean=-5, nod=2, flourish=("loose", 0)),
    _hands((26, 7), (-22, 7), 10, hips=(-5, -21), lean=-2, nod=0, flourish=("loose", 1)),
    _hands((22, 12), (-14, 18), 14, mood="calm"),
)

CAST = (
    _hands((20, 12), (4, 12), 4, mood="focus"),
    _hands((22, 7), (5, 9), 4, mood="focus", flourish=("gather", 0)),
    _hands((24, 1), (-18, 10), 6, mood="focus", hips=(-3, -24), flourish=("gather", 1)),
    _hands(
        (25, -4), (-21, 2), 8, mood="set", hips=(-3, -26), feet=((-8, -2), (5, -4)), flourish=("gather", 2)
    ),
    _hands((22, -3), (-18, 8), 22, flourish=("gather", 2)),
    _hands((18, 7), (-20, 12), 48, hips=(-3, -21), flourish=("release", 0)),
    _hands((16, 10), (-21, 9), 60, hips=(-3, -20), mood="shout", flourish=("release", 1)),
    _hands((20, 13), (-14, 18), 24, mood="calm"),
)

PUNCH = (
    _hands((20, 9), (5, 13), 25),
    _hands((21, 7), (-8, 15), 35),
    _hands((22, 7), (-17, 12), 45),
    _hands((23, 6), (-19, 8), 50),
    _hands((21, 15), (17, 7), 50),
    _hands((25, 8), (-12, 13), 85, flourish=("streaks", 1)),
    _hands((26, 4), (-14, 14), 75, flourish=("streaks", 2)),
    _hands((20, 11), (3, 15), 30),
)

POSES = {
    "swing": _style(idle=20, kneel=172, guard=4, attack=SWING),
    "thrust": _style(idle=5, kneel=6, guard=16, attack=THRUST),
    "bow": _style(idle=12, kneel=14, guard=6, attack=BOW),
    "cast": _style(idle=8, kneel=14, guard=8, attack=CAST),
    "punch": _style(idle=28, kneel=140, guard=8, attack=PUNCH),
}
