"""Plays a .score file. Each line of one is a comment (#), or one of:

    tempo 84                          beats a minute; a bar has four
    tune = D5:1.5 E5:.5 A4:2 | -:4    a named phrase; further lines of the same name add to it
    flute 0.5 -0.2 : rest*8 tune      an instrument, its level, its place from -1 (left) to 1, its phrases

A note is a pitch, or several joined by +, or - for silence. Its length in beats holds for the notes that
follow, and a ' after the pitch plays it softly. The phrase `rest` is one silent bar.
"""

import re
from functools import cache

from instruments import INSTRUMENTS
from synth import echoes, mix_into, mixed, samples, scaled
from tsv import ContentError

BEATS_IN_BAR = 4
SOFTLY = 0.55
SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
HALL_DELAYS = (0.0371, 0.0533, 0.0719)
HALL_LAGS = (0, 0.017)  # the echo reaches the right ear later, which makes it wide
HALL_SECONDS = 1.5
HALL_LEVEL = 0.04


def frequency(pitch):
    if not (match := re.fullmatch(r"([A-G])(#?)(\d)", pitch)):
        raise ValueError(f'"{pitch}" is not a pitch')
    letter, sharp, octave = match.groups()
    return 440 * 2 ** ((SEMITONES_FROM_A[letter] + len(sharp)) / 12 + int(octave) - 4)


def phrase(text):
    """The notes, each as (frequencies, beats, stress)."""
    notes, beats = [], 1
    for bar in text.split("|"):
        first = len(notes)
        for word in bar.split():
            pitches, _, length = word.partition(":")
            beats = float(length or beats)
            chord = [] if pitches == "-" else [frequency(pitch) for pitch in pitches.rstrip("'").split("+")]
            notes.append((chord, beats, SOFTLY if pitches.endswith("'") else 1))
        if sum(length for _, length, _ in notes[first:]) != BEATS_IN_BAR:
            raise ValueError(f'the bar "{bar.strip()}" does not have {BEATS_IN_BAR} beats')
    return notes


def read(path):
    """The tempo, and the voices, each as (instrument, level, place, notes)."""
    tempo, phrases, voices = 60, {"rest": phrase("-:4")}, []
    for row, line in enumerate(path.read_text().splitlines(), start=1):
        try:
            match line.split():
                case [] | ["#", *_]:
                    pass
                case ["tempo", beats]:
                    tempo = float(beats)
                case [name, "=", *bars]:
                    phrases.setdefault(name, []).extend(phrase(" ".join(bars)))
                case [instrument, level, place, ":", *names]:
                    repeats = (name.partition("*") for name in names)
                    notes = [note for name, _, count in repeats for note in phrases[name] * int(count or 1)]
                    voices.append((INSTRUMENTS[instrument], float(level), float(place), notes))
                    if length(notes) != length(voices[0][-1]):
                        raise ValueError("this voice is not as long as the first")
                case _:
                    raise ValueError("this is neither a tempo, a phrase nor a voice")
        except (ValueError, KeyError) as error:
            problem = f"there is no phrase or instrument {error}" if isinstance(error, KeyError) else error
            raise ContentError(f"sound/{path.name}, row {row}: {problem}") from None
    return tempo, voices


def length(notes):
    return sum(beats for _, beats, _ in notes)


def perform(voice, beat, channels):
    """Adds one voice to the two channels. Each different note is synthesised once."""
    instrument, level, place, notes = voice

    @cache
    def note(pitch, beats, stress):
        sound = instrument(pitch, beats * beat)
        return [scaled(sound, level * stress * side) for side in (1 - place, 1 + place)]

    now = 0
    for chord, beats, stress in notes:
        for pitch in chord:
            for channel, sound in zip(channels, note(pitch, beats, stress)):
                mix_into(channel, sound, samples(now * beat))
        now += beats


def play(path):
    """The left and right channels. What rings on past the end is heard at the start, so that it loops."""
    tempo, voices = read(path)
    end = samples(length(voices[0][-1]) * 60 / tempo)
    channels = [0.0] * end, [0.0] * end
    for voice in voices:
        perform(voice, 60 / tempo, channels)
    hall = echoes(mixed(*channels), HALL_DELAYS, HALL_SECONDS, HALL_LEVEL)
    for channel, lag in zip(channels, HALL_LAGS):
        mix_into(channel, hall, samples(lag))
        mix_into(channel, channel[end:])
        del channel[end:]
    return channels
