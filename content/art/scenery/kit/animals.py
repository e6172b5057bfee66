"""The Vale's animals. All face left; a negative scale turns them round."""

from picture import BLOSSOM, GOLD, INK, NIGHT, ORANGE, PAPER, RED, SAND, WOOD, Tone
from .pen import WHITE, at, box, flat, inked, oval, puff, rod, shadow, solid, stroke
from .plants import LEAF

FLEECE = Tone(WHITE, PAPER.light, PAPER.shade)


def _eye(x, y):
    return flat(oval(x, y, 1.2), INK)


def sheep(rng):
    return (
        shadow(18)
        + stroke("M-8-8v8M-3-8v9M6-8v8M11-8v8", INK, 2.6)
        + solid(puff(rng, 1, -15, 15, 9), FLEECE, 4, line=1.6)
        + inked(oval(-16, -15, 5.5, 6.5) + oval(-10, -19, 3.5, 1.8), NIGHT.light, 1.3)
        + flat(oval(-18, -16, 1.1), WHITE)
    )


def _legs(tone, height):
    """Four legs that taper from the haunch, the far pair in the shade."""
    h, k = height + 4, height * 0.5
    fore = f"M-5 {-h}Q-3 {-k} -2.4 {-k}L-2 0h4L2.6 {-k}Q4 {-k - 4} 5 {-h}z"
    hind = f"M-9 {-h}Q-8 {-k - 3} -2 {-k}L-2 0h4L3.4 {-k - 1}Q1 {-k - 6} 4 {-h}z"
    hoof = inked(box(-2, -2.5, 4, 3), INK, 1.5)
    return "".join(
        at(x, 0, inked(leg, colour, 1.5) + hoof, turn=turn)
        for x, leg, colour, turn in (
            (-7, fore, tone.shade, -5),
            (12, hind, tone.shade, 5),
            (-13, fore, tone.base, 4),
            (19, hind, tone.base, -3),
        )
    )


def horse(tone=WOOD):
    body = "M-18-24q-3-10-4-19l-10 5q-7 0-6-6l12-14 2-6 4 5q10 5 13 18H14q12 2 10 14q-2 8-10 7H-10q-6 0-8-4z"
    return (
        shadow(28)
        + inked("M22-37q14 2 10 26q-9-8-10-26z", WOOD.shade, 1.4)
        + _legs(tone, 24)
        + solid(body, tone, 4, line=1.7)
        + inked("M-21-60q14 3 16 19l-5 1q-3-12-11-20z", WOOD.shade, 1.3)
        + inked("M-4-42h15v13q-7 4-15 0z", RED.base, 1.3)
        + _eye(-27, -51)
    )


def deer():
    body = "M-18-27q-3-6-3-14L-11-45q0 8 6 9H13q11 0 11 9q0 9-10 9H-9q-7 0-9-9z"
    marks = flat(oval(1, -30, 1.5) + oval(8, -27, 1.5) + oval(14, -31, 1.5), PAPER.light)
    marks += flat(oval(-20, -30, 5, 11) + oval(2, -17, 12, 3), PAPER.base)
    head = "M-32-45q1-3 6-5q3-7 10-6q8 2 6 10q-2 7-11 6q-9 0-11-5z"
    return (
        shadow(25)
        + rod("M-20-55q-4-6-3-14m0 8l-6-3M-15-55q4-6 4-14m-1 8l6-2", SAND.light, 1.4, 1)
        + _legs(ORANGE, 20)
        + inked("M21-32q6-2 7-7q3 8-4 11z", PAPER.light, 1.3)
        + solid(body, ORANGE, 3, marks, 1.7)
        + inked("M-12-52q5-7 11-5q-2 8-10 8z", ORANGE.shade, 1.3)
        + solid(head, ORANGE, 2, flat(oval(-27, -41, 7, 3), PAPER.base), 1.6)
        + flat(oval(-31.5, -45.5, 2) + oval(-20, -49, 1.6, 2), INK)
    )


def camel():
    body = "M-18-30q-14-2-14-22h-8q-5-5 1-9q14-7 15 6q1 12 8 10q6-22 14-6q4 3 7-2q10-14 16 10q7 14-7 17H-10z"
    return (
        shadow(30)
        + rod("M22-38q7 4 5 16", SAND.shade, 1.6, 1.2)
        + _legs(SAND, 28)
        + solid(body, SAND, 4, line=1.7)
        + inked("M-6-51q7 5 13-1l3 21H-8z", RED.base, 1.3)
        + stroke("M-7-35H9", GOLD.base)
        + stroke("M-37-62l2 9Q-26-30-7-38", RED.shade, 1.1)
        + _eye(-32, -59)
    )


def crane():
    return (
        stroke("M0-22V0M4-22l4 10-7 3", INK, 1.4)
        + inked("M8-32l13 11-14-1z", INK, 1.2)
        + rod("M-8-31q-8-6-2-14q3-6-2-8", WHITE, 3, 1.2)
        + solid("M-11-31q10-11 25 5q-20 9-25-5z", FLEECE, 3, line=1.4)
        + inked("M-14-55l-11 4 11 0z", GOLD.base, 1)
        + flat(oval(-11, -56, 2.2), RED.base)
    )


def hen(tone=FLEECE):
    return (
        shadow(9)
        + stroke("M-2-4v4M2-4v4", ORANGE.shade, 1.3)
        + flat(oval(-6, -19, 2.6), RED.base)
        + flat("M-9-16l-5 2 5 2z", ORANGE.base)
        + inked("M-9-15q3-6 7 2q6 2 11-5q3 14-9 14q-10 0-9-11z", tone.base, 1.4)
        + _eye(-6, -14)
    )


def duck():
    return (
        stroke("M-13 1q13 4 28 0", WHITE, 1.3)
        + flat("M-10-13l-6 2 6 2z", ORANGE.base)
        + inked("M-8-7q-6-9 1-9q5 0 4 8q7 1 14-3q0 12-12 11q-8 0-7-7z", PAPER.light, 1.3)
        + _eye(-7, -12)
    )


def cat(tone=ORANGE):
    """Asleep."""
    return (
        shadow(16)
        + solid("M-10 0q-2-16 12-16t13 16z", tone, 3, stroke("M2-16v5M8-15l-1 5", tone.shade, 1.6), 1.5)
        + rod("M14-2q0 5-14 3", tone.light, 2.6, 1.2)
        + inked("M-19-5l0-11 5 4h4l5-4v11q-1 6-7 6t-7-6z", tone.base, 1.5)
        + stroke("M-17-6q1.5 2 3 0M-10-6q1.5 2 3 0", INK, 1)
    )


def panda():
    return (
        shadow(24)
        + solid(oval(0, -17, 19, 18), FLEECE, 5)
        + inked(
            oval(-15, -4, 8, 6) + oval(15, -4, 8, 6) + oval(-12, -52, 5) + oval(12, -52, 5), NIGHT.shade, 1.4
        )
        + solid(oval(0, -41, 16, 13), FLEECE, 3)
        + flat(oval(-6.5, -42, 3.6, 4.4) + oval(6.5, -42, 3.6, 4.4) + oval(0, -36, 2.4, 1.6), INK)
        + flat(oval(-6, -43, 1.1) + oval(6, -43, 1.1), WHITE)
        + rod("M-10-12L3-33", LEAF.light, 2.4, 1.1)
        + rod("M-17-26l10 7M17-26l-11 5", NIGHT.shade, 6, 1)
    )


def rabbit():
    return (
        shadow(10)
        + inked(oval(-6, -19, 1.8, 6) + oval(-2, -19, 1.8, 6), BLOSSOM.light, 1.1)
        + inked(oval(10, -5, 2.6), WHITE, 1.1)
        + inked("M-6 0l-1-6q-6-1-3-6q5-5 8 1q11-2 11 11z", WHITE, 1.3)
        + _eye(-7, -10)
    )


def frog():
    return (
        inked("M-9 0q-2-8 2-10a3 3 0 1 1 5-1h4a3 3 0 1 1 5 1q4 2 2 10z", LEAF.light, 1.3)
        + _eye(-4.5, -12)
        + _eye(4.5, -12)
        + stroke("M-4-7q4 3 8 0", INK, 1)
    )


def crow():
    return (
        stroke("M-1-4v4M2-4v4", INK, 1.1)
        + inked("M-7-13q3-6 7 0l13 10-9-1q-11 1-11-9z", NIGHT.shade, 1.2)
        + flat("M-7-15l-6 3 6 1z", GOLD.base)
        + flat(oval(-4.5, -13, 0.9), WHITE)
    )


def koi(rng):
    fish = flat("M-10 0q6-6 15-1l6-4-1 5 1 5-6-4q-9 5-15-1z", ORANGE.base) + flat(oval(-3, 0, 3, 2), WHITE)
    return at(0, 0, fish, turn=rng.uniform(-30, 30))
