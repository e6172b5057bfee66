"""The effects of skills and of resting: four frames each, in the order of their kinds."""

from picture import Picture
from roles.strokes import place

from . import blows, charms, elements

# The game centres most effects on their unit, stands water and moon just below its feet, and hangs the sun
# from just above its head. At this size, each way puts the frame's middle close to the unit's.
SIZE = 130

# fmt: off
KINDS = (
    blows.slash, blows.pierce, blows.smash, blows.arrows,
    elements.fire, elements.water, elements.wind, elements.earth, elements.sun, elements.moonlight,
    elements.lightning, charms.healing, charms.defence_up, charms.attack_up, charms.curse,
    elements.ice, charms.sleep, charms.dream, blows.impact,
)
# fmt: on


def pictures():
    for kind, effect in enumerate(KINDS, 1):
        for index, markup in enumerate(effect(), 1):
            body = place(markup, (SIZE / 2, SIZE / 2))
            yield Picture(f"k{kind:02d}_{index:02d}.png", SIZE, SIZE, body, "effectimg", paletted=True)
