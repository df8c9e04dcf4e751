#!/usr/bin/env python3
"""Checks that every include in engine/ runs downward: a folder includes only
itself and the folders below it, and no two files include each other round a
loop (a .cpp and its .h count as one). Prints each offending include.

    tools/check_engine_layers.py [engine-dir]
"""
import os
import re
import sys

# Bottom first; the engine's root (calc_request, write_message) and include/
# sit on top.
LAYERS = ["math", "number_text", "objects", "syntax", "evaluation", "", "include"]
RANK = {name: rank for rank, name in enumerate(LAYERS)}
RANK["include"] = RANK[""]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    return os.path.dirname(path)


def module_of(path):
    return os.path.splitext(path)[0]


def resolve(engine, source, target):
    """The engine-relative path of an include, or None outside the engine."""
    for base in (folder_of(source), "", "include"):
        candidate = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(os.path.join(engine, candidate)):
            return candidate
    return None


def main():
    engine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "engine")
    faults = []
    edges = {}
    for folder, _, names in os.walk(engine):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            source = os.path.relpath(os.path.join(folder, name), engine)
            if folder_of(source) not in RANK:
                faults.append(f"{source}: folder {folder_of(source)!r} has no layer")
                continue
            with open(os.path.join(engine, source), encoding="utf-8") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                included = resolve(engine, source, target)
                if included is None:
                    continue
                if RANK.get(folder_of(included), len(LAYERS)) > RANK[folder_of(source)]:
                    faults.append(f"{source} includes {included}: upward")
                if module_of(included) != module_of(source):
                    edges.setdefault(module_of(source), set()).add(module_of(included))
    faults += cycles(edges)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def cycles(edges):
    """One message for each include loop among modules."""
    found = []
    state = {}  # 1: on the current path, 2: done

    def visit(module, path):
        state[module] = 1
        for target in sorted(edges.get(module, ())):
            if state.get(target) == 1:
                loop = path[path.index(target):] + [target]
                found.append("include loop: " + " -> ".join(loop))
            elif target not in state:
                visit(target, path + [target])
        state[module] = 2

    for module in sorted(edges):
        if module not in state:
            visit(module, [module])
    return found


if __name__ == "__main__":
    sys.exit(main())
