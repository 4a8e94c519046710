"""Lays sounds on a stereo track, adds a small room and writes Ogg Vorbis."""

import math
import subprocess
import sys
from array import array
from operator import add

from instruments import RATE, eased

# Seconds kept after the last beat for notes and echoes to die away.
TAIL = 3


def comb(samples, delay, feedback):
    """Repeats the samples, a little duller at each turn."""
    result = [0.0] * (delay + 1) + samples
    for start in range(delay + 1, len(result), delay):
        block = slice(start, start + delay)
        echoes = map(add, result[start - delay : start], result[start - delay - 1 : start - 1])
        result[block] = [x + feedback / 2 * echo for x, echo in zip(result[block], echoes)]
    return result[1 : len(samples) + 1]


def with_room(samples, delays, amount):
    echoes = zip(*(comb(samples, delay, 0.7) for delay in delays))
    return [x + amount / len(delays) * sum(echo) for x, echo in zip(samples, echoes)]


class Track:
    def __init__(self, seconds):
        self.length = round(seconds * RATE)
        self.channels = [[0.0] * (self.length + TAIL * RATE) for _ in range(2)]

    def add(self, seconds, samples, level=1.0, pan=0.0):
        span = slice(round(seconds * RATE), round(seconds * RATE) + len(samples))
        angle = (pan + 1) * math.pi / 4
        for channel, gain in zip(self.channels, (level * math.cos(angle), level * math.sin(angle))):
            channel[span] = [x + gain * sample for x, sample in zip(channel[span], samples)]

    def add_room(self, amount):
        delays = ((1213, 1493, 1741, 2083, 2381), (1277, 1433, 1811, 2017, 2459))
        self.channels = [with_room(channel, side, amount) for channel, side in zip(self.channels, delays)]

    def close_loop(self):
        """What still rings at the end goes under the beginning, so that the seam cannot be heard."""
        for channel in self.channels:
            tail = channel[self.length :]
            del channel[self.length :]
            channel[: len(tail)] = map(add, channel, tail)

    def fade_out(self):
        self.channels = [eased(channel[: self.length], 0.0005, self.length / RATE / 4) for channel in self.channels]

    def set_peak(self, decibels):
        self._scale(decibels, max(max(map(abs, channel)) for channel in self.channels))

    def set_loudness(self, decibels):
        power = sum(x * x for channel in self.channels for x in channel) / (2 * self.length)
        self._scale(decibels, math.sqrt(power))

    def _scale(self, decibels, current):
        gain = 10 ** (decibels / 20) / current
        self.channels = [[x * gain for x in channel] for channel in self.channels]

    def write(self, path):
        pcm = array("h", (round(x * 32767) for frame in zip(*self.channels) for x in frame))
        raw = ["--raw", f"--raw-rate={RATE}", f"--raw-endianness={int(sys.byteorder == 'big')}"]
        # A fixed serial number keeps the file the same from run to run.
        command = ["oggenc", "--quiet", *raw, "--quality=4", "--serial=1", "-o", str(path), "-"]
        subprocess.run(command, input=pcm.tobytes(), check=True)
