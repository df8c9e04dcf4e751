#!/usr/bin/env python3
"""Checks a release folder written by tools/release.sh against the build it
came from.

    tests/release/check_dist.py DIST BUILD_ROOT EPOCH

BUILD_ROOT holds win32/ and web/ (the presets' build folders); EPOCH is the
time the zip's entries must carry. Checks that `sha256sum -c SHA256SUMS`
passes in DIST and that SHA256SUMS names every other file there; that the
.exe and the single-file page are the build's bytes; and that the site zip
holds exactly the built site's files, byte for byte, sorted, all with the
one fixed time.
"""
import os
import subprocess
import sys
import time
import zipfile

SUMS = "SHA256SUMS"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check_sums(dist):
    result = subprocess.run(["sha256sum", "--strict", "-c", SUMS], cwd=dist, capture_output=True, text=True)
    check(result.returncode == 0, f"sha256sum -c {SUMS} failed in {dist}:\n{result.stdout}{result.stderr}")
    with open(os.path.join(dist, SUMS)) as f:
        listed = sorted(line.split("  ", 1)[1].rstrip("\n") for line in f)
    present = sorted(name for name in os.listdir(dist) if name != SUMS)
    check(listed == present, f"{SUMS} lists {listed}, the folder holds {present}")


def check_copies(dist, build):
    for name, built in [("sorvane-calc.exe", "win32/bin/sorvane-calc.exe"),
                        ("sorvane-calc.html", "web/sorvane-calc.html")]:
        check(read(os.path.join(dist, name)) == read(os.path.join(build, built)),
              f"{name} is not the bytes of {built}")


def site_files(site):
    files = {}
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            files[os.path.relpath(path, site).replace(os.sep, "/")] = read(path)
    return files


def check_zip(dist, build, epoch):
    with zipfile.ZipFile(os.path.join(dist, "sorvane-calc-site.zip")) as archive:
        entries = archive.infolist()
        names = [entry.filename for entry in entries]
        check(names == sorted(names), f"the zip's entries are not sorted: {names}")
        stamps = {entry.date_time for entry in entries}
        # The format keeps even seconds only.
        want = time.gmtime(epoch - epoch % 2)[:6]
        check(stamps == {want}, f"the zip's times are {sorted(stamps)}, not {want}")
        prefix = "sorvane-calc-site/"
        check(all(name.startswith(prefix) for name in names), f"entries outside {prefix}: {names}")
        zipped = {name[len(prefix):]: archive.read(name) for name in names}
    built = site_files(os.path.join(build, "web", "site"))
    check(sorted(zipped) == sorted(built), f"the zip holds {sorted(zipped)}, the site {sorted(built)}")
    for name in sorted(set(zipped) & set(built)):
        check(zipped[name] == built[name], f"{name} in the zip differs from the built site's")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    dist, build, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
    check_sums(dist)
    check_copies(dist, build)
    check_zip(dist, build, epoch)
    for message in failures:
        print(f"check_dist: {message}", file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"check_dist: {dist} passes sha256sum -c and holds the build's bytes")


if __name__ == "__main__":
    main()
