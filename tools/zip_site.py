#!/usr/bin/env python3
"""Packs a folder into a zip whose bytes depend on the files' contents alone.

    tools/zip_site.py --epoch SECONDS SITE_DIR OUT.zip

Every file under SITE_DIR, whatever the site build wrote, goes in below one
top folder named after OUT.zip, in sorted order, each with the same time
(SECONDS since 1970, UTC: the last commit's date), the same permissions and
the same compression; the folder's own file times and order on disk, the
user and the umask leave no trace.
"""
import argparse
import os
import time
import zipfile

FILE_MODE = 0o100644  # a regular file, rw-r--r--
UNIX = 3              # the "made by" system, fixed so that it is not the host's


def site_files(site):
    """The files under site as sorted paths relative to it, '/'-separated."""
    found = []
    for folder, _, names in os.walk(site):
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/"))
    return sorted(found)


def zip_time(epoch):
    """The zip's date and time fields (no earlier than 1980, the format's start)."""
    return max(time.gmtime(epoch)[:6], (1980, 1, 1, 0, 0, 0))


def write_zip(site, out, epoch):
    top = os.path.splitext(os.path.basename(out))[0]
    stamp = zip_time(epoch)
    with zipfile.ZipFile(out, "w") as archive:
        for name in site_files(site):
            entry = zipfile.ZipInfo(f"{top}/{name}", date_time=stamp)
            entry.create_system = UNIX
            entry.external_attr = FILE_MODE << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(site, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--epoch", type=int, required=True, help="time of every entry, seconds since 1970 (UTC)")
    parser.add_argument("site")
    parser.add_argument("out")
    args = parser.parse_args()
    if not site_files(args.site):
        parser.error(f"{args.site} holds no files")
    write_zip(args.site, args.out, args.epoch)


if __name__ == "__main__":
    main()
