"""Prints, for every benchmark X with a partner X_Baseline, the two medians, their ratio and the
baseline's kind; then, for every benchmark with its own counters and no partner, its median and the
counters' medians.

A baseline is a floor (a part of the job the code must do anyway: a bare parse, a memcpy, the same
draw without the decisions), so that the ratio says what the rest costs and never reaches 1; or
like-for-like (the whole job done another way: a plain hash map, bare libzip, zlib), so that 1 is
par. KINDS says which for every pair; a pair missing from it is printed as unclassified and the
exit status is 1, so that a new pair cannot go unsorted.

Usage: ratios.py RESULT.json...  (Google Benchmark JSON, run with repetitions so that medians exist)
"""

import json
import sys

TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
SUFFIX = "_Baseline"
FLOOR, LIKE = "floor", "like-for-like"
# By family (the name before any "/").
KINDS = {
    "BM_ActionQueue_4Producers": LIKE,
    "BM_AutoFightTick": LIKE,
    "BM_AutoFindRoad": FLOOR,
    "BM_BagCommands": LIKE,
    "BM_CharacterFrame": FLOOR,
    "BM_ChatMiniBursts": LIKE,
    "BM_ChatCommandsToMiniChat": FLOOR,
    "BM_ChatCommandsToWindow": FLOOR,
    "BM_CharacterNewAction": FLOOR,
    "BM_ColdPan": LIKE,
    "BM_ConfigLoad": FLOOR,
    "BM_ConfigTables": FLOOR,
    "BM_ConfigTablesAtScale": FLOOR,
    "BM_CraftingListAndRecipe": FLOOR,
    "BM_FindNearestEnemy": LIKE,
    "BM_FindPath": LIKE,
    "BM_ForgeEnhancePreviews": FLOOR,
    "BM_Frame_1000IdleComponents": FLOOR,
    "BM_HudFightFrames": LIKE,
    "BM_ImagesFromOneArchive": FLOOR,
    "BM_ItemLookup": LIKE,
    "BM_ItemSlotData": FLOOR,
    "BM_ItemToolTipText": FLOOR,
    "BM_LabelFrame": FLOOR,
    "BM_LuckySpinFrames": FLOOR,
    "BM_NoticesToBoardAndLines": LIKE,
    "BM_PannedFrame": FLOOR,
    "BM_PetRosterToWindow": FLOOR,
    "BM_ParseHostileText": FLOOR,
    "BM_Pool_TakeAndReturnFiveRenderers": LIKE,
    "BM_PrayerRollFrames": FLOOR,
    "BM_ReadArchive": LIKE,
    "BM_Reassembly": FLOOR,
    "BM_RoleDataDecode": LIKE,
    "BM_RoleDataDecodeCompressed": LIKE,
    "BM_RoleDataEncode": LIKE,
    "BM_RoleDataEncodeCompressed": LIKE,
    "BM_RouteMix": FLOOR,
    "BM_SeashellSpinFrames": FLOOR,
    "BM_SendPath": FLOOR,
    "BM_ServerListDecodeAndGroup": FLOOR,
    "BM_ShortWalkOnLargeMap": LIKE,
    "BM_SkillResultBurst": FLOOR,
    "BM_SpriteFrame": FLOOR,
    "BM_StandingUpdates": LIKE,
    "BM_TaskPost": LIKE,
    "BM_TeamAttributesToBothViews": FLOOR,
    "BM_TopRankingTabSwitch": LIKE,
    "BM_UnZipFile": LIKE,
    "BM_Unscramble": FLOOR,
    "BM_VoiceClipUpAndBack": FLOOR,
}
UNSORTED = "unclassified"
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
    unsorted = set()
    for name in sorted(found):
        base = baseline_name(name)
        if name.partition("/")[0].endswith(SUFFIX) or base not in found:
            continue
        (t, unit, _), (b, bunit, _) = found[name], found[base]
        if b <= 0:
            print(f"{name}: baseline median is zero", file=sys.stderr)
            continue
        ratio = (t * TO_NS[unit]) / (b * TO_NS[bunit])
        family = name.partition("/")[0]
        kind = KINDS.get(family, UNSORTED)
        if kind == UNSORTED:
            unsorted.add(family)
        print(f"{name}: {show(t, unit)} vs {kind} baseline {show(b, bunit)} = {ratio:.2f}x")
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
    if unsorted:
        print(f"no kind in ratios.py's KINDS for {', '.join(sorted(unsorted))}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
