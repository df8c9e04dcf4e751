#!/usr/bin/env python3
"""The size figures of README.md against the built files.

README.md's size table has one row per built file or folder: a backticked
path (a folder ends with "/" and counts all its files) and its size in
bytes. This script measures each path and compares, so that a figure cannot
go stale unseen; it also checks that every picture the README shows exists.

    tools/readme_figures.py              check; fails on a difference or a missing file
    tools/readme_figures.py --skip-missing
                                         check what is built (exit 77 when nothing is)
    tools/readme_figures.py --write      rewrite the table's sizes from the built files
    tools/readme_figures.py --print      print the measured sizes
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
README = os.path.join(ROOT, "README.md")
SIZE_ROW = re.compile(r"^\| `(?P<path>build/[^`]+)` \| (?P<bytes>[0-9,]+) \|(?P<rest>.*)$")
PICTURE = re.compile(r"!\[[^\]]*\]\((?P<path>[^)\s]+\.png)\)")
SKIPPED = 77


def measured_bytes(path):
    """The size of a file, or of all files under a folder; None if absent."""
    full = os.path.join(ROOT, path)
    if path.endswith("/"):
        if not os.path.isdir(full):
            return None
        return sum(os.path.getsize(os.path.join(folder, name))
                   for folder, _, names in os.walk(full) for name in names)
    return os.path.getsize(full) if os.path.isfile(full) else None


def with_commas(number):
    return f"{number:,}"


def main(argv):
    mode = argv[1] if len(argv) > 1 else "--check"
    if mode not in ("--check", "--skip-missing", "--write", "--print"):
        print(__doc__, file=sys.stderr)
        return 2
    with open(README, encoding="utf-8") as f:
        lines = f.read().split("\n")

    faults, missing, checked = [], [], 0
    for index, line in enumerate(lines):
        row = SIZE_ROW.match(line)
        if not row:
            continue
        path, quoted = row["path"], int(row["bytes"].replace(",", ""))
        actual = measured_bytes(path)
        if actual is None:
            missing.append(path)
            continue
        checked += 1
        if mode == "--print":
            print(f"{path}: {with_commas(actual)} bytes")
        elif mode == "--write":
            lines[index] = f"| `{path}` | {with_commas(actual)} |{row['rest']}"
        elif actual != quoted:
            faults.append(f"README.md says {path} is {with_commas(quoted)} bytes; it is {with_commas(actual)}"
                          " (tools/readme_figures.py --write updates the table)")

    for picture in PICTURE.findall("\n".join(lines)):
        if not os.path.isfile(os.path.join(ROOT, picture)):
            faults.append(f"README.md shows {picture}, which does not exist")

    if checked == 0 and not missing:
        faults.append("README.md has no size table rows")
    if mode == "--write":
        with open(README, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        print(f"readme_figures: {checked} sizes written")
    for path in missing:
        print(f"readme_figures: {path} is not built" + (", skipped" if mode != "--check" else ""))
    for fault in faults:
        print(f"readme_figures: {fault}")
    if faults or (missing and mode == "--check"):
        return 1
    if mode == "--skip-missing" and checked == 0:
        return SKIPPED
    if mode in ("--check", "--skip-missing"):
        print(f"readme_figures: {checked} sizes match the built files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
