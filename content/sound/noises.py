"""The sound effects, by the numbers that the game plays."""

from instruments import bell, block, cymbal, drum, fiddle, gong, lute, zither
from score import frequency
from synth import after, dying, glide, mixed, noise, scaled, shaped, struck, tone


def whoosh(seconds, *centres, sharpness=2.5):
    return shaped(noise(glide(seconds, *centres), sharpness), seconds * 0.4, seconds * 0.6)


def burst(seconds, *centres):
    return shaped(dying(noise(glide(seconds, *centres)), seconds / 4), 0.002, seconds / 4)


def chirp(seconds, *stops):
    return shaped(tone(glide(seconds, *stops)), 0.004, seconds * 0.8)


def steel(pitch, ring):
    ratios = (1, 1.47, 2.09, 2.56, 3.39, 4.18)
    return struck(pitch, [(ratio, 0.4 / ratio**0.5, ring / ratio**0.5) for ratio in ratios])


def run(instrument, pitches, apart, seconds=0.2):
    notes = (instrument(frequency(pitch), seconds) for pitch in pitches.split())
    return mixed(*(after(i * apart, note) for i, note in enumerate(notes)))


def scattered(sound_of, *moments):
    """`sound_of(i)` at each of the moments."""
    return mixed(*(after(moment, sound_of(i)) for i, moment in enumerate(moments)))


def impact():
    return mixed(drum(95), burst(0.25, 1800, 400), scaled(steel(620, 0.12), 0.3))


def sun_strike():
    return mixed(whoosh(0.22, 700, 4200), after(0.12, scaled(run(bell, "A5 E6", 0.04), 0.5)))


def moon_strike():
    return mixed(whoosh(0.35, 2600, 500, sharpness=5), after(0.1, scaled(run(bell, "E5 B4", 0.09), 0.45)))


def fire_strike():
    sparks = scattered(lambda i: burst(0.02, 3000 + 300 * i, 2500), 0.12, 0.19, 0.23, 0.32, 0.37, 0.48)
    return mixed(whoosh(0.6, 200, 1100, 350, 200, sharpness=1), scaled(sparks, 0.6))


def wind_strike():
    return mixed(whoosh(0.55, 500, 2300, 1300, 700, sharpness=9), scaled(whoosh(0.4, 900, 3400, 1500), 0.4))


def earth_strike():
    rubble = scattered(lambda i: block(330 + i * 170 % 400), 0.18, 0.25, 0.3, 0.39)
    return mixed(drum(62), burst(0.7, 420, 110), scaled(rubble, 0.3))


def water_strike():
    drops = scattered(lambda i: chirp(0.07, 420 + i * 230 % 600, 1500), 0.08, 0.15, 0.24, 0.3, 0.41)
    return mixed(shaped(burst(0.55, 1100, 3200, 1800), 0.04, 0.1), scaled(drops, 0.4))


def guard():
    return mixed(steel(830, 0.16), burst(0.05, 4000, 2500), scaled(drum(150), 0.4))


def victory():
    chord = run(zither, "D4 A4 D5 F#5 A5", 0.015)
    return mixed(
        run(lute, "A4 B4 D5 E5", 0.1),
        after(0.42, mixed(scaled(chord, 0.6), drum(73), scaled(cymbal(1200, 1), 0.3))),
    )


def defeat():
    return mixed(
        scaled(run(fiddle, "E4 D4 C4", 0.28, 0.28), 0.6),
        after(0.84, mixed(scaled(fiddle(220, 0.9), 0.6), gong(110))),
    )


def collapse():
    return mixed(
        scaled(chirp(0.35, 700, 160), 0.4), after(0.3, drum(70)), after(0.48, scaled(drum(82), 0.45))
    )


def slash():
    return mixed(
        whoosh(0.16, 1200, 5000), after(0.09, mixed(scaled(steel(2100, 0.1), 0.45), burst(0.4, 1400, 300)))
    )


def pierce():
    return mixed(
        whoosh(0.14, 4500, 1800, sharpness=6),
        after(0.11, mixed(block(420), scaled(chirp(0.12, 380, 900), 0.5), burst(0.25, 2400, 1200))),
    )


def smash():
    return mixed(scaled(whoosh(0.2, 300, 1300), 0.7), after(0.15, mixed(drum(58), burst(0.6, 1300, 160))))


def volley():
    def arrow(i):
        return mixed(
            scaled(whoosh(0.14, 3800, 1500, sharpness=7), 0.6),
            after(0.12, mixed(block(260 + 35 * i), scaled(drum(105), 0.45))),
        )

    return scattered(arrow, 0, 0.13, 0.23, 0.38)


def radiance():
    return mixed(
        scaled(whoosh(0.9, 600, 4800, sharpness=8), 0.5),
        scaled(run(bell, "A4 E5 A5 B5 E6", 0.07), 0.5),
        scaled(gong(220), 0.5),
    )


def enchantment():
    return mixed(
        run(zither, "D5 E5 F#5 A5 B5 D6 E6 A6", 0.05),
        scaled(whoosh(0.7, 2000, 5000), 0.3),
        after(0.4, scaled(bell(1175), 0.6)),
    )


EFFECTS = {
    0: impact,
    1: sun_strike,  # 1 to 6: an attack by a role of that kind
    2: moon_strike,
    3: fire_strike,
    4: wind_strike,
    5: earth_strike,
    6: water_strike,
    7: guard,
    8: victory,  # 8 to 10: the role table chooses among these for the end of a duel
    9: defeat,
    10: collapse,
    11: slash,  # 11 to 14 also serve fire, water, wind and earth
    12: pierce,
    13: smash,
    14: volley,
    31: radiance,
    32: enchantment,
}
