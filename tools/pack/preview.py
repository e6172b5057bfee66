#!/usr/bin/env python3
"""Renders pictures side by side into one PNG file, to look at while drawing them.

    tools/pack/preview.py out.png 'btn*' popback.png      by name
    tools/pack/preview.py out.png tools --scale 2         a whole sheet
    tools/pack/preview.py out.png --module interface      all that one module draws
"""

import argparse
import sys
from fnmatch import fnmatch
from pathlib import Path

import render
from tsv import ContentError

ART = Path(__file__).resolve().parents[2] / "content/art"
MARGIN = 8
CAPTION_HEIGHT = 14
LETTER_WIDTH = 5


def contact_sheet(pictures, width, scale, ground):
    sizes = [
        (max(p.width, LETTER_WIDTH * len(p.name)) + MARGIN, p.height + CAPTION_HEIGHT + MARGIN)
        for p in pictures
    ]
    corners, (width, height) = render.shelves(sizes, width / scale)
    width, height = width + MARGIN, height + MARGIN
    body = [f'<rect width="{width}" height="{height}" fill="{ground}"/>']
    for number, (picture, (x, y)) in enumerate(zip(pictures, corners)):
        body.append(f'<text x="{x + MARGIN}" y="{y + CAPTION_HEIGHT + 4}">{picture.name}</text>')
        body.append(render.nested(picture, number, x + MARGIN, y + MARGIN + CAPTION_HEIGHT))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width * scale}" height="{height * scale}" viewBox="0 0 {width} {height}" '
        f'font-family="Roboto Condensed" font-size="11">{"".join(body)}</svg>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("target", type=Path, help="the PNG file to write")
    parser.add_argument(
        "patterns", nargs="*", default=["*"], help="names of pictures or sheets, with * and ?"
    )
    parser.add_argument("--module", action="append", help="look only in this module of content/art")
    parser.add_argument("--scale", type=float, default=1, help="pixels to a point")
    parser.add_argument("--width", type=int, default=1600, help="pixels to a row")
    parser.add_argument("--ground", default="#93a69b", help="the colour behind the pictures")
    options = parser.parse_intermixed_args()
    pictures = [
        picture
        for module in options.module or render.art_modules(ART)
        for picture in render.pictures_of(ART, module)
        if any(fnmatch(name, p) for name in (picture.name, picture.sheet or "") for p in options.patterns)
    ]
    if not pictures:
        sys.exit("preview: no picture has such a name")
    svg = contact_sheet(pictures, options.width, options.scale, options.ground)
    try:
        options.target.write_bytes(render.png(render.Image("the preview", svg, 1)))
    except (ContentError, OSError) as error:
        sys.exit(f"preview: {error}")


if __name__ == "__main__":
    main()
