#!/usr/bin/python3
"""Fails when a source file of the engine layer includes a header from outside it.

usage: engine_includes.py <src/engine folder>

A quoted include must name "engine/..." or a file reached from the including file's folder without
leaving the engine folder; libraries come in with angle brackets. Prints each offending line.
"""
import posixpath
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def allowed(name: str, including: Path, root: Path) -> bool:
    if posixpath.normpath(name).startswith("engine/"):
        return True
    target = (including.parent / name).resolve()
    return target.is_relative_to(root) and target.is_file()


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(sys.argv[1]).resolve()
    files = sorted(p for p in root.rglob("*") if p.suffix in SOURCES and p.is_file())
    if not files:
        print(f"{root}: no engine sources found", file=sys.stderr)
        return 2
    bad = 0
    for path in files:
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if m and not allowed(m.group(1), path, root):
                print(f"{path}:{number}: includes \"{m.group(1)}\", which is not an engine header")
                bad += 1
    if bad:
        print(f"{bad} include(s) of game headers in the engine layer", file=sys.stderr)
        return 1
    print(f"{len(files)} engine sources include only engine and library headers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
