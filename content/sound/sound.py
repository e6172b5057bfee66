"""What the packer asks of this folder: the names of the sound files, and each of them as WAV."""

from pathlib import Path

import score
from noises import EFFECTS
from synth import wav

TUNES = ("vale", "battle", "march")  # by track number
TUNE_PEAK = 0.7  # leaves room for the effects that play over it
EFFECT_PEAK = 0.6


def names():
    tunes = [f"mu{track:02d}.mp3" for track in range(len(TUNES))]
    return tunes + [f"ef{number:02d}.mp3" for number in EFFECTS]


def wave(name):
    number = int(name[2:4])
    if name.startswith("mu"):
        return wav(score.play(Path(__file__).with_name(f"{TUNES[number]}.score")), TUNE_PEAK)
    return wav([EFFECTS[number]()], EFFECT_PEAK)
