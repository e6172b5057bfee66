"""The head, its expressions, and what is worn on the face.

A head is 32 points across with (0, 0) in its middle, and looks three-quarters to the right.
"""

from pen import paired
from picture import BLOSSOM, GOLD, INK, PAPER, RED, SKY

from .strokes import WHITE, Part, bead, cord, flat, line, oval, place, solid

SKULL = "M-16 -1C-16 -20 16 -20 16 -1C17.5 9 12 15 3 15C-8 15 -16 10 -16 -1Z"
MIDLINE = 5  # of the face, which is turned
EYE = (-0.2, 3)  # the near one; the far one is its reflection


def _open_eye(iris, height=3.3):
    return (
        flat(oval(0, 0, 2.3, height), INK)
        + flat(oval(0.1, height * 0.4, 1.4, height * 0.4), iris)
        + flat(oval(-0.6, -height * 0.4, 0.95), WHITE)
    )


def _eye(style, iris):
    return {
        "round": _open_eye(iris),
        "lashes": _open_eye(iris) + line("M-3.8 -3L-2.2 -2Q0 -4 2 -2.4", width=1.3),
        "keen": flat("M-3.2 -2L2.8 -.8Q2.6 2.8 0 2.6Q-3 2.4 -3.2 -2Z", WHITE, 0.7)
        + flat(oval(0.3, 0.5, 1.6, 2), INK)
        + line("M-3.4 -2.1L2.9 -.8", width=1.5),
        "smiling": line("M-2.7 1Q0 -2.8 2.7 1", width=1.5),
        "shut": line("M-2.7 .3Q0 2.6 2.7 .3", width=1.5),
        "wince": line("M-2.5 -2.3L2.2 .2L-2.5 2.4", width=1.6),
        "wide": flat(oval(0, 0, 3, 3.6), WHITE, 1) + flat(oval(0, 0, 1), INK),
        "glowing": flat("M-3.4 -2.4L3 -.4Q2 3.2 -.5 2.8Q-3.4 2 -3.4 -2.4Z", iris, 1),
    }[style]


BROWS = {
    "level": "M-2.6 -5.4Q0 -6.6 2.2 -5.6",
    "cross": "M-3 -6.2L2.8 -3.6",
    "sorry": "M-3 -3.8L2.4 -6",
}

MOUTHS = {
    "smile": line("M-2.4 -.3Q0 2 2.4 -.3", width=1.1),
    "smirk": line("M-2.4 .6Q1 1.4 3 -1", width=1.1),
    "grin": flat("M-3.2 -.9H3.2Q2.6 3 0 3Q-2.6 3 -3.2 -.9Z", WHITE, 1),
    "firm": line("M-2.2 .8Q0 -.2 2.2 .8", width=1.1),
    "grit": flat("M-3.4 -1H3.4V2H-3.4Z", WHITE, 1) + line("M-1.1 -1V2M1.2 -1V2", width=0.5),
    "shout": flat("M-3 -1.2Q0 -2 3 -1.2Q3 4 0 4Q-3 4 -3 -1.2Z", RED.shade, 1)
    + flat(oval(0, 2.4, 1.7, 1), BLOSSOM.shade),
    "gasp": flat(oval(0, 1, 1.7, 2), RED.shade, 1),
    "fangs": flat("M-3.6 1L-3 -2.8L-1.4 1ZM3.6 1L3 -2.8L1.4 1Z", WHITE, 0.8) + line("M-4.4 1H4.4", width=1.1),
}

# Eyes, brows and mouth. None leaves the role's own.
MOODS = {
    "calm": (None, None, None),
    "set": (None, "cross", "firm"),
    "strain": (None, "cross", "grit"),
    "shout": (None, "cross", "shout"),
    "focus": ("shut", "cross", "firm"),
    "brace": ("wince", "cross", "grit"),
    "shock": ("wide", "sorry", "shout"),
    "pain": ("wince", "sorry", "gasp"),
    "spent": ("shut", "sorry", "firm"),
    "panting": ("shut", "sorry", "gasp"),
}

SWEAT = flat("M0 -4Q4 2 0 2.6Q-4 2 0 -4Z", SKY.base, 0.9)


def face(look, mood):
    """The bare head with its features."""
    eyes, brows, mouth = MOODS[mood]
    own_brows = "cross" if look.eyes in ("keen", "glowing") else "level"
    eye = _eye(eyes or look.eyes, look.iris) + line(BROWS[brows or own_brows], width=1.3)
    blush = flat(oval(-3.5, 8, 2.8, 1.6) + oval(13, 8, 2, 1.5), RED.light, opacity=0.4)
    return (
        solid(SKULL, look.skin, blush, depth=1.3)
        + paired(place(eye, EYE), MIDLINE)
        + line("M5.8 5.8l.8 .9", look.skin.shade, 1.2)
        + place(MOUTHS[mouth or look.mouth], (MIDLINE + 0.2, 9.8))
    )


def ear(skin):
    return flat("M-10.5 1C-16 -3 -17.5 8 -10.5 7.5", skin.base, 1.1) + line(
        "M-12 2.5q-1.6 .6 -.6 2.6", skin.shade
    )


def moustache(tone):
    return Part(paired(flat("M5 7.2Q0 6 -3 11.5Q2 11 5 8.6Z", tone.base, 0.9), MIDLINE))


def goatee(tone):
    return moustache(tone) + Part(flat("M2.5 13.5H8Q8 19 5 22Q2.5 18 2.5 13.5Z", tone.base, 1))


def full_beard(tone):
    path = "M-11 5L-6 10Q0 8 1 12.5Q5 15 9.5 12.5Q10 8 16.5 6L17 13L14 14L13 19L9 18L5 22L1 18"
    return Part(solid(path + "L-4 19L-5 15.5L-10 14Z", tone, depth=1.2)) + moustache(tone)


def long_beard(tone):
    strands = line("M2 16q0 6 2 10M8 16q0 5 -1 8", tone.shade)
    beard = solid("M-6 9Q5 15 15 8Q17 23 4 34Q-7 22 -6 9Z", tone, strands, 1.2)
    brows = paired(flat("M3 -3Q-3 -7 -7 2Q-2 -1 3 -.6Z", tone.base, 0.9), MIDLINE)
    return Part(beard + brows) + moustache(tone)


def veil(tone):
    folds = line("M-4 11q8 4 15 0", tone.shade)
    return Part(solid("M-14 5Q5 8.5 17 6Q17 14 6 21Q-9 16 -14 5Z", tone, folds, 1.3))


def beak():
    goggles = paired(flat("M5 -1L-7 -3Q-8 8 0 7.5L5 6Z", PAPER.base, 1), MIDLINE)
    slits = paired(flat("M-3.5 .5L2.2 2.6Q-2 6.5 -3.5 .5Z", RED.base, 0.9), MIDLINE)
    return Part(goggles + slits + solid("M2 8Q5 2 11 5Q21 7 24 15Q13 12 4 13Z", GOLD, depth=1.2))


def spectacles():
    return Part(paired(line(oval(*EYE, 4.2) + "M4 2.5H5", GOLD.shade, 1.1), MIDLINE))


def eye_patch():
    return Part(line("M-13 -5L16 4", width=1.2) + flat(oval(10.3, 3, 3.7), INK))


def whiskers():
    return Part(line("M-8 6.5l4 .5M-7.5 9.5l3.6 -.7M13 7l3 -.6M12.6 9l3 .4", RED.base))


def scar():
    return Part(line("M-6 5.5l3.5 5M-6 9l3 -2", RED.shade, 0.9))


def plaster():
    return Part(cord("M-6 8.6l3.4 -1", PAPER.light, 1.6))


def brow_dots():
    return Part("".join(flat(oval(x, y, 0.9), RED.shade) for x in (1.5, 5, 8.5) for y in (-10.5, -7.5)))


def earring(tone):
    return Part(bead(-13, 9.5, 1.9, tone.base))
