#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments and checks that each relaunch loads the last save it acknowledged.

Half of the folders are played by the real game on the offscreen platform, in real time, and half by the bot, in
simulated time. Each launch logs "Loaded from cloud. N" when it has read save N and "Saved to cloud. N" when save N is
written; a launch must load at least the last save that the one before it acknowledged, and log no error.
With --full-disk, which needs the right to mount, the bot plays a campaign on a small disk, which then fills as the game
claims an order of the checkout, as the bot buys, at the quit and at a start: each time the game must stop for an
alert, keep the save it had and leave every file of its folder and every row of its databases as they were, and the
next start with room must read them all with no alert, and pay an order that the full disk kept the checkout from reading.
A failure prints the seed that repeats it.
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import uuid
from contextlib import closing
from pathlib import Path

LOADED = re.compile(r"^info: Loaded from cloud\. (\d+)$", re.M)
SAVED = re.compile(r"^info: Saved to cloud\. (\d+)$", re.M)
READY = re.compile(r"^info: Ready to play$", re.M)
ERROR = re.compile(r"^(error|exception|assert): .*$", re.M)
ALERT = re.compile(r"^info: Stopped for the alert (\w+)$", re.M)
# A write that the storage refused.
REFUSED = re.compile(r"^warning: PlayFabError Code:\d+ Name:(Storage\w+)", re.M)
# As the game pays an order of the checkout.
PROVISION = re.compile(r"^info: ProvisionRewards .*$", re.M)


class Launch:
    """One run of a program on a data folder, with its log."""

    def __init__(self, command, log):
        self.log = log
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        with open(log, "wb") as out:
            self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=out, env=env)

    def text(self):
        return Path(self.log).read_text(errors="replace")

    def wait_for(self, pattern, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and self.process.poll() is None:
            if pattern.search(self.text()):
                return True
            time.sleep(0.1)
        return bool(pattern.search(self.text()))

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def command_for(kind, binaries, folder, seed, days=30):
    if kind == "game":
        return [str(binaries / "landslide"), "--data-dir", str(folder), "--verbose"]
    return [str(binaries / "landslide-bot"), "--profile", "casual", "--days", str(days), "--seed", str(seed),
            "--retire", "--ascend", "--data-dir", str(folder), "--verbose"]


def play_and_kill(kind, binaries, folder, rounds, dice, report):
    """Returns the failures, each with the round that shows it."""
    failures = []
    acknowledged = 0
    for round_number in range(rounds):
        log = folder.parent / f"{folder.name}-{round_number}.log"
        launch = Launch(command_for(kind, binaries, folder, dice.randrange(1000)), log)
        # The game saves every 30 s and at once after a change; the bot saves many times a second.
        time.sleep(dice.uniform(0, 40) if kind == "game" else dice.uniform(0.5, 8))
        exited = launch.process.poll()
        launch.kill()
        text = launch.text()
        loaded = [int(n) for n in LOADED.findall(text)]
        saved = [int(n) for n in SAVED.findall(text)]
        problems = ERROR.findall(text)
        found = []
        if exited is not None:
            found.append(f"the program ended by itself with {exited}")
        if problems:
            found.append(f"it logged {ERROR.search(text).group(0)}")
        if loaded and loaded[0] < acknowledged:
            found.append(f"it loaded save {loaded[0]}, but save {acknowledged} was acknowledged")
        failures += [(f"{folder.name} round {round_number}: {why}", log) for why in found]
        report(kind, bool(loaded))
        acknowledged = max([acknowledged] + saved)
        if not found:
            log.unlink()
    return failures


def kill_trial(binaries, kills, folders, seed):
    lock = threading.Lock()
    counts = {"kills": 0, "loaded": 0}
    failures = []

    def report(kind, loaded):
        with lock:
            counts["kills"] += 1
            counts["loaded"] += loaded

    def worker(index, rounds):
        kind = "game" if index % 2 == 0 else "bot"
        folder = Path(scratch) / f"{kind}{index}"
        found = play_and_kill(kind, binaries, folder, rounds, random.Random(seed * 100 + index), report)
        with lock:
            failures.extend(found)

    with tempfile.TemporaryDirectory() as scratch:
        shares = [kills // folders + (i < kills % folders) for i in range(folders)]
        threads = [threading.Thread(target=worker, args=(i, n)) for i, n in enumerate(shares)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        print(f"{counts['kills']} kills; {counts['loaded']} of the launches had loaded their save when killed")
        for failure, log in failures:
            print(f"FAILED (--seed {seed}): {failure}\n" + log.read_text(errors="replace")[-3000:])
    return not failures


def full_disk_trial(binaries):
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as scratch:
        disk = Path(scratch) / "disk"
        disk.mkdir()
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=8m", "tmpfs", str(disk)], check=True)
        try:
            passed = play_on_full_disk(binaries, disk / "data", disk / "filler", Path(scratch))
        finally:
            unmount(disk)
    return passed


def play_on_full_disk(binaries, folder, filler, scratch):
    """The disk fills at a claim, a purchase and the quit of a campaign that the bot has played, and at a start."""
    played = Launch(command_for("bot", binaries, folder, 0, days=1), scratch / "played.log")
    if played.process.wait() != 0:
        return fail_full_disk("the bot could not play the campaign", played)
    saved = max(int(n) for n in SAVED.findall(played.text()))
    # The game pays the order as soon as it can play; the bot buys at its first step.
    moments = [("at a claim of the checkout", "game", 0), ("at a purchase", "bot", 0), ("at the quit", "game", 5)]
    unclaimed = None
    for when, kind, settle in moments:
        order = add_order_of_the_checkout(folder) if kind == "game" and settle == 0 else None
        launch = Launch(command_for(kind, binaries, folder, 0), scratch / f"{kind}-{when.split()[-1]}.log")
        # The quit comes once the game plays, and has paid what it owed.
        if not launch.wait_for(READY if settle else LOADED, 60):
            launch.kill()
            return fail_full_disk(f"the campaign never loaded before the fill {when}", launch)
        time.sleep(settle)
        # Stopped while the disk fills, it cannot write before the folder is read.
        launch.process.send_signal(signal.SIGSTOP)
        fill(filler)
        before, rows = files_in(folder), rows_in(folder)
        if settle:
            launch.process.send_signal(signal.SIGTERM)
        launch.process.send_signal(signal.SIGCONT)
        passed = (quits_and_changes_nothing if settle else stops_and_changes_nothing)(launch, folder, before, rows,
                                                                                     when)
        # A claim that went through before the disk filled would leave nothing of it to refuse.
        if passed and order and not any(order in row for row in rows.get("store.sqlite orders", [])):
            passed = fail_full_disk("the game claimed the order before the disk filled", launch)
        if not passed:
            return False
        # On a busy machine the disk may fill before the checkout has read its ledger, which then cannot be read: the
        # game stops for the alert all the same, and the order stays owed until a start with room pays it.
        if order and not PROVISION.search(launch.text()):
            print(f"On the full disk {when} the checkout could not read its ledger, so the order waits")
            unclaimed = order
        saved = max([saved] + [int(n) for n in SAVED.findall(launch.text())])
        filler.unlink()

    # A start writes what play may not, such as the device's preferences.
    fill(filler)
    before, rows = files_in(folder), rows_in(folder)
    onto = Launch(command_for("game", binaries, folder, 0), scratch / "onto.log")
    if not stops_and_changes_nothing(onto, folder, before, rows, "at a start"):
        return False

    filler.unlink()
    relaunch = Launch(command_for("game", binaries, folder, 0), scratch / "relaunch.log")
    loaded = relaunch.wait_for(LOADED, 60)
    # Long enough for what the start reads after the save, and for an alert about it.
    time.sleep(5)
    relaunch.kill()
    found = [int(n) for n in LOADED.findall(relaunch.text())]
    if not loaded or found[0] < saved or ERROR.search(relaunch.text()) or ALERT.search(relaunch.text()):
        return fail_full_disk(f"the relaunch did not load save {saved} cleanly", relaunch)
    if unclaimed and any(unclaimed in row for row in rows_in(folder).get("store.sqlite orders", [])):
        return fail_full_disk("the starts with room did not pay the order that waited", relaunch)
    set_aside = [str(p.relative_to(folder)) for p in folder.rglob("*.damaged")]
    if set_aside:
        return fail_full_disk("the relaunch set files aside: " + ", ".join(set_aside), relaunch)
    print(f"After the full disk the game loaded save {found[0]}; save {saved} was the last acknowledged")
    return True


def add_order_of_the_checkout(folder):
    """An order that the checkout sold and the game has not paid yet: the next start claims it. Its nonce names it."""
    with closing(sqlite3.connect(folder / "store.sqlite")) as ledger, ledger:
        ledger.execute("CREATE TABLE IF NOT EXISTS orders (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "product TEXT NOT NULL, nonce TEXT NOT NULL, record TEXT NOT NULL)")
        nonce = str(uuid.uuid4())
        record = {"orderId": nonce, "productId": "landslide.t01_premium_99", "purchaseTime": int(time.time()),
                  "developerPayload": ""}
        ledger.execute("INSERT INTO orders (product, nonce, record) VALUES (?, ?, ?)",
                       (record["productId"], nonce, json.dumps(record)))
    return nonce


def stops_and_changes_nothing(launch, folder, before, rows, when):
    alerted = launch.wait_for(ALERT, 70)
    launch.kill()
    if not alerted:
        return fail_full_disk(f"no alert was shown {when}", launch)
    print(f"On the full disk {when} the game stopped for the alert {ALERT.search(launch.text()).group(1)}")
    return changes_nothing(launch, folder, before, rows, when)


def quits_and_changes_nothing(launch, folder, before, rows, when):
    """A signal asks the game to end with nobody there to read an alert, so it ends without one once its save has
    failed."""
    try:
        launch.process.wait(30)
    except subprocess.TimeoutExpired:
        launch.kill()
        return fail_full_disk(f"the game did not end {when}", launch)
    if not REFUSED.search(launch.text()):
        return fail_full_disk(f"no save was refused {when}", launch)
    print(f"On the full disk {when} the game ended with its save refused: {REFUSED.search(launch.text()).group(1)}")
    return changes_nothing(launch, folder, before, rows, when)


def changes_nothing(launch, folder, before, rows, when):
    changed = changes(before, files_in(folder)) + row_changes(rows, rows_in(folder))
    if changed:
        return fail_full_disk(f"the full disk {when} changed files: " + "; ".join(changed), launch)
    print(f"The full disk {when} left all {len(before)} files of the folder and the rows of its databases as they were")
    return True


def fill(filler):
    """Unbuffered, so that closing it has nothing left to write."""
    with open(filler, "wb", buffering=0) as out:
        try:
            while True:
                out.write(b"\0" * 65536)
        except OSError:
            pass


def files_in(folder):
    return {str(p.relative_to(folder)): p.read_bytes() for p in folder.rglob("*") if p.is_file()}


def rows_in(folder):
    """Every row of every table of each database, read from a copy elsewhere: a reader in the folder could fold the
    journal into the file, or need room for the index beside it."""
    rows = {}
    with tempfile.TemporaryDirectory() as copies:
        for database in sorted(folder.glob("*.sqlite")):
            for part in [database, database.with_name(database.name + "-wal")]:
                if part.exists():
                    shutil.copy(part, Path(copies) / part.name)
            with closing(sqlite3.connect(Path(copies) / database.name)) as reader:
                tables = [name for (name,) in reader.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
                for table in tables:
                    rows[f"{database.name} {table}"] = sorted(map(repr, reader.execute(f'SELECT * FROM "{table}"')))
    return rows


def row_changes(before, after):
    found = []
    for table in sorted(set(before) | set(after)):
        old, new = set(before.get(table, [])), set(after.get(table, []))
        if old != new:
            found.append(f"{table} lost {len(old - new)} rows and gained {len(new - old)}")
    return found


def changes(before, after):
    """What differs, but for the files of the databases, which keep their own journals and whose rows are compared
    instead, and the logs, which a full disk may only cut short at their end."""
    found = []
    for name in sorted(set(before) | set(after)):
        old, new = before.get(name), after.get(name)
        if ".sqlite" in name or (name.startswith("logs/") and new and old and new.startswith(old)):
            continue
        if old is None:
            found.append(f"{name} appeared")
        elif new is None:
            found.append(f"{name} is gone")
        elif old != new:
            found.append(f"{name} went from {len(old)} bytes to {len(new)}")
    return found


def unmount(disk):
    """A program that has only just ended may hold the disk for a moment. One that still holds it after that leaves it
    to be unmounted once it lets go, and the trial reports its result all the same."""
    for _ in range(20):
        if subprocess.run(["umount", str(disk)], stderr=subprocess.DEVNULL).returncode == 0:
            return
        time.sleep(0.5)
    subprocess.run(["umount", "--lazy", str(disk)], check=False)
    print(f"The small disk was busy, and is unmounted once it is let go: {disk}")


def fail_full_disk(why, launch):
    print(f"FAILED: full disk: {why}\n" + launch.text()[-3000:])
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binaries", type=Path, help="the folder of landslide and landslide-bot")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--folders", type=int, default=4, help="data folders played at once")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--full-disk", action="store_true")
    options = parser.parse_args()
    passed = kill_trial(options.binaries.resolve(), options.kills, options.folders, options.seed)
    if options.full_disk:
        passed = full_disk_trial(options.binaries.resolve()) and passed
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
