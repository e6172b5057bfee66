"""Everything that can be pressed, in its three states."""

from enum import Enum
from functools import partial

from pen import (
    box,
    circle,
    clipped,
    cord,
    faded,
    fill,
    flipped,
    glow,
    graded,
    inked,
    inset,
    line,
    placed,
    solid,
)
from picture import GOLD, INK, PAPER, SAND, WOOD, Tone

from .materials import (
    BLACK_LACQUER,
    BLUE_LACQUER,
    GREEN_LACQUER,
    PEWTER,
    PLUM_SILK,
    RED_LACQUER,
    TEAL_SILK,
    WINE_SILK,
    WORN,
    brass_corners,
    cloud,
    frame,
    fret_corners,
)

State = Enum("State", "NORMAL PRESSED DISABLED CHOSEN")

# What follows a button's name in its normal, pressed and disabled pictures, and for a choice (a tab, a filter
# or a sort key) its chosen one.
USUAL = ("", "p", "d")
CHOICE = ("", "p", "d", "s")
SWAPPED = ("p", "", "d")
SWAPPED_CHOICE = ("p", "", "d", "s")
SWAPPED_APART = ("_p", "", "_d")


def key(width, height, state, tone=RED_LACQUER, radius=6, margin=1):
    """A lacquered key with a brass rim. Pressing sinks it into the shade."""
    if state is State.CHOSEN:
        return chosen_key(width, height, tone, radius, margin)
    tone, metal = (WORN, PEWTER) if state is State.DISABLED else (tone, GOLD)
    rim = inset(width, height, margin, radius)
    face = inset(width, height, margin + 2, radius - 2)
    if state is State.PRESSED:
        lacquer = fill(face, tone.shade) + graded(face, INK, INK, 0.6, 0)
    else:
        gloss = fill(box(0, 0, width, height * 0.45), tone.light, 0.45)
        lacquer = (
            fill(face, tone.base) + clipped(face, gloss + fill(box(0, height - 6, width, 6), tone.shade))
        )
    return graded(rim, metal.light, metal.shade) + line(rim, INK, 1.4) + lacquer + line(face, INK, 0.7, 0.7)


def chosen_key(width, height, tone, radius, margin):
    """The chosen one of a row of choices, which is lit whether or not it can be pressed again: a brighter face
    in a gold rim, with a gold bar under its caption, while a choice that cannot be made sits grey."""
    rim = inset(width, height, margin * 0.8, radius)
    face = inset(width, height, margin + 1.6, radius - 2)
    gloss = fill(box(0, 0, width, height * 0.45), "#ffffff", 0.1)
    shine = glow(width / 2, height * 0.35, width * 0.55, height * 0.55, GOLD.light, 0.2)
    bar = fill(box(width * 0.22, height - 4.8, width * 0.56, 1.6, 0.8), GOLD.light)
    return (
        graded(rim, GOLD.light, GOLD.base)
        + line(rim, INK, 1.4)
        + graded(face, tone.light, tone.base)
        + clipped(face, shine + gloss)
        + line(face, GOLD.light, 1.2)
        + bar
    )


def command_key(width, height, state):
    """A battle's small key. Its caption stays bright, so a disabled one is an empty socket, crossed out."""
    if state is not State.DISABLED:
        return key(width, height, state, BLUE_LACQUER, radius=5, margin=1.5)
    socket = inset(width, height, 2.5, 4)
    cross = line(f"M2 2L{width - 2} {height - 2}M2 {height - 2}L{width - 2} 2", PEWTER.base, 2.2)
    return fill(socket, BLACK_LACQUER.shade) + clipped(socket, cross) + line(socket, PEWTER.shade, 1)


def card(width, height, state, tone=TEAL_SILK, halo=None, brass=True):
    """A square of silk for a role, an item or a skill. `halo` is the height at which its picture stands."""
    outline, hem = inset(width, height, 1, 5), inset(width, height, 1.9, 4)
    if state is State.DISABLED:
        empty = fill(outline, BLACK_LACQUER.shade, 0.85) + line(hem, PEWTER.shade, 1)
        return empty + fret_corners(width, height, 5, PEWTER.shade, 0.5, 0.7)
    pressed = state is State.PRESSED
    silk = graded(outline, tone.light, tone.base) if pressed else graded(outline, tone.base, tone.shade)
    if halo:
        silk += glow(width / 2, halo, width * 0.42, width * 0.36, tone.light, 0.75)
    weave = cloud(width - 20, height - 18, width / 220, GOLD.light, 0.07)
    edge = line(hem, GOLD.light, 2) if pressed else line(hem, GOLD.shade, 1.1)
    corners = brass_corners(width, height, 0.33) if brass else ""
    return silk + clipped(hem, weave) + line(outline, INK, 1.6) + edge + corners


def gear_slot(width, height, state):
    """Small grey words stand right in its upper corners, so it is dark there and has only a thin rim."""
    outline = inset(width, height, 0.6, 3)
    light = {State.NORMAL: 0.6, State.PRESSED: 1, State.DISABLED: 0}[state]
    return (
        graded(outline, BLACK_LACQUER.shade, TEAL_SILK.shade)
        + glow(width / 2, height * 0.62, width * 0.45, height * 0.36, TEAL_SILK.light, light)
        + line(outline, PEWTER.shade if state is State.DISABLED else GOLD.shade, 1)
    )


def stud(width, height, state, sign, tone=GREEN_LACQUER):
    """A round key that bears a sign, drawn about (0, 0)."""
    colour = {State.NORMAL: PAPER.light, State.PRESSED: GOLD.base, State.DISABLED: PEWTER.base}[state]
    sunk = 1 if state is State.PRESSED else 0
    mark = placed(line(sign, colour, 3), width / 2, height / 2 + sunk)
    return key(width, height, state, tone, width / 2 - 1) + mark


def arrow(width, height, state, left=False):
    tone = {
        State.NORMAL: RED_LACQUER, State.PRESSED: WINE_SILK, State.DISABLED: Tone(*[PAPER.shade] * 3)
    }[state]
    head = (
        solid("M8 6Q22 14 33 25Q22 36 8 44Q14 25 8 6Z", tone, 3, ink=2)
        + inked(circle(19, 25, 2.6), GOLD.base, 1)
    )
    body = faded(head, 0.5) if state is State.DISABLED else head
    return flipped(body, width / 2) if left else body


def plaque(width, height, state):
    """The start menu's large buttons."""
    trim = PEWTER if state is State.DISABLED else GOLD
    clouds = cloud(30, height - 16, 0.42, trim.light, 0.12) + cloud(width - 30, 17, 0.36, trim.light, 0.12)
    return (
        key(width, height, state, radius=9, margin=2)
        + clouds
        + fret_corners(width, height, 8, trim.base, 0.9)
    )


def ticket(width, height, state):
    """A paper key, for red captions."""
    tones = {State.NORMAL: PAPER, State.PRESSED: SAND, State.DISABLED: PEWTER}
    return solid(inset(width, height, 1.5, 6), tones[state], 2.5, ink=1.6) + fret_corners(
        width, height, 5, GOLD.shade, 0.7, 0.55
    )


def signboard(width, height, state):
    tone = Tone(WOOD.base, WOOD.shade, "#472c22") if state is State.PRESSED else Tone(
        WOOD.light, "#80522f", WOOD.shade
    )
    grain = line("M8 19q20 -3 38 0M58 42q18 3 34 -1M10 40h16M70 17h20", WOOD.shade, 1, 0.7)
    nails = "".join(inked(circle(x, y, 1.7), GOLD.base, 0.8) for x in (9, width - 9) for y in (16, 44))
    post = solid(box(width / 2 - 6, 2, 12, height - 3.5, 2), WOOD, 2.5, ink=2)
    return (
        post
        + solid("M6 9H94q4 0 4 4v13l-3 3l3 3V47q0 4 -4 4H6q-4 0 -4 -4V13q0 -4 4 -4Z", tone, 2.5, grain)
        + nails
    )


def language_switch(knob_at_right):
    """The caption stands at the end that the knob leaves free."""
    track = inset(110, 30, 1.5, 8)
    knob = placed(key(38, 26, State.NORMAL) + line("M15 9v8M19 9v8M23 9v8", GOLD.light, 1.3), 0, 2)
    groove = graded(track, GREEN_LACQUER.shade, GREEN_LACQUER.base) + cord(track, GOLD.shade, 1, 0.8)
    return groove + placed(knob, 70 if knob_at_right else 2)


green_key = partial(key, tone=GREEN_LACQUER)
blue_key = partial(key, tone=BLUE_LACQUER)

BUTTONS = (
    ("btn6630", 66, 30, SWAPPED_CHOICE, key),
    ("btn7630", 76, 30, SWAPPED_CHOICE, green_key),
    ("btn_10045", 100, 45, USUAL, partial(key, radius=8)),
    ("btn_4030", 48, 30, CHOICE, green_key),
    ("btn_empty4828", 58, 28, USUAL, key),
    ("btn_empty5030", 50, 30, CHOICE, partial(green_key, radius=5, margin=0.7)),
    ("btn5432", 54, 32, USUAL, command_key),  # these stand 52 by 31 apart
    ("btn75-45", 75, 45, ("", "p"), blue_key),
    ("btn_shefang", 170, 30, ("", "_p", "_d"), blue_key),
    ("btnhead", 84, 32, SWAPPED_APART, key),
    ("btn_head", 64, 54, ("",), partial(key, margin=0.6)),
    ("btn_foot", 64, 34, ("",), partial(key, margin=0.6)),
    ("btn_hu_120-80", 120, 80, USUAL, plaque),
    ("listbtn", 94, 48, SWAPPED_APART, ticket),
    ("lubiao100-60", 100, 60, ("", "p"), signboard),
    ("btntonext", 30, 30, USUAL, partial(stud, sign="M-2 -6l6 6l-6 6")),
    ("btntopre", 30, 30, USUAL, partial(stud, sign="M2 -6l-6 6l6 6")),
    ("btncha", 30, 30, USUAL, partial(stud, sign="M-4.5 -4.5l9 9m0 -9l-9 9", tone=RED_LACQUER)),
    ("arrow_r", 38, 50, USUAL, arrow),
    ("arrow_l", 38, 50, USUAL, partial(arrow, left=True)),
    ("rolelongbtn", 130, 150, USUAL, partial(card, halo=62, brass=False)),
    ("rolelongbtnb", 130, 150, ("",), partial(card, tone=PLUM_SILK, halo=62, brass=False)),
    ("btntool", 134, 134, USUAL, partial(card, halo=60, brass=False)),  # words fill its corners
    ("btnskill", 116, 110, USUAL, card),
    (
        "btn_empty9090",
        90,
        90,
        USUAL,
        partial(card, tone=Tone(TEAL_SILK.base, TEAL_SILK.shade, BLACK_LACQUER.shade)),
    ),
    ("btnequ", 60, 60, ("p", "b", ""), gear_slot),
    ("btn6458", 64, 58, ("",), partial(card, tone=WINE_SILK)),
)


def pictures():
    for name, width, height, endings, draw in BUTTONS:
        for ending, state in zip(endings, State):
            yield frame(name + ending, width, height, draw(width, height, state))
    yield frame("selectbtn1", 110, 30, language_switch(knob_at_right=True))
    yield frame("selectbtn2", 110, 30, language_switch(knob_at_right=False))
