#!/usr/bin/env python3
"""Packs a folder into a signed version of the game's downloadable content. See docs/operating.md."""

import argparse
import hashlib
import json
import re
import shutil
import subprocess
import sys
import tempfile
from datetime import datetime, timezone
from pathlib import Path

PLATFORMS = ("Android", "WebGL")
SAFE_NAME = re.compile(r"[A-Za-z0-9_@-][A-Za-z0-9_@.-]*")
STAMP = "%Y%m%dT%H%M%SZ"
KEY_BYTES = 32
# As the game takes them: it downloads no larger file, and unpacks no more files from one bundle.
LARGEST_BUNDLE = 256 << 20
MOST_FILES = 10_000
REPOSITORY = Path(__file__).resolve().parent.parent


def openssl(*arguments):
    return subprocess.run(["openssl", *map(str, arguments)], check=True, stdout=subprocess.PIPE).stdout


def safe(name):
    if not SAFE_NAME.fullmatch(name):
        raise ValueError(f"the game refuses the name {name!r}: use letters, digits and _ - . @")
    return name


def pack_bundle(folder, key):
    chunks = [b"landslide bundle 1\n"]
    files = sorted(shipped_files(folder))
    if len(files) > MOST_FILES:
        raise ValueError(f"{folder} holds {len(files)} files: the game unpacks at most {MOST_FILES} from a bundle")
    for file in files:
        content = file.read_bytes()
        if content == key:
            raise ValueError(f"{file} is the signing key, which stays out of every bundle")
        if file.suffix == ".json":
            check_json(file, content)
        path = "/".join(map(safe, file.relative_to(folder).parts))
        chunks += [f"{len(content)} {path}\n".encode(), content]
    bundle = b"".join(chunks)
    if len(bundle) > LARGEST_BUNDLE:
        raise ValueError(f"{folder} packs into {len(bundle)} bytes: the game downloads at most {LARGEST_BUNDLE}")
    return bundle


# Only regular files inside the folder: a link could bring in anything, the signing key among them.
def shipped_files(folder):
    files = []
    for path in sorted(folder.iterdir()):
        if path.is_symlink() or not (path.is_dir() or path.is_file()):
            raise ValueError(f"{path} is a link or no regular file: only regular files are shipped")
        files += shipped_files(path) if path.is_dir() else [path]
    return files


# A signed configuration that does not parse would stop the boot of every player. The game reads the values.
def check_json(file, content):
    try:
        json.loads(content)
    except ValueError as error:
        raise ValueError(f"{file}: {error}") from error
    except RecursionError as error:
        raise ValueError(f"{file}: nested too deep to be read") from error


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
def check_with_game(game, source):
    run = subprocess.run(
        [game, "--check-content", source], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True
    )
    if run.returncode != 0:
        problems = [line for line in run.stderr.splitlines() if line.startswith("landslide: ")]
        raise ValueError("the game cannot use this content:\n" + "\n".join(problems or [run.stderr.strip()]))


def bundle_folders(source):
    folders = []
    for path in sorted(source.iterdir()):
        if path.is_symlink() or not path.is_dir():
            raise ValueError(f"{path} is no folder: each folder of the source is a bundle, and nothing else is shipped")
        folders.append(path)
    return folders


def signed_manifest(version, bundles, needs, key):
    entries = [
        {"name": name, "sha256": hashlib.sha256(content).hexdigest(), "dependencies": needs.get(name, [])}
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


def write(file, content):
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(content)


def pack(options):
    version = safe(options.version or datetime.now(timezone.utc).strftime(STAMP))
    datetime.strptime(version.rpartition("_")[2], STAMP)
    key = options.key.read_bytes()
    bundles = {safe(folder.name): pack_bundle(folder, key) for folder in bundle_folders(options.source)}
    check_with_game(find_game(options.game), options.source)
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
