#!/usr/bin/python3
"""Fails when a source file of a layer includes a header from outside it.

usage: engine_includes.py <folder of src/> [--allow FOLDER]... [--leave-out SUBFOLDER]...

Checks every source under the folder but its left-out subfolders. An include, quoted or in angle
brackets, that reaches a header under src/ must name the folder itself or an allowed folder of src/
("engine/...", "data/..."), never a left-out subfolder; a quoted include may also name a file beside
the including one within the folder. Any other quoted include is refused. An angle include that
reaches no header under src/ is a library's or the system's (<vector>, <fmt/format.h>) and passes.
Prints each offending line.
"""
import argparse
import posixpath
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


class Layer:
    def __init__(self, root: Path, allowed: list[str], left_out: list[str]):
        self.root = root
        self.src = root.parent
        self.allowed = [root.name, *allowed]
        self.left_out = [root / sub for sub in left_out]

    def outside(self, path: Path) -> bool:
        return any(path.is_relative_to(sub) for sub in self.left_out)

    def named(self, name: str) -> bool:
        """A name of the layer's own or an allowed folder, outside the left-out subfolders."""
        parts = posixpath.normpath(name).split("/")
        if len(parts) < 2 or parts[0] not in self.allowed:
            return False
        return not self.outside((self.src / name).resolve())

    def allows(self, name: str, quoted: bool, including: Path) -> bool:
        if self.named(name):
            return True
        if not quoted:
            # Angle brackets search src/ before the system: only a header found there is the game's.
            return not (self.src / name).is_file()
        target = (including.parent / name).resolve()
        return target.is_relative_to(self.root) and not self.outside(target) and target.is_file()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("folder", type=Path)
    parser.add_argument("--allow", action="append", default=[])
    parser.add_argument("--leave-out", action="append", default=[])
    args = parser.parse_args()
    layer = Layer(args.folder.resolve(), args.allow, args.leave_out)
    files = sorted(p for p in layer.root.rglob("*")
                   if p.suffix in SOURCES and p.is_file() and not layer.outside(p))
    if not files:
        print(f"{layer.root}: no sources found", file=sys.stderr)
        return 2
    bad = 0
    for path in files:
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted = m.group(1) is not None
            name = m.group(1) if quoted else m.group(2)
            if not layer.allows(name, quoted, path):
                shown = f'"{name}"' if quoted else f"<{name}>"
                print(f"{path}:{number}: includes {shown}, which is not a header of {layer.root.name}"
                      f" or {', '.join(args.allow) or 'a library'}")
                bad += 1
    if bad:
        print(f"{bad} include(s) from outside {layer.root.name}", file=sys.stderr)
        return 1
    print(f"{len(files)} sources of {layer.root.name} include only their own, allowed and library headers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
