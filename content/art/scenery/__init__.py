"""The scenery: map and battle backgrounds, the title picture, and the "city" sheet of things to press.

`kit` holds the parts, and `places` composes them, a function to a picture.
"""

from . import city, title
from .places import battles, camp, caves, heights, indoors, lowlands, town, woods

PLACES = (camp, town, indoors, lowlands, woods, heights, caves, battles)


def pictures():
    yield from city.pictures()
    yield from title.pictures()
    for family in PLACES:
        yield from family.pictures()
