"""Writes valid inputs for each fuzz target: make_seeds.py OUT_DIR SAMPLE_DIR (one folder per target).

The connection and binary-table seeds are written from docs/wire.md on their own, so that those targets
start from well-formed packets and records. The file decoders' seeds come from the project's sample
data: SAMPLE_DIR is the packed sample (the build's "sample" folder, holding Data/), data/sample/Config
the configuration it was packed from, data/settings.json the shipped settings. Every seed decodes
(scripts/fuzz.sh checks it), so the fuzzer starts from inputs the client accepts.
"""

import io
import os
import struct
import sys
import zipfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SAMPLE_CONFIG = os.path.join(ROOT, "data", "sample", "Config")
SETTINGS = os.path.join(ROOT, "data", "settings.json")


def packet(raw_id, payload):
    return struct.pack("<iH", len(payload) + 2, raw_id) + payload


def varint(v):
    v &= (1 << 64) - 1
    out = bytearray()
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def record(fields):
    return b"".join(varint(tag << 3) + varint(value) for tag, value in fields)


def reassembly(sizes, stream):
    return bytes([len(sizes) - 1]) + bytes(sizes) + stream


# The binary tables' character table: printable ASCII as itself, then these letters from 0x80 on.
LETTERS = "áàảãạăắằẳẵặâấầẩẫậđéèẻẽẹêếềểễệíìỉĩịóòỏõọôốồổỗộơớờởỡợúùủũụưứừửữựýỳỷỹỵ"


def text(s):
    out = bytes(ord(c) if 0x20 <= ord(c) <= 0x7E else 0x80 + LETTERS.index(c) for c in s)
    return bytes([len(out)]) + out


def texts(*fields):
    return b"".join(text(f) for f in fields)


def actions(weapon, prefix):
    # The weapon kind, then the names of the eleven actions from FightStand to Jump.
    return texts(weapon, *(f"{prefix}{i}" for i in range(1, 12)))


def wire_seeds():
    goods = record([(3, 300), (6, -1), (7, 12)])
    stream = b"".join([
        packet(1, b"0:ok:server"),                  # line login
        packet(65, "a:b::Vũ Khí".encode()),         # text, empty field kept
        packet(30, goods),                          # binary record
        packet(21, struct.pack("<I", 0x00050003)),  # command offset 5 ^ 3
        packet(50164 + 6, b"x:y"),                  # id above 100 carries the offset
        packet(24, struct.pack("<H", 0x1234)),      # scramble key
        packet(23, zlib.compress(goods * 40)),      # compressed record
        packet(65, b"\xff\xc3:\xe1\xbb"),           # bad UTF-8
        packet(999, b""),                           # unknown id
    ])
    seeds = {
        "reassembly": [
            reassembly([0], stream),
            reassembly([7, 1, 0, 64], stream),
            reassembly([3], packet(66, b"1:2:3") + struct.pack("<iH", 1, 30)),  # then a bad length
            reassembly([1, 200], packet(20, b"only-one-field") + packet(31, b"")),
        ],
        "records": [
            bytes([0, 0, 0]) + goods,
            bytes([1, 0, 0]) + record([(1, 7), (5, 1 << 40)]),
            bytes([2, 0, 0]) + record([(1, 0), (2, 99), (3, 2)]),
            bytes([3, 0, 0]) + zlib.compress(goods * 30),
            bytes([4, 3, 1]) + b"\0\0" + goods,
            bytes([0, 0, 0]) + zlib.compress(goods)[:-3],  # incomplete stream: read as it is
        ],
        "inflate": [
            bytes([0x10, 0x00]) + zlib.compress(b"hello " * 200),
            bytes([0x00, 0x20]) + zlib.compress(bytes(range(256)) * 4, 9),
            bytes([0x7F, 0xFF]) + zlib.compress(b"z" * 4000)[:-1],
            bytes([0x00, 0x05]) + zlib.compress(b"fits"),
        ],
        # First byte: 0-3 picks a binary table, 4 the property text.
        "tables": [
            bytes([0]) + bytes([2]) + actions("0", "đứng") + actions("1", "chạy") + bytes([1]) + actions("1", "cưỡi"),
            bytes([0]) + bytes([0, 0]),
            bytes([0]) + bytes([1]) + actions("2", "a") + bytes([0]) + text("x"),  # a stray byte after the tables
            bytes([1]) + texts("sound/char", "attack", "nam.wav", "nữ.mp3", "die", "", "x.wav.mp3"),
            bytes([1]) + texts(""),
            bytes([2]) + texts("sound/monster", "101", "a.wav", "b", "c", "d", "e", "f", "g", "102", "", "", "", "", "", "", "gầm"),
            bytes([3]) + texts("7", "bay.wav", "tan", "nổ.mp3", "-12", "", "", ""),
            bytes([3]) + texts("abc", "", "", ""),  # not an integer identifier
            bytes([4]) + b"5_3_120_0_0|6_8_10_20_30",
            bytes([4]) + b"1_7_text_0_0",
            bytes([4]) + b"5_3_120",
            bytes([4]),
        ],
    }
    return seeds


def sample_archives(sample):
    """Every packed sample archive, by its path under the sample folder."""
    data = os.path.join(sample, "Data")
    found = {}
    for folder, _, files in os.walk(data):
        for name in files:
            if name.endswith(".rpk"):
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    found[os.path.relpath(path, sample)] = f.read()
    if not any(p.endswith("Config.rpk") for p in found):
        raise SystemExit(f"make_seeds: no packed sample configuration under {data} (build the sample_data target)")
    return dict(sorted(found.items()))


def archive_seeds(archives):
    # First byte: 1 when the archive is stored scrambled (its directory then does not read as a zip).
    return [bytes([0 if zipfile.is_zipfile(io.BytesIO(data)) else 1]) + data for data in archives.values()]


def main(out, sample):
    archives = sample_archives(sample)
    seeds = wire_seeds()
    seeds["archive"] = archive_seeds(archives)
    for target, inputs in seeds.items():
        write(out, target, inputs)


def write(out, target, inputs):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    for i, data in enumerate(inputs):
        with open(os.path.join(folder, f"seed{i}"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit("usage: make_seeds.py OUT_DIR SAMPLE_DIR")
    main(sys.argv[1], sys.argv[2])
