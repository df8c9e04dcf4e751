#!/usr/bin/env python3
"""Runs the corpus through the native calc-eval and through calc-eval.exe
under Wine, in degrees and in radians, and compares the result texts.

They must be the same texts, byte for byte: the engine carries its own math
routines and number formatting, so no platform library's rounding shows in
a result.

Corpus lines are inputs as typed, with these escapes: \\n \\t \\r \\\\ and
\\xHH. A line starting with "## " is a comment. A line "@gen PIECE..."
builds a long input from blank-separated pieces, each TEXT or TEXT^COUNT
(TEXT repeated COUNT times).
"""

import argparse
import os
import re
import subprocess
import sys

ESCAPE = re.compile(rb"\\(x[0-9A-Fa-f]{2}|[ntr\\])")
SIMPLE_ESCAPES = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"\\": b"\\"}
UNITS = (("degrees", []), ("radians", ["--radians"]))


def unescape(text):
    def replace(match):
        code = match.group(1)
        return bytes([int(code[1:], 16)]) if code.startswith(b"x") else SIMPLE_ESCAPES[code]
    return ESCAPE.sub(replace, text)


def generated(pieces):
    out = b""
    for piece in pieces:
        text, _, count = piece.rpartition(b"^")
        out += unescape(text) * int(count) if text and count.isdigit() else unescape(piece)
    return out


def read_corpus(path):
    """(line number, input) for every input line of the corpus."""
    with open(path, "rb") as corpus:
        content = corpus.read()
    lines = content.split(b"\n")
    if content.endswith(b"\n"):
        lines.pop()  # nothing follows the last LF
    inputs = []
    for number, line in enumerate(lines, 1):
        if line.startswith(b"## ") or line == b"##":
            continue
        if line.startswith(b"@gen "):
            inputs.append((number, generated(line[5:].split())))
        else:
            inputs.append((number, unescape(line)))
    return inputs


def evaluate(command, unit_options, inputs, work, name):
    """Result texts of one calc-eval for all inputs, NUL-separated records."""
    stdin_path = os.path.join(work, "inputs.bin")
    with open(stdin_path, "wb") as stdin_file:
        stdin_file.write(b"".join(text + b"\0" for _, text in inputs))
    out_path = os.path.join(work, name + ".bin")
    with open(stdin_path, "rb") as stdin_file, open(out_path, "wb") as out_file:
        done = subprocess.run(command + unit_options + ["--null"], stdin=stdin_file, stdout=out_file,
                              stderr=subprocess.PIPE, timeout=600)
    if done.returncode != 0:
        sys.exit("%s exited with %d: %s" % (" ".join(command), done.returncode, done.stderr.decode(errors="replace")))
    with open(out_path, "rb") as out_file:
        results = out_file.read().split(b"\0")
    if results[-1] != b"" or len(results) - 1 != len(inputs):
        sys.exit("%s printed %d results for %d inputs" % (" ".join(command), len(results) - 1, len(inputs)))
    return results[:-1]


def shown(text, limit=100):
    text = repr(text)[2:-1]
    return text if len(text) <= limit else "%s... (%d bytes)" % (text[:limit], len(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--native", required=True, help="native calc-eval")
    parser.add_argument("--windows", required=True, help="calc-eval.exe, run with wine")
    parser.add_argument("--work", required=True, help="directory for the raw inputs and outputs")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)

    inputs = read_corpus(args.corpus)
    passed = failed = 0
    for unit, options in UNITS:
        native = evaluate([args.native], options, inputs, args.work, "native-" + unit)
        windows = evaluate(["wine", args.windows], options, inputs, args.work, "windows-" + unit)
        for (line, text), mine, theirs in zip(inputs, native, windows):
            if mine == theirs:
                passed += 1
            else:
                failed += 1
                print("FAIL corpus line %d (%s) %s\n     native %s, Windows %s"
                      % (line, unit, shown(text), shown(mine), shown(theirs)))
    print("%d inputs in 2 units; %d same texts" % (len(inputs), passed))
    print("calc-eval: %d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
