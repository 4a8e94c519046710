#!/usr/bin/env python3
"""Packs a folder into a signed version of the game's downloadable content. See docs/operating.md."""

import argparse
import errno
import hashlib
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
from datetime import datetime, timezone
from pathlib import Path

PLATFORMS = ("Android", "WebGL")
# Beside the bundles, in the same folder of the server, which may not tell letter case apart.
MANIFESTS = {f"{platform}.bundle".lower() for platform in PLATFORMS}
SAFE_NAME = re.compile(r"[A-Za-z0-9_@-][A-Za-z0-9_@.-]*")
STAMP = "%Y%m%dT%H%M%SZ"
KEY_BYTES = 32
# As the game takes them: it downloads no larger file, and unpacks no more files from one bundle.
LARGEST_BUNDLE = 256 << 20
MOST_FILES = 10_000
LONGEST_NAME = 128
REPOSITORY = Path(__file__).resolve().parent.parent


def openssl(*arguments):
    return subprocess.run(["openssl", *map(str, arguments)], check=True, stdout=subprocess.PIPE).stdout


def safe(name):
    if not SAFE_NAME.fullmatch(name):
        raise ValueError(f"the game refuses the name {name!r}: use letters, digits and _ - . @")
    return name


# The game caches a version's manifest and each bundle under a file name made of the name and a suffix.
def short(name):
    if len(name) > LONGEST_NAME:
        raise ValueError(f"the name {name[:40]}... is longer than {LONGEST_NAME} characters, which the game can cache")
    return safe(name)


# The game itself writes the bundles: these are only what the tool refuses before it asks.
def check_bundle(folder, files, key):
    if not files:
        raise ValueError(f"{folder} holds no files: an empty bundle ships nothing")
    if len(files) > MOST_FILES:
        raise ValueError(f"{folder} holds {len(files)} files: the game unpacks at most {MOST_FILES} from a bundle")
    for parts, content in sorted(files.items()):
        file = folder.joinpath(*parts)
        if content == key:
            raise ValueError(f"{file} is the signing key, which stays out of every bundle")
        for part in parts:
            safe(part)


# Each entry is opened once, never through a link, and judged by what was opened: a path judged first and read after
# could have become a link to anything meanwhile, the signing key among them.
def open_entry(name, folder_fd, shown):
    try:
        return os.open(name, os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK | os.O_CLOEXEC, dir_fd=folder_fd)
    except OSError as error:
        if error.errno == errno.ELOOP:
            raise ValueError(f"{shown} is a link: only regular files are shipped") from error
        raise


# The bytes of every regular file below the folder, by their path's parts.
def read_files(folder_fd, shown):
    files = {}
    for name in sorted(os.listdir(folder_fd)):
        entry = open_entry(name, folder_fd, shown / name)
        try:
            mode = os.fstat(entry).st_mode
            if stat.S_ISDIR(mode):
                files.update({(name, *parts): content for parts, content in read_files(entry, shown / name).items()})
            elif stat.S_ISREG(mode):
                with os.fdopen(os.dup(entry), "rb") as file:
                    files[(name,)] = file.read()
            else:
                raise ValueError(f"{shown / name} is no regular file: only regular files are shipped")
        finally:
            os.close(entry)
    return files


# Each folder of the source is a bundle, and nothing else is shipped.
def read_source(source):
    bundles = {}
    root = os.open(source, os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC)
    try:
        for name in sorted(os.listdir(root)):
            entry = open_entry(name, root, source / name)
            try:
                if not stat.S_ISDIR(os.fstat(entry).st_mode):
                    raise ValueError(f"{source / name} is no folder: each folder of the source is a bundle")
                if name.lower() in MANIFESTS:
                    raise ValueError(f"{source / name} takes the name of a manifest, which its bundle would replace")
                bundles[short(name)] = read_files(entry, source / name)
            finally:
                os.close(entry)
    finally:
        os.close(root)
    if not bundles:
        raise ValueError(f"{source} holds no folder: a version of no bundles would replace the content with nothing")
    return bundles


# The copy that the game reads is made of the very bytes that are signed, so an edit of the source during the run
# ships neither unread.
def write_copy(bundles, copy):
    for bundle, files in bundles.items():
        for parts, content in files.items():
            write(copy / bundle / Path(*parts), content)


def find_game(given):
    if given:
        return given
    for build in ("release", "debug"):
        if (program := REPOSITORY / "build" / build / "bin" / "landslide").is_file():
            return str(program)
    if program := shutil.which("landslide"):
        return program
    raise ValueError("cannot find the game to read the content with: build it, or name it with --game")


# A configuration of the wrong shape would stop every start on it, so the game itself reads the content first.
def check_with_game(game, copy, source):
    run = subprocess.run(
        [game, "--check-content", copy], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True
    )
    if run.returncode != 0:
        problems = [
            line.replace(str(copy), str(source)) for line in run.stderr.splitlines() if line.startswith("landslide: ")
        ]
        raise ValueError("the game cannot use this content:\n" + "\n".join(problems or [run.stderr.strip()]))


# The size tells a player how much a download takes.
def signed_manifest(version, bundles, needs, key):
    entries = [
        {
            "name": name,
            "sha256": hashlib.sha256(content).hexdigest(),
            "dependencies": needs.get(name, []),
            "size": len(content),
        }
        for name, content in bundles.items()
    ]
    record = json.dumps({"version": version, "bundles": entries}, indent=2).encode()
    with tempfile.NamedTemporaryFile() as file:
        file.write(record)
        file.flush()
        signature = openssl("pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", file.name)
    return signature.hex().encode() + b"\n" + record


def read_needs(pairs, bundles):
    needs = {}
    for bundle, dependency in pairs:
        if bundle not in bundles or dependency not in bundles:
            raise ValueError(f"--needs {bundle} {dependency} names a bundle that is not there")
        needs.setdefault(bundle, []).append(dependency)
    return needs


# The one writer of the format that the game reads.
def pack_with_game(game, copy, source, names):
    packed = copy.with_name(copy.name + "-packed")
    run = subprocess.run(
        [game, "--pack-content", copy, "--into", packed], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True
    )
    if run.returncode != 0:
        problems = run.stderr.strip().replace(str(copy), str(source))
        raise ValueError("the game cannot pack this content:\n" + problems)
    bundles = {}
    for name in names:
        try:
            bundles[name] = (packed / name).read_bytes()
        except FileNotFoundError as error:
            raise ValueError(f"{game} packed no bundle of {name}: is it the game?") from error
        if len(bundles[name]) > LARGEST_BUNDLE:
            size = len(bundles[name])
            raise ValueError(f"{name} packs into {size} bytes: the game downloads at most {LARGEST_BUNDLE}")
    return bundles


# A player who has a version keeps its bytes, and would never see the new ones under the same name.
def refuse_published(site, version):
    if (site / version).exists() or (site / version).is_symlink():
        raise ValueError(f"{site / version} is published already: players who have it keep it; pack a new version")


def write(file, content):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(content)


def pack(options):
    version = short(options.version or datetime.now(timezone.utc).strftime(STAMP))
    datetime.strptime(version.rpartition("_")[2], STAMP)
    refuse_published(options.site, version)
    key = options.key.read_bytes()
    files = read_source(options.source)
    for name, content in files.items():
        check_bundle(options.source / name, content, key)
    game = find_game(options.game)
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / "source"
        write_copy(files, copy)
        check_with_game(game, copy, options.source)
        bundles = pack_with_game(game, copy, options.source, files)
    manifest = signed_manifest(version, bundles, read_needs(options.needs, bundles), options.key)
    for platform in PLATFORMS:
        for name, content in {**bundles, f"{platform}.bundle": manifest}.items():
            write(options.site / version / platform / name, content)
        write(options.site / "versions" / f"{platform}_current.info", version.encode())
    print(version, sum(map(len, bundles.values())))


def make_key(options):
    if not options.key.exists():
        openssl("genpkey", "-algorithm", "ed25519", "-out", options.key)
    print(openssl("pkey", "-in", options.key, "-pubout", "-outform", "DER")[-KEY_BYTES:].hex())


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("key", help="make a private key unless it exists, and print its public key")
    command.add_argument("key", type=Path)
    command.set_defaults(run=make_key)

    command = commands.add_parser("pack", help="write a version, make it the current one, and print its name and size")
    command.add_argument("source", type=Path, help="holds one folder for each bundle")
    command.add_argument("site", type=Path, help="the root of the content server")
    command.add_argument("--key", type=Path, required=True)
    command.add_argument("--version", help="ends in a time such as _20260301T090000Z; by default the present")
    command.add_argument("--needs", nargs=2, action="append", default=[], metavar=("BUNDLE", "DEPENDENCY"))
    command.add_argument("--game", help="the program that reads the content first; by default the one built here")
    command.set_defaults(run=pack)
    return parser.parse_args()


if __name__ == "__main__":
    try:
        parsed = parse_options()
        parsed.run(parsed)
    except (OSError, ValueError, subprocess.CalledProcessError) as failure:
        sys.exit(f"pack_content: {failure}")
