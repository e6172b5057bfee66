"""Turns the art modules' pictures into PNG files and frame lists."""

import dataclasses
import importlib
import math
import pkgutil
import plistlib
import re
import struct
import subprocess
import sys
from dataclasses import dataclass

import palette
from tsv import ContentError

PADDING = 2  # pixels around each frame, so that scaling never picks up a neighbour
LONGEST_NAME = 29
POINTS_PER_METRE = 72 / 0.0254
PNG_HEADER_SIZE = 33  # the signature and the IHDR chunk
ID_OR_REFERENCE = re.compile(r"""(\sid=["']|url\(["']?#|href=["']#)""")


@dataclass(frozen=True)
class Image:
    """One picture file of the pack. `frames` holds a sheet's places in pixels, by name."""

    name: str
    svg: str
    density: float
    paletted: bool = False
    frames: dict | None = None

    def frame_list(self):
        return plistlib.dumps({"frames": self.frames})


def art_modules(folder):
    return [module.name for module in pkgutil.iter_modules([str(folder)])]


def pictures_of(folder, module_name):
    """What one module of the art folder draws; nothing for a module that only helps the others."""
    if str(folder) not in sys.path:
        sys.path.insert(0, str(folder))
    draw = getattr(importlib.import_module(module_name), "pictures", None)
    return list(draw()) if callable(draw) else []


def images(pictures):
    """The files that hold these pictures: one for each sheet, and one for each picture outside any."""
    sheets, seen = {}, set()
    for picture in pictures:
        if (picture.sheet, picture.name) in seen:
            raise ContentError(f"art: {picture.name} is drawn twice")
        if not picture.name.endswith(".png") or len(picture.name) > LONGEST_NAME:
            raise ContentError(f"art: {picture.name} must end in .png within {LONGEST_NAME} characters")
        seen.add((picture.sheet, picture.name))
        sheets.setdefault(picture.sheet, []).append(picture)
    singles = [Image(p.name, p.svg(), p.density, p.paletted) for p in sheets.pop(None, [])]
    return singles + [_sheet(name, frames) for name, frames in sheets.items()]


def nested(picture, number, x, y):
    """The picture as an element of a larger drawing, clipped to its size and with ids of its own."""
    size = f'width="{picture.width}" height="{picture.height}"'
    body = ID_OR_REFERENCE.sub(rf"\g<1>f{number}-", picture.body)
    return f'<svg x="{x}" y="{y}" {size} viewBox="0 0 {picture.width} {picture.height}">{body}</svg>'


def shelves(sizes, width):
    """Lays boxes out in rows no wider than `width`. Gives their corners, and the size of the whole."""
    corners, x, y, right, bottom = [], 0, 0, 0, 0
    for box_width, box_height in sizes:
        if x and x + box_width > width:
            x, y = 0, bottom
        corners.append((x, y))
        x += box_width
        right, bottom = max(right, x), max(bottom, y + box_height)
    return corners, (right, bottom)


def _sheet(name, pictures):
    density = pictures[0].density
    if any(picture.density != density for picture in pictures):
        raise ContentError(f"art: the frames of sheet {name} differ in density")
    pictures = sorted(pictures, key=lambda picture: (-picture.height, picture.name))
    gap = math.ceil(PADDING / density)
    sizes = [(picture.width + gap, picture.height + gap) for picture in pictures]
    corners, (width, height) = shelves(sizes, 1.1 * math.sqrt(sum(w * h for w, h in sizes)))
    frames, body = {}, []
    for number, (picture, (x, y)) in enumerate(zip(pictures, corners)):
        place = {"x": x + gap, "y": y + gap, "width": picture.width, "height": picture.height}
        frames[picture.name] = {key: round(points * density) for key, points in place.items()}
        body.append(nested(picture, number, x + gap, y + gap))
    whole = dataclasses.replace(pictures[0], width=width + gap, height=height + gap, body="".join(body))
    return Image(f"{name}.png", whole.svg(), density, whole.paletted, frames)


def png(image):
    """Renders the image. A pHYs chunk holds its density, from which the game learns its size in points."""
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=image.svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"art: {image.name}: {result.stderr.decode().strip()}")
    data = palette.reduced(result.stdout) if image.paletted else result.stdout
    per_metre = round(POINTS_PER_METRE * image.density)
    density = palette.chunk(b"pHYs", struct.pack(">IIB", per_metre, per_metre, 1))
    return data[:PNG_HEADER_SIZE] + density + data[PNG_HEADER_SIZE:]
