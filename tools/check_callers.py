#!/usr/bin/env python3
"""Fails when a function of engine/ or ui/ is reached from no product.

Builds the products unoptimised (Debug) with every function in a section of
its own and every inline function emitted, called or not
(-ffunction-sections -fkeep-inline-functions), and links them with the
sections that nothing references removed (-Wl,--gc-sections). A function
that some object defines and no linked program keeps has no caller in any
product. Debug information names the source line of each function, in the
objects and in the programs, so a function counts as kept when a program
keeps any copy or instantiation of it, whichever product that is.

The products: calc-eval natively, calc-eval.exe and sorvane-calc.exe with
mingw-w64 (the engine, ui/logic and the window), and the page's module with
Emscripten (the engine and ui/logic). The functions come from the objects
of the first two, which hold every function of engine/ and ui/; the
module's debug information adds what it keeps (a function it drops is
written there at address 0).

What a link cannot show: a constexpr function may be called only while
compiling (the tables built at compile time), which leaves nothing in a
program, so those are not judged, nor are the members the compiler writes
itself, lambdas (the line of a function must name it) or templates never
instantiated; and a virtual function counts as reached while its class's
virtual table is kept.

  check_callers.py --source ROOT --work DIR [--cmake CMAKE]

DIR is emptied and holds one build per toolchain. Exits 77 (skipped) when
the mingw-w64 compiler or Emscripten is missing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

SKIPPED = 77

# name, toolchain file (None: the host's compiler), targets, programs; GCC
# builds give the objects' functions and line numbers through nm, the
# WebAssembly module only what it keeps, through its DWARF.
PRODUCTS = [
    ("native", None, ["calc-eval"], ["bin/calc-eval"]),
    ("win32", "cmake/mingw-i686.cmake", ["calc-eval", "sorvane-calc"], ["bin/calc-eval.exe", "bin/sorvane-calc.exe"]),
    ("web", "cmake/emscripten.cmake", ["calc_module"], ["module/calc_module.wasm"]),
]
GCC_FLAGS = "-ffunction-sections -fkeep-inline-functions"

JUDGED_FOLDERS = ("engine/", "ui/")
# The ports keep musl's layout and are judged by their own tests.
UNJUDGED_FOLDERS = ("engine/math/",)


def build(source, work, name, toolchain, targets, cmake):
    build_dir = os.path.join(work, name)
    configure = [
        cmake, "-S", source, "-B", build_dir,
        "-DCMAKE_BUILD_TYPE=Debug",
        "-DCALC_BUILD_TESTS=OFF",
        "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--gc-sections",
    ]
    if name != "web":  # wasm-ld places every function apart already; clang keeps no uncalled inline ones
        configure.append("-DCMAKE_CXX_FLAGS=" + GCC_FLAGS)
    if toolchain:
        configure.append("-DCMAKE_TOOLCHAIN_FILE=" + os.path.join(source, toolchain))
    run(configure)
    run([cmake, "--build", build_dir, "--parallel", str(os.cpu_count() or 2), "--target"] + targets)
    return build_dir


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        sys.stdout.write(result.stdout)
        sys.exit("check_callers: failed: " + " ".join(command))


def cache_value(build_dir, key):
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith(key + ":"):
                return line.split("=", 1)[1].strip()
    sys.exit("check_callers: no %s in %s" % (key, build_dir))


def source_path(location, source):
    """The path of `location` from the source folder, or None when outside.
    Windows builds write the source folder as "." (-ffile-prefix-map), which
    the tools then put after the object's own build folder."""
    path = location.rsplit(":", 1)[0]
    if path.startswith(source + "/"):
        path = path[len(source) + 1:]
    elif "/./" in path:
        path = path.split("/./", 1)[1]
    else:
        return None
    return os.path.normpath(path)


def functions(nm, path, source):
    """{(file, line): names} of the functions `path` defines in judged folders."""
    listing = subprocess.run([nm, "--line-numbers", "--demangle", "--defined-only", path],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    found = {}
    for entry in listing.splitlines():
        fields = entry.split(None, 2)
        if len(fields) < 3 or fields[1] not in "TtWw" or "\t" not in fields[2]:
            continue
        name, location = fields[2].rsplit("\t", 1)
        if name.startswith("."):  # a section's own symbol
            continue
        file = source_path(location, source)
        if not file or not file.startswith(JUDGED_FOLDERS) or file.startswith(UNJUDGED_FOLDERS):
            continue
        line = location.rsplit(":", 1)[1]
        if not line.isdigit():
            continue
        found.setdefault((file, int(line)), set()).add(name)
    return found


def wasm_functions(dwarfdump, path, source):
    """{(file, line)} of the functions of judged folders that the WebAssembly
    module `path` keeps: subprograms with a code address. A definition
    written apart from its declaration names its own line, an inline one
    its declaration's (DW_AT_specification)."""
    listing = subprocess.run([dwarfdump, "--debug-info", path], stdout=subprocess.PIPE, text=True).stdout
    entries, order = {}, []
    current = None
    for text in listing.splitlines():
        start = re.match(r"^(0x[0-9a-f]+):\s+DW_TAG_(\w+)", text)
        if start:
            current = {"tag": start.group(2)}
            entries[int(start.group(1), 16)] = current
            order.append(current)
            continue
        attribute = re.match(r"^\s+DW_AT_(\w+)\s+\((.*)\)$", text)
        if attribute and current is not None:
            current[attribute.group(1)] = attribute.group(2)
    kept = set()
    for entry in order:
        if entry["tag"] != "subprogram" or int(entry.get("low_pc", "0"), 16) == 0:
            continue
        declared = entry
        while ("decl_line" not in declared or "decl_file" not in declared) and "specification" in declared:
            declared = {**entries.get(int(declared["specification"].split()[0], 16), {}),
                        **{k: v for k, v in declared.items() if k != "specification"}}
        if "decl_file" not in declared or "decl_line" not in declared:
            continue
        file = source_path(declared["decl_file"].strip('"') + ":0", source)
        if file and file.startswith(JUDGED_FOLDERS):
            kept.add((file, int(declared["decl_line"])))
    return kept


def bare_name(name):
    """"calc::Parser::peek_token(int) const" -> "peek_token"."""
    name = name.replace("(anonymous namespace)", "anonymous")
    depth, cut = 0, len(name)
    for i, c in enumerate(name):  # the parameter list: the first '(' outside template arguments
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "(" and depth == 0 and not name[:i].endswith("operator"):
            cut = i
            break
    qualified = re.sub(r"<[^<>]*>", "", name[:cut])
    while "<" in qualified:
        qualified = re.sub(r"<[^<>]*>", "", qualified)
    words = qualified.rsplit("::", 1)[-1].split()
    return words[-1] if words else name


def judged(source, file, line, names, lines_of):
    """False for what the link cannot judge: a constexpr function, a member
    the compiler wrote (its line is the class's), and a function whose debug
    line is not its definition (inline functions of system headers get lines
    of the file that included them)."""
    if file not in lines_of:
        with open(os.path.join(source, file), encoding="utf-8", errors="replace") as text:
            lines_of[file] = text.read().split("\n")
    lines = lines_of[file]
    here = lines[line - 1] if 0 < line <= len(lines) else ""
    before = lines[line - 2] if 1 < line <= len(lines) + 1 else ""
    if not any(bare_name(name) in here for name in names):
        return False
    if re.match(r"\s*(struct|class)\b", here):
        return False
    return "constexpr" not in here and "constexpr" not in before


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--cmake", default="cmake")
    args = parser.parse_args()
    source = os.path.realpath(args.source)

    if not shutil.which("i686-w64-mingw32-g++-win32") and not shutil.which("i686-w64-mingw32-g++"):
        print("check_callers: skipped: no mingw-w64 compiler (tools/setup-deps.sh win32)")
        return SKIPPED
    if not shutil.which("em-config"):
        print("check_callers: skipped: no Emscripten (tools/setup-deps.sh web)")
        return SKIPPED
    llvm_root = subprocess.run(["em-config", "LLVM_ROOT"], stdout=subprocess.PIPE, text=True).stdout.strip()
    dwarfdump = os.path.join(llvm_root, "llvm-dwarfdump")
    if not os.access(dwarfdump, os.X_OK):
        print("check_callers: skipped: no %s to read the module's debug info (tools/setup-deps.sh test)" % dwarfdump)
        return SKIPPED
    shutil.rmtree(args.work, ignore_errors=True)

    defined, kept = {}, set()
    for name, toolchain, targets, programs in PRODUCTS:
        build_dir = build(source, args.work, name, toolchain, targets, args.cmake)
        if name == "web":
            for program in programs:
                kept.update(wasm_functions(dwarfdump, os.path.join(build_dir, program), source))
            print("check_callers: %s: %s linked" % (name, ", ".join(programs)))
            continue
        nm = cache_value(build_dir, "CMAKE_NM")
        for folder, _, files in os.walk(build_dir):
            if "host-tools" in folder:
                continue
            for file in files:
                if file.endswith((".o", ".obj")):
                    for key, names in functions(nm, os.path.join(folder, file), source).items():
                        defined.setdefault(key, set()).update(names)
        for program in programs:
            kept.update(functions(nm, os.path.join(build_dir, program), source))
        print("check_callers: %s: %s linked" % (name, ", ".join(programs)))

    lines_of = {}
    uncalled = sorted(key for key in defined
                      if key not in kept and judged(source, key[0], key[1], defined[key], lines_of))
    for file, line in uncalled:
        print("%s:%d: no product calls %s" % (file, line, " / ".join(sorted(defined[(file, line)]))))
    judged_count = sum(1 for key in defined if judged(source, key[0], key[1], defined[key], lines_of))
    print("check_callers: %d functions of %s judged, %d without a caller"
          % (judged_count, " and ".join(JUDGED_FOLDERS), len(uncalled)))
    return 1 if uncalled else 0


if __name__ == "__main__":
    sys.exit(main())
