"""The arithmetic of sound. A sound is a list of samples between -1 and 1."""

import cmath
import io
import math
import random
import wave
from array import array
from itertools import accumulate, repeat
from operator import add, mul

RATE = 32000
TURN = 2 * math.pi
INAUDIBLE = 6  # time constants after which a dying tone is dropped


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [i / RATE for i in range(samples(seconds))]


def scaled(sound, gain):
    return [gain * sample for sample in sound]


def mix_into(track, sound, start=0):
    end = start + len(sound)
    track.extend(repeat(0.0, end - len(track)))
    track[start:end] = map(add, track[start:end], sound)


def mixed(*sounds):
    track = []
    for sound in sounds:
        mix_into(track, sound)
    return track


def after(seconds, sound):
    return [0.0] * samples(seconds) + sound


def shaped(sound, attack, release):
    """Fades in and out over so many seconds, so that it neither starts nor ends with a click."""
    sound, rise, fall = list(sound), min(samples(attack), len(sound)), min(samples(release), len(sound))
    sound[:rise] = [sample * i / rise for i, sample in enumerate(sound[:rise])]
    for i in range(fall):
        sound[-1 - i] *= (i / fall) ** 2
    return sound


def dying(sound, decay):
    """Falls to about a third every `decay` seconds."""
    return list(map(mul, sound, accumulate(repeat(math.exp(-1 / (decay * RATE))), mul)))


def struck(frequency, partials, longest=3.0):
    """Something plucked or hit. Each partial is (ratio to the frequency, level, decay in seconds)."""
    sound = []
    for ratio, level, decay in partials:
        if frequency * ratio < RATE * 0.45:
            step = cmath.exp(complex(-1 / decay, TURN * frequency * ratio) / RATE)
            turns = accumulate(repeat(step, samples(min(longest, decay * INAUDIBLE))), mul, initial=level)
            mix_into(sound, [z.imag for z in turns])
    return shaped(sound, 0.002, len(sound) / RATE / 4)


def tone(frequencies, harmonics=(1,)):
    """A held tone that follows a frequency given for each sample."""
    size = 4096
    cycle = [
        sum(level * math.sin(TURN * n * i / size) for n, level in enumerate(harmonics, start=1))
        for i in range(size)
    ]
    return [cycle[int(turns * size / RATE) % size] for turns in accumulate(frequencies)]


def glide(seconds, *stops):
    """Frequencies that pass smoothly through the stops."""
    count, legs = samples(seconds), len(stops) - 1
    places = (divmod(i * legs / count, 1) for i in range(count))
    return [stops[int(leg)] * (stops[int(leg) + 1] / stops[int(leg)]) ** part for leg, part in places]


def noise(centres, sharpness=1.0):
    """Hiss in a band about a frequency given for each sample; the same hiss in every build."""
    chance, low, band, sound = random.Random(len(centres)), 0.0, 0.0, []
    for centre in centres:
        step = min(1.0, TURN * centre / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - band / sharpness)
        sound.append(band)
    return scaled(sound, 1 / peak(sound))


def peak(sound):
    return max(max(sound), -min(sound))


def echoes(sound, delays, seconds, level):
    """What a hall adds to the sound: duller repeats at each delay, which die away within `seconds`."""
    soft = [level * (a + b) / 2 for a, b in zip(sound, sound[3:])] + [0.0] * samples(seconds)
    hall = [0.0] * len(soft)
    for delay in delays:
        gap, feedback = samples(delay), 0.001 ** (delay / seconds)
        echo = [0.0] * gap
        for at in range(0, len(soft), gap):
            echo = [a + feedback * b for a, b in zip(soft[at : at + gap], echo)]
            mix_into(hall, echo, at + gap)
    return hall


def wav(channels, loudest):
    """A 16-bit WAV file of one channel or two, whose highest sample is `loudest`."""
    gain = 32767 * loudest / max(map(peak, channels))
    frames = array("h", [0]) * (len(channels) * len(channels[0]))
    for number, channel in enumerate(channels):
        frames[number :: len(channels)] = array("h", (int(gain * sample) for sample in channel))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        writer.writeframes(frames.tobytes())
    return file.getvalue()
