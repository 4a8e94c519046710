"""The four loops.

A tune is written in bars between "|". A note is its name, then ":" and its length in eighths when that
is not 1; "-" is a rest. A bar of chords holds one chord, or two that share it. An accompaniment is a
bar with one sign for each eighth: a digit plays that note of the chord, "x" the whole chord, "_" holds
and "." rests. In the bass the digits are 0 for the root, 1 the third and 2 the fifth.
"""

import random
import re

import instruments as band
from instruments import pitch_of
from mixer import Track

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
LOWEST_BASS = pitch_of("E2")
LOWEST_CHORD = pitch_of("G3")


def chord_from(lowest, name):
    """The chord's notes, root first, each in the octave above `lowest`."""
    root, shape = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    return [lowest + (pitch_of(root + "0") + step - lowest) % 12 for step in CHORD_SHAPES[shape]]


class Song:
    def __init__(self, tempo, chords, eighths=8, swing=0.0):
        self.chords = [bar.split() for bar in chords.split("|")]
        self.eighth, self.eighths, self.swing = 30 / tempo, eighths, swing
        self.track = Track(len(self.chords) * eighths * self.eighth)
        self.touch = random.Random(tempo)

    def tune(self, instrument, first_bar, notes, level, pan=0.0, transpose=0):
        for bar, text in enumerate(notes.split("|"), first_bar):
            step = 0
            for note in text.split():
                name, _, length = note.partition(":")
                length = int(length or 1)
                if name != "-":
                    sound = instrument(pitch_of(name) + transpose, self._held(step, length))
                    self._play(bar, step, sound, level, pan)
                step += length
            if step != self.eighths:
                raise ValueError(f"Bar '{text.strip()}' has {step} eighths.")

    def bass(self, pattern, level):
        for bar, step, sign, seconds in self._strokes(pattern):
            pitch = chord_from(LOWEST_BASS, self._chord(bar, step))[int(sign)]
            self._play(bar, step, band.BASS(pitch, seconds), level, 0)

    def harmony(self, instrument, pattern, level, pan, bars=None, ring=0.0):
        for bar, step, sign, seconds in self._strokes(pattern, bars):
            chord = sorted(chord_from(LOWEST_CHORD, self._chord(bar, step)))
            pitches = chord if sign == "x" else [(chord + [pitch + 12 for pitch in chord])[int(sign)]]
            for string, pitch in enumerate(pitches):
                self._play(bar, step, instrument(pitch, seconds + ring), level, pan, late=0.008 * string)

    def drum(self, sound, pattern, level, pan=0.0, bars=None):
        """A capital X is an accent."""
        for bar, step, sign, _ in self._strokes(pattern, bars):
            self._play(bar, step, sound, level * (1 if sign == "X" else 0.55), pan)

    def finish(self, room):
        self.track.add_room(room)
        self.track.close_loop()
        self.track.set_loudness(-23)
        return self.track

    def _strokes(self, pattern, bars=None):
        for bar in bars or range(len(self.chords)):
            for stroke in re.finditer(r"[^._]_*", pattern):
                yield bar, stroke.start(), stroke[0][0], self._held(stroke.start(), len(stroke[0]))

    def _chord(self, bar, step):
        names = self.chords[bar]
        return names[step * len(names) // self.eighths]

    def _time(self, step):
        return (step + self.swing * (step % 2)) * self.eighth

    def _held(self, step, length):
        return round(0.9 * (self._time(step + length) - self._time(step)), 3)

    def _play(self, bar, step, sound, level, pan, late=0.0):
        # No two strokes are quite alike, and those off the beat are lighter.
        weight = self.touch.uniform(0.88, 1) * (0.85 if step % 2 else 1)
        start = self._time(bar * self.eighths + step) + late + self.touch.uniform(0, 0.005)
        self.track.add(start, sound, level * weight, pan)


def city():
    """A swinging stroll between appointments, in F."""
    verse = "Fmaj7 | Dm7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | F"
    bridge = "Bbmaj7 | Bbm | Am7 | Dm7 | G7 | G7 | Gm7 | C7"
    song = Song(120, f"{verse} | {bridge} | {verse}", swing=0.3)
    opening = """A4 C5 E5:2 - C5 D5 C5 | F5:3 D5 A4:2 -:2 | Bb4 D5 F5:2 - D5 E5 D5 | G5:3 E5 C5:2 -:2
        | E5 G5 A5:2 G5 E5 C5:2 | D5 F#5 A5:2 F#5 D5 C5:2 | Bb4 D5 F5 D5 E5:2 G5 E5"""
    middle = """D5:3 F5 A5:2 F5:2 | Db5:3 F5 G5:2 F5:2 | E5:3 C5 A4:2 C5:2 | D5:6 -:2
        | B4 D5 F5:2 E5 D5 B4:2 | G4:2 A4 B4 D5:3 - | Bb4:2 D5:2 F5:2 D5:2 | E5 D5 C5 Bb4 G4:2 -:2"""
    song.tune(band.VIBES, 0, opening + "| F5:4 - F4 A4 C5", 0.5, 0.15)
    song.tune(band.CLARINET, 8, middle, 0.36, -0.1)
    song.tune(band.VIBES, 16, opening + "| F5:4 -:2 C5 G4", 0.5, 0.15)
    second_voice = "A4:6 G4:2 | F4:8 | Bb4:6 A4:2 | G4:8 | G4:6 E4:2 | F#4:8 | F4:4 E4:4 | F4:4 -:4"
    song.tune(band.HORN, 16, second_voice, 0.16, -0.3)
    song.harmony(band.KEYS, "x_.x_.x.", 0.11, -0.35)
    song.bass("0_2_0_1_", 0.42)
    song.drum(band.KICK, "X...x...", 0.25)
    song.drum(band.BRUSH, "..X...X.", 0.29, -0.15)
    song.drum(band.SHAKER, "x.Xxx.Xx", 0.18, 0.4)
    return song.finish(room=0.4)


def country():
    """A hay wagon on its way to the county fair, in G."""
    verse = "G | G | C | G | G | Em | Am D7 | G"
    bridge = "C | C | G | Em | A7 | A7 | D | D7"
    song = Song(132, f"{verse} | {bridge} | {verse}", swing=0.12)
    opening = """B4:2 D5 E5 D5:2 B4 G4 | A4 B4 G4:2 D4:2 G4 A4 | C5:2 E5 G5 E5:2 D5 C5 | B4 A4 B4 D5:3 -:2
        | B4:2 D5 E5 G5:2 E5 D5 | E5 D5 B4:2 G4:2 A4 B4 | C5:2 E5 C5 A4:2 F#4 A4"""
    middle = """E5:3 G5 E5:2 C5:2 | G5:4 A5:2 G5:2 | D5:3 G5 D5:2 B4:2 | E5:6 -:2
        | C#5:2 E5:2 A5:3 G5 | E5:2 C#5 B4 A4:2 C#5:2 | D5:2 F#5 E5 D5:2 A4:2 | C5:2 B4 A4 F#4:2 -:2"""
    song.tune(band.BANJO, 0, opening + "| G4:4 - G4 B4 D5", 0.7, 0.15)
    song.tune(band.FLUTE, 8, middle, 0.3, -0.1)
    song.tune(band.BANJO, 16, opening + "| G4:4 - D4 G4 A4", 0.6, 0.15)
    song.tune(band.FLUTE, 16, opening + "| G4:4 -:4", 0.13, -0.2, transpose=12)
    song.harmony(band.BANJO, "02312313", 0.2, 0.4, bars=range(8, 16), ring=0.15)
    song.harmony(band.GUITAR, "..x...xx", 0.15, -0.4)
    song.bass("0__.2__.", 0.46)
    song.drum(band.KICK, "X...X...", 0.22)
    song.drum(band.BRUSH, "..X...X.", 0.25, -0.15)
    song.drum(band.CLOP, "..Xx..X.", 0.09, 0.5, bars=range(8, 24))
    return song.finish(room=0.3)


def idle_1():
    """Morning at the campaign office, in C."""
    song = Song(88, "C | Em | F | G | Am | F | Dm7 G | C | F | G | Em | Am | F | C | Dm7 | G7", swing=0.1)
    opening = """E5:2 G5 E5 D5 C5:3 | B4:2 E5:2 G5:3 - | A5:2 G5 F5 C5:2 F5 E5 | D5:5 - C5 D5
        | E5:2 A5 E5 D5 C5:3 | A4:2 C5:2 F5:3 E5 | D5:2 F5 D5 B4:2 D5:2 | C5:6 -:2"""
    answer = """A4:3 C5 F5:2 E5:2 | D5:3 B4 G4:2 A4 B4 | G5:3 E5 B4:2 D5:2 | C5:6 -:2
        | A4:2 C5 F5 A5:3 G5 | G5:2 E5:2 C5:2 E5:2 | F5:3 E5 D5:2 A4:2 | B4:2 D5:3 -:3"""
    song.tune(band.MARIMBA, 0, opening, 0.5, 0.15)
    song.tune(band.KEYS, 0, opening, 0.16, 0.15)
    song.tune(band.FLUTE, 8, answer, 0.25, 0.1)
    song.tune(band.BELL, 11, "-:4 A5 C6 E6:2", 0.12, 0.5)
    song.harmony(band.GUITAR, "01231212", 0.17, -0.35, ring=0.4)
    song.harmony(band.REEDS, "x_______", 0.035, 0.35, bars=range(8, 16))
    song.bass("0__00_2_", 0.32)
    song.drum(band.SHAKER, "x.Xxx.Xx", 0.11, 0.4)
    song.drum(band.CLOP, "......X.", 0.05, -0.4)
    return song.finish(room=0.5)


def idle_2():
    """An evening waltz from the bandstand, in D."""
    verse = "D | F#m | G | D | Em | A7 | D | A7 | D | D7 | G | Gm | D | A7 | D | D"
    bridge = "Bm | F#m | G | D | Em | Bm | E7 | A | G | A | F#m | Bm | Em | G | A | A7"
    song = Song(112, f"{verse} | {bridge}", eighths=6)
    opening = """F#4:2 A4:2 D5:2 | C#5:4 A4:2 | B4:3 A4 G4:2 | A4:5 - | G4:2 B4:2 E5:2 | C#5:3 B4 A4:2
        | F#4:2 G4 A4 D5:2 | E4:5 - | F#4:2 A4:2 D5:2 | F#5:4 E5 D5 | D5:3 B4 G4:2 | Bb4:5 -
        | A4:2 D5:2 F#5:2 | E5:3 D5 C#5:2 | D5:6 | -:6"""
    answer = """F#5:3 E5 D5:2 | C#5:4 A4:2 | B4:2 D5:2 G5:2 | F#5:6 | G5:3 F#5 E5:2 | D5:4 B4:2
        | G#4:2 B4:2 D5:2 | C#5:6 | B4:2 D5 G5 B5:2 | A5:4 E5:2 | F#5:3 E5 C#5:2 | D5:6
        | G5:2 E5:2 B4:2 | D5:3 B4 G4:2 | A4:2 C#5:2 E5:2 | G4:4 E4:2"""
    song.tune(band.CLARINET, 0, opening, 0.27, 0.1)
    song.tune(band.VIBES, 15, "-:2 A4:2 D5 E5 |" + answer, 0.36, 0.2)
    song.harmony(band.KEYS, "..x.x.", 0.1, -0.35, ring=0.08)
    song.harmony(band.REEDS, "x_____", 0.04, 0.35, bars=range(16, 32))
    song.bass("0___..", 0.38)
    song.drum(band.BRUSH, "..X.x.", 0.11, -0.15)
    return song.finish(room=0.5)


LOOPS = [city, country, idle_1, idle_2]
