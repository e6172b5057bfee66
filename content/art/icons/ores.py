"""The five ores, commonest first. Their shapes differ too, since the foot bar shows them tiny."""

from pen import circle, ellipse, fill, glow, inked, line, placed, sparkle
from picture import GOLD, INK, JADE, ORANGE, PLUM

from .parts import COPPER, IRON, OUTLINE, STEEL, solid


def copper():
    patina = fill(ellipse(62, 58, 6, 4) + ellipse(36, 44, 4, 3) + ellipse(52, 68, 3, 2), JADE.base)
    lump = "M16 60Q10 42 26 34Q30 16 50 19Q68 14 76 34Q92 44 85 64Q82 80 60 80H34Q18 78 16 60Z"
    creases = line("M26 34q10 -2 16 4M76 34q-10 0 -14 8", COPPER.shade, 2.5)
    pebbles = solid("M8 78q0 -14 15 -14q15 2 14 15q-2 9 -15 9q-13 0 -14 -10Z", COPPER, 4)
    pebbles += solid("M66 82q0 -11 13 -11q13 1 12 11q-1 7 -12 7q-12 0 -13 -7Z", COPPER, 3)
    return solid(lump, COPPER, 8, patina + creases) + pebbles


def iron():
    outline = "M10 66L20 32L48 14L78 24L91 60L76 86H28Z"
    faces = (
        fill("M20 32L48 14L78 24L62 44L34 48Z", IRON.light)
        + fill("M78 24L91 60L76 86L60 72L62 44Z", IRON.shade)
    )
    faces += fill("M28 86L36 70L60 72L76 86Z", IRON.shade, 0.7)
    edges = line("M20 32L34 48L62 44L78 24M34 48L36 70L28 86M62 44L60 72L76 86M36 70L60 72", INK, 1.6, 0.6)
    return fill(outline, IRON.base) + faces + edges + line(outline, INK, OUTLINE) + sparkle(42, 31, 8)


def silver():
    def ingot(x, y):
        outline = "M-22 12L-17 -6L-8 -16H22L27 2L18 12Z"
        faces = fill("M-17 -6L-8 -16H22L13 -6Z", STEEL.light) + fill("M13 -6L22 -16L27 2L18 12Z", STEEL.shade)
        edges = line("M-17 -6H13L22 -16M13 -6L18 12", INK, 1.4, 0.6)
        return placed(fill(outline, STEEL.base) + faces + edges + line(outline, INK, OUTLINE), x, y)

    return ingot(27, 70) + ingot(68, 70) + ingot(48, 45) + sparkle(78, 24, 12)


def jade():
    def crystal(x, y, scale, turn):
        outline = "M-13 0V-50L0 -68L13 -50V0L0 6Z"
        faces = fill("M-13 0V-50L0 -68L-4 -48V4Z", JADE.light) + fill("M13 0V-50L0 -68L6 -48V3Z", JADE.shade)
        return placed(
            fill(outline, JADE.base) + faces + line(outline, INK, OUTLINE / scale), x, y, scale, turn
        )

    bed = solid("M18 90Q20 74 36 76Q50 68 64 76Q80 74 82 90Z", IRON, 4)
    return (
        crystal(38, 80, 0.82, -30)
        + crystal(62, 80, 0.9, 28)
        + crystal(50, 80, 1.08, 0)
        + bed
        + sparkle(24, 20, 8)
    )


def meteor():
    flames = inked("M20 40Q40 20 62 10L56 24Q74 12 94 6Q88 26 78 42L90 38Q80 62 62 80Z", ORANGE.base, OUTLINE)
    flames += fill("M30 40Q48 30 58 31Q70 24 80 20Q76 32 68 46Q68 58 58 70Z", GOLD.light)
    craters = fill(circle(30, 54, 6) + circle(50, 72, 5) + circle(27, 72, 3), PLUM.shade)
    cracks = line("M44 36l3 14l11 5l10 -2M47 50l-6 12", GOLD.light, 2.6)
    return (
        glow(42, 58, 42, 42, PLUM.light, 0.6) + flames + solid(circle(39, 62, 29), PLUM, 7, craters + cracks)
    )


ORES = (copper, iron, silver, jade, meteor)
