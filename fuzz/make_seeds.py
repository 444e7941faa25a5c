"""Writes valid inputs for each fuzz target: make_seeds.py OUT_DIR SAMPLE_DIR (one folder per target).

The connection and binary-table seeds are written from docs/wire.md on their own, so that those targets
start from well-formed packets and records. The file decoders' seeds come from the project's sample
data: SAMPLE_DIR is the packed sample (the build's "sample" folder, holding Data/), data/sample/Config
the configuration it was packed from, data/settings.json the shipped settings. Every seed decodes
(scripts/fuzz.sh checks it), so the fuzzer starts from inputs the client accepts.
"""

import io
import json
import os
import struct
import sys
import wave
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


def plain_entries(archives, suffix):
    """(archive, entry, bytes) of the plain archives' entries ending with suffix."""
    out = []
    for path, data in archives.items():
        if not zipfile.is_zipfile(io.BytesIO(data)):
            continue  # scrambled
        with zipfile.ZipFile(io.BytesIO(data)) as z:
            for name in sorted(z.namelist()):
                if name.endswith(suffix):
                    out.append((path, name, z.read(name)))
    return out


def archive_seeds(archives):
    # First byte: 1 when the archive is stored scrambled (its directory then does not read as a zip).
    return [bytes([0 if zipfile.is_zipfile(io.BytesIO(data)) else 1]) + data for data in archives.values()]


def png_chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


def png_chunks(png):
    at, out = 8, []
    while at < len(png):
        (n,) = struct.unpack(">I", png[at:at + 4])
        out.append((png[at + 4:at + 8], png[at + 8:at + 8 + n]))
        at += 12 + n
    return out


def png_rgba(png):
    """The pixels of an 8-bit RGBA picture without interlace (what the pack tool writes), as rows of tuples."""
    chunks = png_chunks(png)
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if (depth, colour, interlace) != (8, 6, 0):
        raise SystemExit("make_seeds: the sample picture is not 8-bit RGBA without interlace")
    raw = zlib.decompress(b"".join(data for kind, data in chunks if kind == b"IDAT"))
    stride, rows, prev = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        prev = line
    return rows


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png_encode(rows, colour, depth, sample, extra=(), interlace=False, palette=None):
    """A PNG of the pixels in another form; sample(rgba) gives the pixel's samples at that depth."""
    height, width = len(rows), len(rows[0])

    def line(pixels):
        values = [v for p in pixels for v in sample(p)]
        if depth == 16:
            return b"\0" + b"".join(struct.pack(">H", v) for v in values)
        if depth == 8:
            return b"\0" + bytes(values)
        bits = "".join(format(v, f"0{depth}b") for v in values)
        bits += "0" * (-len(bits) % 8)
        return b"\0" + bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))

    if interlace:
        raw = b"".join(line(rows[y][x0::dx]) for x0, y0, dx, dy in ADAM7 if x0 < width for y in range(y0, height, dy))
    else:
        raw = b"".join(line(r) for r in rows)
    head = png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 1 if interlace else 0))
    if palette is not None:
        head += png_chunk(b"PLTE", b"".join(bytes(c[:3]) for c in palette))
        head += png_chunk(b"tRNS", bytes(c[3] for c in palette))
    body = b"".join(png_chunk(kind, data) for kind, data in extra)
    return b"\x89PNG\r\n\x1a\n" + head + body + png_chunk(b"IDAT", zlib.compress(raw)) + png_chunk(b"IEND", b"")


def grey(p):
    return (p[0] * 299 + p[1] * 587 + p[2] * 114) // 1000


def picture_seeds(archives):
    # First byte: 1 to have the target put the chunks' checksums right before decoding.
    pictures = [data for _, _, data in plain_entries(archives, ".png")]
    rows = png_rgba(pictures[0])
    palette = sorted({p for r in rows for p in r})[:256]
    index = {p: i for i, p in enumerate(palette)}
    forms = [
        png_encode(rows, 2, 8, lambda p: p[:3], extra=[(b"gAMA", struct.pack(">I", 45455))]),
        png_encode(rows, 0, 8, lambda p: (grey(p),), extra=[(b"tEXt", b"Title\0" + b"MapSprite")]),
        png_encode(rows, 0, 4, lambda p: (grey(p) >> 4,)),
        png_encode(rows, 4, 16, lambda p: (grey(p) * 257, p[3] * 257)),
        png_encode(rows, 3, 8, lambda p: (index.get(p, 0),), palette=palette),
        png_encode(rows, 6, 8, lambda p: p, interlace=True),
        png_encode(rows, 6, 16, lambda p: tuple(v * 257 for v in p), interlace=True),
    ]
    return [b"\0" + pictures[0]] + [b"\1" + p for p in pictures + forms]


def riff(format_chunk, data, extra=b""):
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(format_chunk)) + format_chunk + extra
    body += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wave_format(tag, channels, rate, bits):
    # Tag 1 is integer PCM, 3 floating point (whose header carries an empty extension).
    block = channels * bits // 8
    head = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    return head + (b"\0\0" if tag == 3 else b"")


def sound_seeds(archives):
    sounds = [data for _, _, data in plain_entries(archives, ".wav")]
    shortest = min(sounds, key=len)
    with wave.open(io.BytesIO(shortest)) as w:
        rate, samples = w.getframerate(), w.readframes(w.getnframes())
        if (w.getnchannels(), w.getsampwidth()) != (1, 2):
            raise SystemExit("make_seeds: the sample sound is not 16-bit mono")
    values = [v for (v,) in struct.iter_unpack("<h", samples)]
    name = b"INAM" + struct.pack("<I", 8) + b"soi_can\0"
    forms = [
        riff(wave_format(1, 1, rate, 8), bytes((v >> 8) + 128 for v in values)),
        riff(wave_format(1, 1, rate, 24), b"".join(struct.pack("<i", v << 8)[:3] for v in values)),
        riff(wave_format(3, 1, rate, 32), b"".join(struct.pack("<f", v / 32768) for v in values),
             extra=b"fact" + struct.pack("<II", 4, len(values))),
        riff(wave_format(1, 2, rate, 16), b"".join(struct.pack("<hh", v, -v if v > -32768 else 32767) for v in values)),
        riff(wave_format(1, 1, rate, 16), samples, extra=b"LIST" + struct.pack("<I", 4 + len(name)) + b"INFO" + name),
    ]
    return sounds + forms


def sheet_seeds(archives):
    # First four bytes: the picture's width and height, from the picture beside the sheet.
    pictures = {(path, name): data for path, name, data in plain_entries(archives, ".png")}
    seeds = []
    for path, name, sheet in plain_entries(archives, ".sheet.xml"):
        picture = pictures[(path, name[:-len(".sheet.xml")] + ".png")]
        width, height = struct.unpack(">II", picture[16:24])
        seeds.append(struct.pack(">HH", width, height) + sheet)
    return seeds


def settings_seeds():
    # The shipped settings as defaults; after a zero byte, overrides of the same types and a new key.
    with open(SETTINGS, "rb") as f:
        defaults = f.read()
    shipped = json.loads(defaults)
    overrides = [
        {"inflateCapBytes": shipped["inflateCapBytes"] // 2, "reachability": "NotReachable"},
        {"defaultCdnUrl": "http://cdn.test/Tài nguyên/", "webStallSeconds": 5, "debugTimings": [1, 2.5, {"on": True}]},
    ]
    return [defaults] + [defaults + b"\0" + json.dumps(o, ensure_ascii=False).encode() for o in overrides]


def prefs_seeds():
    # The store's own form, with the keys the client keeps.
    stores = [
        {"NewLastServerInfoID": {"int": 3}},
        {"NewLastServerInfoID": {"int": -2147483648}, "volume": {"float": 0.75}, "account": {"string": "Tài khoản"}},
        {"music": {"float": 1}, "empty": {"string": ""}},
        {},
    ]
    return [json.dumps(s, ensure_ascii=False, indent=1).encode() for s in stores]


def version_seeds():
    # First byte: 0 for the version file, 1 for an update list. Written in the forms the client reads.
    version = (
        '\ufeff<?xml version="1.0" encoding="utf-8"?>\n<Version>\n'
        '  <Application VerText="1.4.2" VerCode="11" />\n'
        '  <Resource VerText="Tài nguyên 5" VerCode="5" />\n'
        '  <LoadingResourceScreen FileName="loading.png" MD5="0cc175b9c0f1b6a831c399e269772661" />\n'
        '  <Store AppsIosUrl="https://store.test/ios" AppsAndroidUrl="https://store.test/android"'
        ' Msg="Đã có phiên bản mới &amp; hãy cập nhật!" />\n'
        '  <UpdateInfo PushVoiceUrl="http://127.0.0.1:8600/push" GetVoiceUrl="http://127.0.0.1:8600/get"'
        ' ServerListUrl="http://127.0.0.1:8601/ServerList.aspx" ServerListUrlBackUp="http://127.0.0.1:8602/ServerList.aspx"'
        ' VerifyAccountSDK="http://127.0.0.1:8600/verify" LoginAccountSDK="http://127.0.0.1:8600/login"'
        ' RegisterAccountSDK="http://127.0.0.1:8600/register" FileUpdateUrl="Update/UpdateList.xml" />\n'
        '</Version>\n')
    update = (
        '<?xml version="1.0" encoding="utf-8"?>\n<UpdateList>\n'
        '  <File ID="1" FileSize="36700" Name="Data/Config.rpk" IsEncryption="True" MD5="aa" />\n'
        '  <File ID="2" FileSize="0" Name="Cấu hình.xml" IsEncryption="false" MD5="" />\n'
        '  <Zip ID="7" FileSize="23571" Name="Data/Resources/Sound/CharacterSound.rpk" Flag="-2" IsMap="False"'
        ' IsFistDownload="TRUE" MD5="bb" />\n'
        '  <Zip ID="+8" FileSize="2147483647" Name="map_01.rpk" Flag="0" IsMap="true" IsFistDownload="false" MD5="cc" />\n'
        '</UpdateList>\n')
    return [b"\0" + version.encode(), b"\1" + update.encode(), b"\1<UpdateList/>"]


def config_seeds():
    # First byte: the file's place among the sample configuration's files in name order.
    paths = sorted(os.path.relpath(os.path.join(folder, name), SAMPLE_CONFIG).replace(os.sep, "/")
                   for folder, _, files in os.walk(SAMPLE_CONFIG) for name in files)
    if len(paths) > 256:
        raise SystemExit("make_seeds: more configuration files than one byte picks")
    seeds = []
    for i, path in enumerate(paths):
        with open(os.path.join(SAMPLE_CONFIG, path), "rb") as f:
            seeds.append(bytes([i]) + f.read())
    return seeds


def main(out, sample):
    archives = sample_archives(sample)
    seeds = wire_seeds()
    seeds["archive"] = archive_seeds(archives)
    seeds["picture"] = picture_seeds(archives)
    seeds["sound"] = sound_seeds(archives)
    seeds["sheet"] = sheet_seeds(archives)
    seeds["settings"] = settings_seeds()
    seeds["prefs"] = prefs_seeds()
    seeds["version"] = version_seeds()
    seeds["config"] = config_seeds()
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
