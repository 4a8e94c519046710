"""The band. An instrument turns a pitch and a length in seconds into a list of samples."""

import math
import random
from functools import cache

RATE = 44100
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(name):
    """The MIDI number of a name such as C4, F#5 or Bb3."""
    return 12 * (int(name[-1]) + 1) + STEPS[name[0]] + name.count("#") - name.count("b")


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def times(seconds):
    return [i / RATE for i in range(int(seconds * RATE))]


def eased(samples, attack, release):
    """Starts and ends in silence, so that no note clicks."""
    rise, fall, last = attack * RATE, release * RATE, len(samples) - 1
    return [x * min(1, i / rise) * min(1, (last - i) / fall) ** 2 for i, x in enumerate(samples)]


def struck(partials, attack=0.003, release=0.12):
    """Something plucked or hit. A partial is (frequency ratio, level, seconds to die away)."""

    @cache
    def play(pitch, seconds):
        clock = times(seconds + release)
        samples = [0.0] * len(clock)
        for ratio, level, decay in partials:
            speed = math.tau * hertz(pitch) * ratio
            if speed < math.tau * 12000:
                samples = [x + level * math.exp(-t / decay) * math.sin(speed * t) for x, t in zip(samples, clock)]
        return eased(samples, attack, release)

    return play


def blown(harmonics, attack, release, vibrato=0.0):
    """Something that holds its note. The upper harmonics arrive late and the vibrato later still."""

    @cache
    def play(pitch, seconds):
        speed = math.tau * hertz(pitch)
        samples, phase = [], 0.0
        for t in times(seconds + release):
            phase += speed / RATE * (1 + vibrato * min(1, t / 0.5) * math.sin(math.tau * 5.2 * t))
            brightness = 1 - 0.6 * math.exp(-t / attack)
            tone = sum(level * brightness**n * math.sin((n + 1) * phase) for n, level in enumerate(harmonics))
            samples.append(tone * (0.75 + 0.25 * math.exp(-t / 0.4)))
        return eased(samples, attack, release)

    return play


BASS = struck([(1, 1, 0.7), (2, 0.5, 0.35), (3, 0.22, 0.2), (4, 0.08, 0.1)], attack=0.008, release=0.06)
GUITAR = struck([(1, 0.8, 0.7), (2, 0.4, 0.4), (3, 0.22, 0.25), (4, 0.1, 0.15), (5, 0.06, 0.1), (7, 0.03, 0.05)])
BANJO = struck([(n, 0.6 / n**0.9, 0.3 / n**0.6) for n in range(1, 10)], attack=0.002)
KEYS = struck([(1, 0.6, 1.2), (1.002, 0.3, 1), (2, 0.25, 0.5), (3, 0.08, 0.25), (4, 0.04, 0.12)], attack=0.005)
VIBES = struck([(1, 0.8, 1.1), (1.004, 0.15, 1.1), (4, 0.16, 0.2), (10, 0.02, 0.04)], release=0.25)
MARIMBA = struck([(1, 1, 0.25), (4, 0.2, 0.05), (9.2, 0.04, 0.015)], attack=0.002, release=0.2)
BELL = struck([(1, 0.9, 0.3), (2, 0.2, 0.15), (2.76, 0.12, 0.07), (5.4, 0.04, 0.03)], attack=0.002, release=0.25)
BLOCK = struck([(1, 1, 0.014), (2.4, 0.35, 0.007)], attack=0.001, release=0.02)
FLUTE = blown([0.85, 0.2, 0.07, 0.02], attack=0.04, release=0.09, vibrato=0.004)
CLARINET = blown([0.8, 0.05, 0.3, 0.04, 0.1, 0.01, 0.03], attack=0.035, release=0.08, vibrato=0.002)
HORN = blown([0.6, 0.4, 0.24, 0.13, 0.06, 0.03], attack=0.03, release=0.09, vibrato=0.003)
REEDS = blown([0.6, 0.25, 0.12, 0.05], attack=0.25, release=0.3, vibrato=0.0015)


def sweep(start, end, seconds, decay):
    """A tone that slides from one frequency to another as it dies away."""
    samples, phase = [], 0.0
    for t in times(seconds):
        phase += math.tau * start * (end / start) ** (t / seconds) / RATE
        samples.append(math.sin(phase) * math.exp(-t / decay))
    return eased(samples, 0.003, seconds / 3)


def rustle(start, end, seconds, attack):
    """Noise in a band whose centre slides from one frequency to another."""
    noise = random.Random(start)
    samples, low, band, smooth = [], 0.0, 0.0, 0.0
    for t in times(seconds):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.7 * band)
        smooth += min(1, tuning) * (band - smooth)
        samples.append(smooth)
    peak = max(map(abs, samples))
    return eased([x / peak for x in samples], attack, seconds - attack)


KICK = sweep(115, 45, 0.16, 0.06)
BRUSH = rustle(2600, 1700, 0.15, 0.003)
SHAKER = rustle(5500, 6200, 0.07, 0.012)
CLOP = BLOCK(pitch_of("G5"), 0.05)
