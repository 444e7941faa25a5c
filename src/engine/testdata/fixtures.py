"""Makes archive fixtures with Python's standard library only, independently of the client's code.

Usage: fixtures.py ZIP_ORDER_JSON | fixtures.py list ZIP | fixtures.py scramble IN OUT HEXKEY
  {"out": PATH, "scramble": HEXKEY or null,
   "entries": [{"name": NAME, "method": "stored" | "deflated", one of:
                "text": TEXT | "hex": HEX | "png": {"width": W, "height": H, "rgba": [R, G, B, A]} |
                "wav": {"rate": RATE, "channels": C, "frames": N} | "link": TARGET (a Unix link entry)}]}
Writes a zip with zipfile (UTF-8 names where needed), then scrambles it when a key is given.
"list" prints {name: text} of a plain zip as JSON; "scramble" scrambles a whole file.
"""

import io
import json
import math
import struct
import sys
import wave
import zipfile
import zlib

HEADER = 136


def scramble(data, key):
    """The archive scramble, written from its description: key mix, second swap, first swap."""
    block = bytearray(data)
    if len(block) <= HEADER:
        return bytes(block)
    body = block[HEADER:]
    b = len(body)
    q = (b + 3) // 4
    for i in range(b):
        body[i] ^= key[i % 128]
    r = b - 3 * q
    for i in range(0, max(r, 0), 2):
        body[2 * q + i], body[3 * q + i] = body[3 * q + i], body[2 * q + i]
    for i in range(1, q, 2):
        body[i], body[q + i] = body[q + i], body[i]
    return bytes(block[:HEADER] + body)


def png(width, height, rgba):
    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))

    row = b"\x00" + bytes(rgba) * width
    raw = row * height
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def wav(rate, channels, frames):
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        samples = bytearray()
        for i in range(frames):
            value = int(8000 * math.sin(2 * math.pi * 440 * i / rate))
            samples += struct.pack("<h", value) * channels
        w.writeframes(bytes(samples))
    return out.getvalue()


def content(entry):
    if "text" in entry:
        return entry["text"].encode("utf-8")
    if "hex" in entry:
        return bytes.fromhex(entry["hex"])
    if "png" in entry:
        p = entry["png"]
        return png(p["width"], p["height"], p["rgba"])
    if "wav" in entry:
        w = entry["wav"]
        return wav(w["rate"], w["channels"], w["frames"])
    raise ValueError("entry without content: " + entry["name"])


def main(argv):
    if argv[1] == "list":
        with zipfile.ZipFile(argv[2]) as z:
            print(json.dumps({n: z.read(n).decode("utf-8", "replace") for n in z.namelist()}, ensure_ascii=False))
        return 0
    if argv[1] == "scramble":
        with open(argv[2], "rb") as f:
            data = f.read()
        with open(argv[3], "wb") as f:
            f.write(scramble(data, bytes.fromhex(argv[4])))
        return 0
    order = json.loads(argv[1])
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as z:
        for entry in order["entries"]:
            method = zipfile.ZIP_STORED if entry.get("method") == "stored" else zipfile.ZIP_DEFLATED
            info = zipfile.ZipInfo(entry["name"], date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = method
            if "link" in entry:
                info.create_system = 3
                info.external_attr = 0o120777 << 16
                z.writestr(info, entry["link"].encode("utf-8"))
                continue
            z.writestr(info, content(entry))
    data = buffer.getvalue()
    if order.get("scramble"):
        data = scramble(data, bytes.fromhex(order["scramble"]))
    with open(order["out"], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
