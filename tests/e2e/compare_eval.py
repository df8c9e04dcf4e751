#!/usr/bin/env python3
"""Runs the corpus through calc-eval builds, in degrees and in radians, and
compares every result text with the one the corpus pins.

    compare_eval.py --corpus FILE --native CALC_EVAL [--windows CALC_EVAL.EXE]
    compare_eval.py --corpus FILE --native CALC_EVAL --pin

Each build must print the pinned texts byte for byte: the engine carries its
own math routines and number formatting, so no platform library's rounding
shows in a result. calc-eval.exe is run with wine.

The corpus format, line by line:
  "## ..." or "##"   a comment;
  "@gen PIECE..."    an input built from blank-separated pieces, each TEXT or
                     TEXT^COUNT (TEXT repeated COUNT times);
  "@= TEXT"          the expected result of the input above, in both units;
  "@degrees TEXT", "@radians TEXT"
                     the expected results where the units differ;
  anything else      an input as typed (an input that would start like one of
                     the lines above is written with \\x40 or \\x23 first).
Inputs and texts use the escapes \\n \\t \\r \\\\ and \\xHH.

--pin writes the native texts into the corpus as its expectations, for new
inputs; every changed text must then be checked by hand (git diff) against
an independent computation before it is committed.
"""

import argparse
import os
import re
import subprocess
import sys

ESCAPE = re.compile(rb"\\(x[0-9A-Fa-f]{2}|[ntr\\])")
SIMPLE_ESCAPES = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"\\": b"\\"}
UNITS = (("degrees", ["--degrees"]), ("radians", ["--radians"]))
EXPECTED_TAGS = {b"@= ": ("degrees", "radians"), b"@degrees ": ("degrees",), b"@radians ": ("radians",)}


def unescape(text):
    def replace(match):
        code = match.group(1)
        return bytes([int(code[1:], 16)]) if code.startswith(b"x") else SIMPLE_ESCAPES[code]
    return ESCAPE.sub(replace, text)


def escape(text):
    """The corpus spelling of a result text: printable ASCII as it is."""
    out = b""
    for byte in text:
        if byte == 0x5C:
            out += b"\\\\"
        elif 0x20 <= byte < 0x7F:
            out += bytes([byte])
        else:
            out += b"\\x%02x" % byte
    return out


def generated(pieces):
    out = b""
    for piece in pieces:
        text, _, count = piece.rpartition(b"^")
        out += unescape(text) * int(count) if text and count.isdigit() else unescape(piece)
    return out


def corpus_lines(path):
    with open(path, "rb") as corpus:
        content = corpus.read()
    lines = content.split(b"\n")
    if content.endswith(b"\n"):
        lines.pop()  # nothing follows the last LF
    return lines


def expected_tag(line):
    return next((tag for tag in EXPECTED_TAGS if line.startswith(tag)), None)


def read_corpus(path):
    """[line number, input, {unit: expected text}] for every input of the corpus."""
    cases = []
    for number, line in enumerate(corpus_lines(path), 1):
        tag = expected_tag(line)
        if line.startswith(b"## ") or line == b"##":
            continue
        if tag:
            if not cases:
                sys.exit("%s:%d: an expected text before the first input" % (path, number))
            for unit in EXPECTED_TAGS[tag]:
                cases[-1][2][unit] = unescape(line[len(tag):])
        elif line.startswith(b"@gen "):
            cases.append([number, generated(line[5:].split()), {}])
        else:
            cases.append([number, unescape(line), {}])
    return cases


def pin(path, texts):
    """Rewrites the corpus with `texts` ({line number: {unit: text}}) as the
    expected lines of its inputs."""
    out = []
    lines = corpus_lines(path)
    for number, line in enumerate(lines, 1):
        if expected_tag(line):
            continue
        out.append(line)
        if number in texts:
            degrees, radians = texts[number]["degrees"], texts[number]["radians"]
            if degrees == radians:
                out.append(b"@= " + escape(degrees))
            else:
                out += [b"@degrees " + escape(degrees), b"@radians " + escape(radians)]
    with open(path, "wb") as corpus:
        corpus.write(b"".join(line + b"\n" for line in out))


def evaluate(command, unit_options, cases, work, name):
    """Result texts of one calc-eval for all inputs, NUL-separated records."""
    stdin_path = os.path.join(work, "inputs.bin")
    with open(stdin_path, "wb") as stdin_file:
        stdin_file.write(b"".join(text + b"\0" for _, text, _ in cases))
    out_path = os.path.join(work, name + ".bin")
    with open(stdin_path, "rb") as stdin_file, open(out_path, "wb") as out_file:
        done = subprocess.run(command + unit_options + ["--null"], stdin=stdin_file, stdout=out_file,
                              stderr=subprocess.PIPE, timeout=600)
    if done.returncode != 0:
        sys.exit("%s exited with %d: %s" % (" ".join(command), done.returncode, done.stderr.decode(errors="replace")))
    with open(out_path, "rb") as out_file:
        results = out_file.read().split(b"\0")
    if results[-1] != b"" or len(results) - 1 != len(cases):
        sys.exit("%s printed %d results for %d inputs" % (" ".join(command), len(results) - 1, len(cases)))
    return results[:-1]


def shown(text, limit=100):
    text = repr(text)[2:-1]
    return text if len(text) <= limit else "%s... (%d bytes)" % (text[:limit], len(text))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--native", required=True, help="native calc-eval")
    parser.add_argument("--windows", help="calc-eval.exe, run with wine")
    parser.add_argument("--work", help="directory for the raw inputs and outputs (default: a temporary one)")
    parser.add_argument("--pin", action="store_true", help="write the native texts into the corpus")
    args = parser.parse_args()
    if args.work is None:
        import tempfile
        args.work = tempfile.mkdtemp(prefix="compare_eval-")
    os.makedirs(args.work, exist_ok=True)

    cases = read_corpus(args.corpus)
    builds = [("native", [args.native])] + ([("Windows", ["wine", args.windows])] if args.windows else [])
    if args.pin:
        texts = {}
        for unit, options in UNITS:
            for (line, _, _), text in zip(cases, evaluate([args.native], options, cases, args.work, "native-" + unit)):
                texts.setdefault(line, {})[unit] = text
        pin(args.corpus, texts)
        print("pinned %d inputs: review the changes before committing them" % len(cases))
        return 0

    unpinned = [line for line, _, expected in cases if len(expected) != 2]
    for line in unpinned:
        print("FAIL corpus line %d: no expected text for both units" % line)
    passed = failed = 0
    for build, command in builds:
        for unit, options in UNITS:
            results = evaluate(command, options, cases, args.work, "%s-%s" % (build.lower(), unit))
            for (line, text, expected), result in zip(cases, results):
                if line in unpinned:
                    continue
                if result == expected[unit]:
                    passed += 1
                else:
                    failed += 1
                    print("FAIL corpus line %d (%s, %s) %s\n     expected %s, got %s"
                          % (line, build, unit, shown(text), shown(expected[unit]), shown(result)))
    print("%d inputs in 2 units; %s: %d texts as pinned" % (len(cases), " and ".join(b for b, _ in builds), passed))
    print("calc-eval: %d passed, %d failed" % (passed, failed + len(unpinned)))
    return 1 if failed or unpinned or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
