"""The seven round buttons at the left edge of the map."""

from pen import box, circle, cord, ellipse, fill, line, placed, star
from picture import GOLD, PAPER, RED

from .buttons import USUAL, State, key
from .materials import PEWTER, RED_LACQUER, WORN, frame

SIZE = 34  # seven of them, ten points apart, fill the bar

# Each sign as what is filled and what is stroked, about (0, 0).
SIGNS = {
    "home": ("M0 -9Q4 -3 10 -2Q8 1 6 0V8H2V2H-2V8H-6V0Q-8 1 -10 -2Q-4 -3 0 -9Z", ""),
    "msg": ("M-8 -6H8L0 1ZM-8.5 -4L0 3.4L8.5 -4V6.5H-8.5Z", ""),
    "set": (star(0, 0, 8, 9.3, 9.3, 6.6, 6.6) + circle(0, 0, 3.2), ""),
    "share": (
        circle(-5.5, 0, 3.2) + circle(4.5, -5.5, 3.2) + circle(4.5, 5.5, 3.2), "M4.5 -5.5L-5.5 0L4.5 5.5"
    ),
    "help": (circle(0, 7, 1.8), "M-4.2 -4a4.3 4.3 0 1 1 6.2 3.8Q0 .8 0 2.6"),
    "sound": (ellipse(-5, 5.5, 3.2, 2.6) + ellipse(4, 4, 3.2, 2.6), "M-3 5V-6L6 -7.5V3.5M-3 -4.5L6 -6"),
    "eff": (box(-9, -3, 4, 6) + "M-5 -3L0 -7.5V7.5L-5 3Z", "M3 -3q2 3 0 6M6 -6q4.5 6 0 12"),
}
SWITCHES = ("sound", "eff")


def button(sign, state, off=False):
    colour = {State.NORMAL: PAPER.light, State.PRESSED: GOLD.base, State.DISABLED: PEWTER.light}[state]
    filled, stroked = SIGNS[sign]
    mark = fill(filled, colour) + line(stroked, colour, 2.2)
    if off:
        mark += cord("M-8 8L8 -8", RED.light, 2.2, 1)
    return (
        key(SIZE, SIZE, state, WORN if off else RED_LACQUER, SIZE / 2 - 1) + placed(mark, SIZE / 2, SIZE / 2)
    )


def pictures():
    for sign in SIGNS:
        if sign in SWITCHES:
            for ending, state in zip("12", State):
                yield frame(f"ico{sign}on{ending}", SIZE, SIZE, button(sign, state))
                yield frame(f"ico{sign}off{ending}", SIZE, SIZE, button(sign, state, off=True))
        else:
            for ending, state in zip(USUAL, State):
                yield frame(f"ico{sign}{ending}", SIZE, SIZE, button(sign, state))
