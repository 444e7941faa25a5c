"""Prints, for every benchmark X with a partner X_Baseline, the two medians and their ratio; then,
for every benchmark with its own counters and no partner, its median and the counters' medians.

Usage: ratios.py RESULT.json...  (Google Benchmark JSON, run with repetitions so that medians exist)
"""

import json
import sys

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
SUFFIX = "_Baseline"
# What every row holds; anything else numeric is a counter of the benchmark's own.
ROW_KEYS = {"family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
            "iterations", "real_time", "cpu_time", "bytes_per_second", "items_per_second"}


def baseline_name(name):
    # The suffix goes on the family, before any "/argument" or "/real_time" parts.
    family, sep, rest = name.partition("/")
    return family + SUFFIX + sep + rest


def medians(paths):
    found = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            report = json.load(f)
        for row in report.get("benchmarks", []):
            if row.get("run_type") != "aggregate" or row.get("aggregate_name") != "median":
                continue
            if row.get("error_occurred"):
                continue
            counters = {k: v for k, v in row.items() if k not in ROW_KEYS and isinstance(v, (int, float))}
            found[row["run_name"]] = (float(row["real_time"]), row.get("time_unit", "ns"), counters)
    return found


def show(value, unit):
    digits = 0 if value >= 100 else 1 if value >= 10 else 2
    return f"{value:.{digits}f} {unit}"


def figure(value):
    # Ratios near 1 keep three places; counts and large figures fewer.
    digits = 0 if abs(value) >= 100 else 1 if abs(value) >= 10 else 3
    return f"{value:.{digits}f}"


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = medians(argv[1:])
    lines = 0
    for name in sorted(found):
        base = baseline_name(name)
        if name.partition("/")[0].endswith(SUFFIX) or base not in found:
            continue
        (t, unit, _), (b, bunit, _) = found[name], found[base]
        if b <= 0:
            print(f"{name}: baseline median is zero", file=sys.stderr)
            continue
        ratio = (t * TO_NS[unit]) / (b * TO_NS[bunit])
        print(f"{name}: {show(t, unit)} vs baseline {show(b, bunit)} = {ratio:.2f}x")
        lines += 1
    for name in sorted(found):
        t, unit, counters = found[name]
        if not counters or name.partition("/")[0].endswith(SUFFIX) or baseline_name(name) in found:
            continue
        figures = ", ".join(f"{key} = {figure(value)}" for key, value in sorted(counters.items()))
        print(f"{name}: {show(t, unit)}; {figures}")
        lines += 1
    if lines == 0:
        print("no benchmark with a baseline partner among the medians", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
