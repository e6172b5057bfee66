"""What every art module hands to the packer, and the palette that they all share.

An art module is a file or package in this folder with a function `pictures()` that yields Picture values.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    """One picture. `body` is SVG markup in points, with (0, 0) at the top left corner."""

    name: str  # as the game asks for it, such as "sg001.png"
    width: int  # in points
    height: int
    body: str
    sheet: str | None = None  # the sheet that holds it, such as "city"; None for a file of its own
    density: float = 2  # pixels to a point
    paletted: bool = False  # flat enough to be stored in 256 colours, at about a quarter of the size

    def svg(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width * self.density}" height="{self.height * self.density}" '
            f'viewBox="0 0 {self.width} {self.height}">{self.body}</svg>'
        )


@dataclass(frozen=True)
class Tone:
    """A colour of the palette: flat, with one step towards the light and one into the shade."""

    light: str
    base: str
    shade: str


INK = "#2b1d24"  # every outline

RED = Tone("#f0795c", "#d1453b", "#96292f")
ORANGE = Tone("#ffb866", "#ee8a3a", "#b85c28")
GOLD = Tone("#ffe58f", "#f2bd45", "#c0862b")
GRASS = Tone("#b9dc78", "#8cbf5a", "#639a4a")
PINE = Tone("#5fa86f", "#3a7f5c", "#26594a")
JADE = Tone("#8fe3c4", "#45b79c", "#2a8079")
SKY = Tone("#d6f0f5", "#9fd6ea", "#69aed6")
BLUE = Tone("#6fa3e0", "#3f6fb8", "#2b4785")
NIGHT = Tone("#44507a", "#2d3557", "#1c2139")
PLUM = Tone("#b98ad1", "#8558a8", "#573a7a")
BLOSSOM = Tone("#ffd9de", "#f5a5b8", "#d4738f")
WOOD = Tone("#c28f5c", "#94633f", "#63402e")
SAND = Tone("#f3e0ae", "#dfc188", "#b99863")
PAPER = Tone("#fffaeb", "#f7ebcd", "#dcc9a1")
STONE = Tone("#cfd2d6", "#9da3b0", "#6b7185")
