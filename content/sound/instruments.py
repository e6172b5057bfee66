"""The band. Each instrument plays one note, given its frequency and its written length in seconds."""

import math

from synth import TURN, after, dying, glide, mixed, noise, scaled, shaped, struck, times, tone


def plucked(frequency, ring, brightness, longest):
    """A string plucked near its end: the higher a partial, the sooner it dies."""
    partials = [
        (n * (1 + 0.0001 * n * n), math.sin(n * 0.45) / n ** (2 - brightness), ring / (1 + 0.45 * (n - 1)))
        for n in range(1, 12)
    ]
    return struck(frequency, partials, longest)


def zither(frequency, seconds):
    return plucked(frequency, 0.7, 0.45, seconds + 1.2)


def lute(frequency, seconds):
    return plucked(frequency, 0.28, 0.75, seconds + 0.3)


def bass(frequency, seconds):
    return struck(frequency, [(1, 0.8, 0.7), (2, 0.45, 0.4), (3, 0.2, 0.2), (4, 0.1, 0.12)], seconds + 0.15)


def sung(frequency, seconds, scoop, vibrato):
    """A pitch that slides up into the note and begins to waver once it is there."""
    return [
        frequency * (1 - scoop * math.exp(-t / 0.035) + vibrato * min(1, 2 * t) * math.sin(TURN * 5.4 * t))
        for t in times(seconds)
    ]


def flute(frequency, seconds):
    pitch = sung(frequency, seconds + 0.05, 0.015, 0.006)
    breath = scaled(dying(noise([2 * f for f in pitch], 6), 0.35), 0.13)
    voice = mixed(tone(pitch, (0.7, 0.2, 0.13, 0.03, 0.025)), breath)
    return shaped(dying(voice, 3.5), 0.045, min(0.3, seconds * 0.4))


def fiddle(frequency, seconds):
    pitch = sung(frequency, seconds + 0.04, 0.04, 0.01)
    voice = tone(pitch, (0.45, 0.34, 0.16, 0.2, 0.1, 0.05, 0.05, 0.025, 0.015))
    return shaped(dying(voice, 3), 0.04, min(0.22, seconds * 0.4))


def reeds(frequency, seconds):
    """A mouth organ, for soft held chords."""
    count = len(times(seconds + 0.3))
    pipes = (tone([frequency * apart] * count, (0.4, 0.12, 0.14, 0.04, 0.04)) for apart in (0.9985, 1.0015))
    return shaped(mixed(*pipes), 0.35, 0.6)


def bell(frequency, _seconds=0):
    return struck(frequency, [(1, 0.7, 0.55), (2.76, 0.22, 0.2), (5.4, 0.1, 0.08)], 2)


def drum(frequency, _seconds=0):
    skin = dying(tone([frequency * (1 + 0.9 * math.exp(-t / 0.025)) for t in times(0.6)], (1, 0.2)), 0.13)
    stick = scaled(dying(noise(glide(0.1, 900, 300)), 0.02), 0.6)
    return shaped(mixed(skin, stick), 0.001, 0.1)


def block(frequency, _seconds=0):
    return struck(frequency, [(1, 0.9, 0.025), (2.57, 0.4, 0.012), (4.1, 0.2, 0.006)])


def cymbal(frequency, seconds):
    hiss = noise(glide(seconds + 0.1, 4 * frequency, 3 * frequency), 2)
    return shaped(dying(hiss, seconds / 4), 0.002, 0.05)


def gong(frequency, _seconds=0):
    ratios = (1, 1.012, 1.51, 2.02, 2.43, 2.97, 3.62, 4.27, 5.33, 6.71)
    partials = [(ratio, 0.3 / ratio**0.8, 1.1 / ratio**0.4) for ratio in ratios]
    bloom = shaped(struck(frequency * 3.07, partials, 2), 0.25, 0.5)
    return mixed(struck(frequency, partials, 3.5), after(0.02, scaled(bloom, 0.3)))


INSTRUMENTS = {
    play.__name__: play
    for play in (zither, lute, bass, flute, fiddle, reeds, bell, drum, block, cymbal, gong)
}
