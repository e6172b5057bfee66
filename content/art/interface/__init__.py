"""Panels, bars, pop-ups and buttons: one family of lacquer, brass, paper and silk.

The screens place their labels at fixed offsets and in fixed colours, so a picture's size and the darkness
of its ground are part of the layout. Text may begin ten points from an edge, which keeps the frames slim.
"""

from . import buttons, marks, panels, side_bar


def pictures():
    for module in (panels, buttons, side_bar, marks):
        yield from module.pictures()
