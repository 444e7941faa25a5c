#!/usr/bin/python3
"""The include check over a small src/ tree in a temporary folder."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).with_name("engine_includes.py")
HEADERS = ["engine/Log.h", "data/Table.h", "data/load/LoadConfig.h", "shell/RBGlobal.h", "world/GScene.h",
           "net/TCPGame.h"]
DATA = ["--allow", "engine", "--leave-out", "load"]


class IncludeCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = Path(self.folder.name) / "src"
        for header in HEADERS:
            (self.src / header).parent.mkdir(parents=True, exist_ok=True)
            (self.src / header).write_text("#pragma once\n")

    def tearDown(self):
        self.folder.cleanup()

    def check(self, layer: str, probe: str, line: str, args: list[str]) -> subprocess.CompletedProcess:
        (self.src / probe).write_text(f"// probe\n{line}\n")
        try:
            return subprocess.run([sys.executable, str(SCRIPT), str(self.src / layer), *args],
                                  capture_output=True, text=True, timeout=60)
        finally:
            (self.src / probe).unlink()

    def test_each_include_form(self):
        cases = [
            # layer, the probe's place, its include, the check's arguments, refused
            ("engine", "engine/P.cpp", "#include <world/GScene.h>", [], True),
            ("engine", "engine/P.cpp", '#include "world/GScene.h"', [], True),
            ("engine", "engine/P.cpp", "  #  include <shell/RBGlobal.h>  // spaced", [], True),
            ("engine", "engine/P.cpp", "#include <data/Table.h>", [], True),
            ("engine", "engine/P.cpp", "#include <engine/Log.h>", [], False),
            ("engine", "engine/P.cpp", '#include "engine/Log.h"', [], False),
            ("engine", "engine/P.cpp", '#include "Log.h"', [], False),
            ("engine", "engine/P.cpp", "#include <vector>", [], False),
            ("engine", "engine/P.cpp", "#include <fmt/format.h>", [], False),
            # src/net has no if.h, so this is the system's header.
            ("engine", "engine/P.cpp", "#include <net/if.h>", [], False),
            ("data", "data/P.cpp", "#include <shell/RBGlobal.h>", DATA, True),
            ("data", "data/P.cpp", '#include "world/GScene.h"', DATA, True),
            ("data", "data/P.cpp", '#include "data/load/LoadConfig.h"', DATA, True),
            ("data", "data/P.cpp", '#include "load/LoadConfig.h"', DATA, True),
            ("data", "data/P.cpp", "#include <data/load/LoadConfig.h>", DATA, True),
            ("data", "data/P.cpp", '#include "data/Table.h"', DATA, False),
            ("data", "data/P.cpp", '#include "engine/Log.h"', DATA, False),
            ("data", "data/P.cpp", "#include <pugixml.hpp>", DATA, False),
            # The left-out folder is the game's and may include it.
            ("data", "data/load/P.cpp", '#include "shell/RBGlobal.h"', DATA, False),
        ]
        for layer, probe, line, args, refused in cases:
            with self.subTest(line=line, probe=probe):
                run = self.check(layer, probe, line, args)
                self.assertEqual(run.returncode, 1 if refused else 0, run.stdout + run.stderr)
                if refused:
                    self.assertIn(f"{probe}:2: includes ", run.stdout)


if __name__ == "__main__":
    unittest.main()
