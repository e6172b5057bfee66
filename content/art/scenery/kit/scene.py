"""A background in the making: painted ground, parts that stand on it, and light over both.

Coordinates are those of the 720 by 480 design box, y downwards, so they read like the map's own tables.
The picture runs on beyond the box, for screens of other shapes.
"""

import math
import random

from picture import Picture
from .pen import at, box, lit_by, smooth, washed

LEFT, TOP, RIGHT, BOTTOM = -160, -40, 880, 520
WIDTH, HEIGHT = RIGHT - LEFT, BOTTOM - TOP
HAZE_DEPTH = 320  # points over which a part would fade away altogether
DEEP_SHADE = "#16283a"


def band(top, bottom=BOTTOM):
    return box(LEFT, top, WIDTH, bottom - top)


def dice(name):
    """Chance that falls the same way in every build."""
    return random.Random(name)


class Scene:
    def __init__(self, name, haze="#d6f0f5", haze_from=170):
        """Parts that stand above `haze_from` fade towards the colour `haze`."""
        self.name = name
        self.rng = dice(name)
        self.haze, self.haze_from = haze, haze_from
        self.turf = None  # the ground's tone, once it is painted
        self._ground, self._standing, self._lights, self._taken = [], [], [], []

    def paint(self, *bodies):
        """Adds to the ground, under everything that stands."""
        self._ground += bodies

    def shine(self, *bodies):
        """Adds over everything, untouched by the colour of the daylight."""
        self._lights += bodies

    def reserve(self, *circles):
        """Keeps `scatter` and `row` out of circles (x, y, radius)."""
        self._taken += circles

    def is_free(self, x, y):
        return all(math.hypot(x - cx, y - cy) > radius for cx, cy, radius in self._taken)

    def _draw(self, part, options):
        return part(self.rng, **options) if callable(part) else part

    def put(self, part, *spots, **options):
        """Stands a part at each spot: (x, y) or (x, y, scale). Nearer parts cover farther ones."""
        for x, y, *scale in spots:
            body = at(x, y, self._draw(part, options), *scale)
            if y < self.haze_from:
                body = washed(body, self.haze, min(0.6, (self.haze_from - y) / HAZE_DEPTH))
            self._standing.append((y, body))

    def hang(self, body, before):
        """Adds something overhead, in front of whatever stands behind the line y = `before`."""
        self._standing.append((before, body))

    def lay(self, part, *spots, **options):
        """Paints a part into the ground: whatever lies flat or hangs on a wall."""
        self.paint(*(at(x, y, self._draw(part, options), *scale) for x, y, *scale in spots))

    def frame(self, part, *spots, **options):
        """Puts a part in the shade of the foreground, before everything else."""
        for x, y, *scale in spots:
            body = washed(at(x, y, self._draw(part, options), *scale), DEEP_SHADE, 0.35)
            self._standing.append((BOTTOM + HEIGHT + y, body))

    def row(self, part, points, gap, scale=1, jitter=8, **options):
        """Stands parts along a curve, about `gap` apart."""
        last = (math.inf, math.inf)
        for x, y in smooth(points, steps=60):
            if math.dist(last, (x, y)) >= gap and self.is_free(x, y):
                last = (x, y)
                dx, dy = (self.rng.uniform(-jitter, jitter) for _ in "xy")
                self.put(part, (x + dx, y + dy, scale * self.rng.uniform(0.85, 1.15)), **options)

    def scatter(self, part, count, top=130, bottom=BOTTOM, left=LEFT, right=RIGHT, **options):
        """Paints small parts into the free ground in loose drifts, smaller with distance."""
        for _ in range(count):
            cx, cy = self.rng.uniform(left, right), self.rng.uniform(top, bottom)
            for _ in range(self.rng.randint(1, 4)):
                x, y = cx + self.rng.uniform(-24, 24), cy + self.rng.uniform(-9, 9)
                if y > top and self.is_free(x, y):
                    self.lay(part, (x, y, 0.55 + y / 700), **options)

    def picture(self, light=None, density=2):
        """`light` colours all but what shines. A scene that the map enlarges wants a higher `density`."""
        standing = [body for _, body in sorted(self._standing, key=lambda item: item[0])]
        body = "".join(self._ground + standing)
        if light:
            body = lit_by(body, light)
        body = at(-LEFT, -TOP, body + "".join(self._lights))
        return Picture(self.name + ".png", WIDTH, HEIGHT, body, density=density, paletted=True)
