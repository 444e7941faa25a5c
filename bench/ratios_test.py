"""ratios.py on a made-up report: each pair's line names its baseline's kind, and a pair of no known
kind is shown as such and fails the run."""

import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ratios  # noqa: E402


def median(name, real_time, unit="ns"):
    return {"name": name + "_median", "run_name": name, "run_type": "aggregate", "aggregate_name": "median",
            "real_time": real_time, "cpu_time": real_time, "time_unit": unit, "iterations": 5}


class KindTest(unittest.TestCase):
    def run_on(self, rows):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "report.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump({"benchmarks": rows}, f)
            out, err = io.StringIO(), io.StringIO()
            with redirect_stdout(out), redirect_stderr(err):
                status = ratios.main(["ratios.py", path])
        return status, out.getvalue().splitlines(), err.getvalue()

    def test_each_line_names_its_kind(self):
        rows = [median("BM_Unscramble", 3.0, "ms"), median("BM_Unscramble_Baseline", 1500.0, "us"),
                median("BM_SpriteFrame/200", 40.0), median("BM_SpriteFrame_Baseline/200", 10.0),
                median("BM_ItemLookup", 12.0), median("BM_ItemLookup_Baseline", 10.0)]
        status, lines, err = self.run_on(rows)
        self.assertEqual(status, 0, err)
        self.assertEqual(lines, [
            "BM_ItemLookup: 12.0 ns vs like-for-like baseline 10.0 ns = 1.20x",
            "BM_SpriteFrame/200: 40.0 ns vs floor baseline 10.0 ns = 4.00x",
            "BM_Unscramble: 3.00 ms vs floor baseline 1500 us = 2.00x",
        ])

    def test_a_pair_of_no_known_kind_fails_the_run(self):
        rows = [median("BM_Unknown", 2.0), median("BM_Unknown_Baseline", 1.0),
                median("BM_ItemLookup", 12.0), median("BM_ItemLookup_Baseline", 10.0)]
        status, lines, err = self.run_on(rows)
        self.assertEqual(status, 1)
        self.assertIn("BM_Unknown: 2.00 ns vs unclassified baseline 1.00 ns = 2.00x", lines)
        self.assertIn("BM_Unknown", err)


if __name__ == "__main__":
    unittest.main()
