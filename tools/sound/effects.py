"""The effects. Those heard most often are the shortest and softest, and all are tuned to C major."""

import instruments as band
from instruments import pitch_of, rustle, sweep
from mixer import Track


def run(track, instrument, start, gap, notes, held, level=1.0):
    for i, name in enumerate(notes.split()):
        track.add(start + i * gap, instrument(pitch_of(name), held), level, pan=0.2 if i % 2 else -0.2)


def finished(track, peak, room=0.25):
    track.add_room(room)
    track.fade_out()
    track.set_peak(peak)
    return track


def click():
    track = Track(0.08)
    track.add(0, band.BLOCK(pitch_of("G5"), 0.04))
    track.add(0, sweep(420, 260, 0.05, 0.02), 0.6)
    return finished(track, -15, room=0)


def menu_open():
    track = Track(0.32)
    track.add(0, sweep(300, 620, 0.09, 0.06), 0.7)
    run(track, band.MARIMBA, 0.06, 0, "G5", 0.05, 0.5)
    return finished(track, -15)


def screen_slide():
    track = Track(0.28)
    track.add(0, rustle(500, 1800, 0.26, 0.1))
    return finished(track, -18)


def toaster():
    track = Track(0.6)
    run(track, band.VIBES, 0, 0.11, "E5 A5", 0.15)
    return finished(track, -14)


def purchase_upgrade():
    track = Track(0.75)
    run(track, band.MARIMBA, 0, 0.06, "C5 E5 G5", 0.1)
    run(track, band.BELL, 0.18, 0.02, "C6 G6", 0.25, 0.6)
    return finished(track, -10)


def buy_lobbyist():
    """A rubber stamp on the paperwork."""
    track = Track(0.28)
    track.add(0, sweep(240, 110, 0.08, 0.035))
    track.add(0, band.BRUSH, 0.25)
    run(track, band.MARIMBA, 0.02, 0.05, "G4 D5", 0.02, 0.6)
    return finished(track, -12)


def open_curtain():
    track = Track(1.0)
    track.add(0, rustle(600, 2400, 0.55, 0.25), 0.8)
    run(track, band.GUITAR, 0.12, 0.05, "C4 E4 G4 A4 C5 E5 G5 C6", 0.3, 0.35)
    return finished(track, -12, room=0.4)


def gain_money():
    """The drawer of a till, then coins."""
    track = Track(0.9)
    track.add(0, band.BRUSH, 0.6)
    track.add(0, band.CLOP, 0.5)
    run(track, band.BELL, 0.08, 0.01, "C6 E6", 0.4, 0.6)
    run(track, band.BELL, 0.2, 0.055, "G6 E6 A6 G6 C7", 0.03, 0.3)
    return finished(track, -11)


def money_fly():
    track = Track(0.2)
    track.add(0, rustle(1500, 3400, 0.12, 0.02), 0.7)
    run(track, band.MARIMBA, 0.015, 0, "C6", 0.01, 0.4)
    return finished(track, -18)


def elected():
    """The town band's fanfare."""
    track = Track(2.2)
    run(track, band.HORN, 0, 0.12, "G4 C5 E5", 0.08, 0.7)
    run(track, band.HORN, 0.36, 0.004, "B4 D5 G5", 0.2, 0.4)
    run(track, band.HORN, 0.66, 0.004, "A4 C5 F5", 0.08, 0.35)
    run(track, band.HORN, 0.82, 0.004, "C4 G4 C5 E5 G5", 0.75, 0.33)
    run(track, band.BASS, 0.82, 0, "C3", 0.8, 0.6)
    run(track, band.BELL, 0.82, 0.09, "C6 E6 G6 C7", 0.5, 0.25)
    for tap in range(13):
        track.add(0.06 * tap, band.BRUSH, 0.1 + 0.02 * tap)
    track.add(0.82, band.KICK, 0.7)
    track.add(0.82, rustle(5000, 4000, 1.1, 0.01), 0.3)
    return finished(track, -8, room=0.5)


EFFECTS = [
    click,
    menu_open,
    screen_slide,
    toaster,
    purchase_upgrade,
    buy_lobbyist,
    open_curtain,
    gain_money,
    money_fly,
    elected,
]
