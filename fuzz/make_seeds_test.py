#!/usr/bin/python3
"""The fuzz targets' seed corpus: make_seeds_test.py SAMPLE_DIR (the packed sample data of the build).

Every target of targets.txt gets seeds, each within the target's longest input, and the file decoders'
seeds are the project's own sample files whole. That every seed decodes is checked by scripts/fuzz.sh,
which runs each target over its seeds before fuzzing.
"""

import io
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = None


def targets():
    out = {}
    with open(os.path.join(HERE, "targets.txt")) as f:
        for line in f:
            line = line.split("#")[0].split()
            if line:
                out[line[0]] = int(line[1])
    return out


def make_seeds(out, sample):
    return subprocess.run(["/usr/bin/python3", os.path.join(HERE, "make_seeds.py"), out, sample],
                          capture_output=True, text=True)


def corpus(folder):
    seeds = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            seeds[name] = f.read()
    return seeds


class SeedCorpus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        done = make_seeds(cls.tmp.name, SAMPLE)
        if done.returncode != 0:
            raise AssertionError("make_seeds.py failed: " + done.stderr)
        cls.seeds = {t: corpus(os.path.join(cls.tmp.name, t)) for t in os.listdir(cls.tmp.name)}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_target_has_seeds_within_its_longest_input(self):
        limits = targets()
        self.assertEqual(sorted(self.seeds), sorted(limits), "targets with seeds and targets run differ")
        for target, limit in limits.items():
            with self.subTest(target=target):
                self.assertTrue(self.seeds[target], "no seeds")
                longest = max(self.seeds[target].items(), key=lambda kv: len(kv[1]))
                self.assertLessEqual(len(longest[1]), limit, f"{longest[0]} would be cut")

    def test_the_archive_seeds_are_the_packed_sample_archives_whole(self):
        packed = []
        scrambled = 0
        for folder, _, files in os.walk(os.path.join(SAMPLE, "Data")):
            for name in files:
                if name.endswith(".rpk"):
                    with open(os.path.join(folder, name), "rb") as f:
                        packed.append(f.read())
                    # The configuration and the map archives are stored scrambled.
                    scrambled += name == "Config.rpk" or os.path.basename(folder) == "MapConfig"
        self.assertGreaterEqual(len(packed), 2)
        seeded = sorted(seed[1:] for seed in self.seeds["archive"].values())
        self.assertEqual(seeded, sorted(packed))
        # The scrambled archives are marked so; the plain archives are not.
        marks = sorted(seed[0] for seed in self.seeds["archive"].values())
        self.assertEqual(marks, [0] * (len(packed) - scrambled) + [1] * scrambled)

    def test_the_picture_sound_and_sheet_seeds_hold_the_sample_entries_whole(self):
        entries = {".png": [], ".wav": [], ".sheet.xml": []}
        for folder, _, files in os.walk(os.path.join(SAMPLE, "Data")):
            for name in files:
                with open(os.path.join(folder, name), "rb") as f:
                    data = f.read()
                if not zipfile.is_zipfile(io.BytesIO(data)):
                    continue  # the scrambled configuration
                with zipfile.ZipFile(io.BytesIO(data)) as z:
                    for entry in z.namelist():
                        for suffix in entries:
                            if entry.endswith(suffix):
                                entries[suffix].append(z.read(entry))
        # Pictures and sheets come after a leading byte and a leading picture size.
        for target, suffix, skip in [("picture", ".png", 1), ("sound", ".wav", 0), ("sheet", ".sheet.xml", 4)]:
            with self.subTest(target=target):
                self.assertTrue(entries[suffix], "the sample has no " + suffix)
                seeded = {seed[skip:] for seed in self.seeds[target].values()}
                for data in entries[suffix]:
                    self.assertIn(data, seeded)

    def test_the_configuration_seeds_are_the_sample_configuration_files_each_picked_once(self):
        config = os.path.join(os.path.dirname(HERE), "data", "sample", "Config")
        files = []
        for folder, _, names in os.walk(config):
            for name in names:
                with open(os.path.join(folder, name), "rb") as f:
                    files.append(f.read())
        seeds = list(self.seeds["config"].values())
        self.assertEqual(sorted(seed[1:] for seed in seeds), sorted(files))
        self.assertEqual(sorted(seed[0] for seed in seeds), list(range(len(files))))

    def test_without_the_packed_sample_it_fails_naming_what_to_build(self):
        with tempfile.TemporaryDirectory() as out, tempfile.TemporaryDirectory() as empty:
            done = make_seeds(out, empty)
            self.assertNotEqual(done.returncode, 0)
            self.assertIn("sample_data", done.stderr)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__.strip())
    SAMPLE = sys.argv.pop(1)
    unittest.main()
