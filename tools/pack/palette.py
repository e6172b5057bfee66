"""Rewrites a PNG file with 256 colours. Flat vector art looks the same so, at a third of the size."""

import ctypes
import heapq
import math
import struct
import zlib
from collections import Counter, defaultdict
from itertools import repeat
from operator import mul

COLOURS = 256
FLAT_AREA = 40  # a colour of fewer pixels is only the smoothing of an edge, and is lumped with its neighbours
LUMP = 0xF8F8F8F8


class _PngImage(ctypes.Structure):
    """png_image of libpng, which comes with the renderer. Python is far too slow to undo PNG's filters."""

    VERSION, RGBA = 1, 3
    _fields_ = [
        ("opaque", ctypes.c_void_p),
        *((name, ctypes.c_uint32) for name in "version width height format flags entries warning".split()),
        ("message", ctypes.c_char * 64),
    ]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def reduced(png):
    width, height, pixels = _decode(png)
    lumps = defaultdict(list)
    counts = Counter(pixels)
    for pixel, count in counts.items():
        lumps[(pixel, "flat") if count >= FLAT_AREA else pixel & LUMP].append(pixel)
    samples = [(_colour(max(lump, key=counts.get)), sum(map(counts.get, lump))) for lump in lumps.values()]
    palette = _choose(samples)

    index_of = {}
    for lump, (colour, _) in zip(lumps.values(), samples):
        distances = list(map(math.dist, repeat(colour), palette))
        index_of.update(zip(lump, repeat(distances.index(min(distances)))))
    return _encode(width, height, palette, bytes(map(index_of.__getitem__, pixels)))


def _decode(png):
    library, image = ctypes.CDLL("libpng16.so.16"), _PngImage(version=_PngImage.VERSION)
    if library.png_image_begin_read_from_memory(ctypes.byref(image), png, ctypes.c_size_t(len(png))):
        image.format = _PngImage.RGBA
        pixels = ctypes.create_string_buffer(4 * image.width * image.height)
        if library.png_image_finish_read(ctypes.byref(image), None, pixels, 0, None):
            return image.width, image.height, memoryview(pixels.raw).cast("I")
    raise OSError(f"libpng: {image.message.decode()}")


def _colour(pixel):
    """Multiplied by its opacity, so that what can hardly be seen hardly counts."""
    red, green, blue, alpha = struct.pack("I", pixel)
    return red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha


def _choose(samples):
    """Halves the most varied group of colours again and again, and takes each group's mean."""
    # Large areas count for less than their size, or the sky would leave no colours for the details.
    weighted = [(*colour, count**0.75) for colour, count in samples]
    # Clear and solid must stay exactly so, and therefore begin apart from the rest.
    by_opacity = defaultdict(list)
    for sample in weighted:
        by_opacity[sample[3] == 0, sample[3] == 255].append(sample)
    groups = sorted(map(_group, by_opacity.values()))
    while len(groups) < COLOURS and groups[0][0] < -1:
        _, axis, mean, members = heapq.heappop(groups)
        heapq.heappush(groups, _group([member for member in members if member[axis] <= mean[axis]]))
        heapq.heappush(groups, _group([member for member in members if member[axis] > mean[axis]]))
    return [mean for _, _, mean, _ in groups]


def _group(members):
    """An entry for the heap: (minus the spread, the channel that spreads most, the mean, the members)."""
    *channels, weights = zip(*members)
    total = sum(weights)
    mean = [sum(map(mul, channel, weights)) / total for channel in channels]
    spreads = [sum(map(mul, map(mul, c, c), weights)) - total * m * m for c, m in zip(channels, mean)]
    return -sum(spreads), spreads.index(max(spreads)), mean, members


def _encode(width, height, palette, indices):
    colours = bytes(round(255 * value / (alpha or 1)) for *values, alpha in palette for value in values)
    alphas = bytes(round(colour[3]) for colour in palette)
    rows = b"".join(b"\0" + indices[at : at + width] for at in range(0, len(indices), width))
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
        + chunk(b"PLTE", colours)
        + (chunk(b"tRNS", alphas) if min(alphas) < 255 else b"")
        + chunk(b"IDAT", zlib.compress(rows, 7))
        + chunk(b"IEND", b"")
    )
