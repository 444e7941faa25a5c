import json
import random
import struct
import unittest
from pathlib import Path

import wire

VECTORS_PATH = Path(__file__).resolve().parents[2] / "src" / "net" / "testdata" / "wire_vectors.json"
VECTORS = json.loads(VECTORS_PATH.read_text(encoding="utf-8"))


def unhex(text):
    return bytes.fromhex(text)


class HandMadeVectors(unittest.TestCase):
    def test_client_packets(self):
        for v in VECTORS["client_packets"]:
            with self.subTest(note=v["note"]):
                payload = unhex(v["payload_hex"])
                packet = wire.build_client_packet(v["cmd"], payload, v["offset"], v["stamp"])
                self.assertEqual(packet.hex(), v["packet_hex"])
                self.assertEqual(wire.parse_client_packet(unhex(v["packet_hex"]), v["offset"]),
                                 (v["cmd"], v["stamp"], payload))

    def test_keys(self):
        for v in VECTORS["keys"]:
            with self.subTest(note=v["note"]):
                self.assertEqual(wire.key_from_seed(v["seed"], unhex(v["salt_hex"])).hex(), v["key_hex"])

    def test_scrambled(self):
        for v in VECTORS["scrambled"]:
            with self.subTest(note=v["note"]):
                scrambler = wire.Scrambler()
                scrambler.install_from_seed(v["seed"], unhex(v["salt_hex"]))
                self.assertEqual(scrambler.apply(unhex(v["plain_hex"])).hex(), v["scrambled_hex"])
                self.assertEqual(scrambler.apply(unhex(v["scrambled_hex"])).hex(), v["plain_hex"])

    def test_offsets(self):
        for v in VECTORS["offsets"]:
            with self.subTest(note=v["note"]):
                self.assertEqual(struct.unpack("<I", unhex(v["payload_hex"]))[0], v["v"])
                self.assertEqual(wire.offset_from(v["v"]), v["offset"])

    def test_server_packets(self):
        for v in VECTORS["server_packets"]:
            with self.subTest(note=v["note"]):
                packet = wire.build_server_packet(v["cmd"], unhex(v["payload_hex"]), v["offset"])
                self.assertEqual(packet.hex(), v["packet_hex"])

    def test_stamps(self):
        for v in VECTORS["stamps"]:
            with self.subTest(note=v["note"]):
                self.assertEqual(wire.stamp_from(v["unix_ms"], v["utc_offset_seconds"]), v["stamp"])

    def test_limits(self):
        limits = VECTORS["limits"]
        self.assertEqual(wire.MAX_CLIENT_PAYLOAD, limits["client_max_payload"])
        self.assertEqual(wire.MAX_SERVER_LENGTH, limits["server_max_length"])

    def test_default_salt_is_the_setting_default(self):
        self.assertEqual(wire.salt_from_setting("1A67C81142135D68"), wire.DEFAULT_SALT)


class Refusals(unittest.TestCase):
    def test_largest_payloads(self):
        packet = wire.build_client_packet(160, bytes(wire.MAX_CLIENT_PAYLOAD), 5, 0)
        self.assertEqual(len(packet), wire.MAX_PACKET_SIZE)
        self.assertEqual(wire.parse_client_packet(packet, 5)[0], 160)
        self.assertEqual(len(wire.build_server_packet(30, bytes(wire.MAX_SERVER_PAYLOAD), 0)),
                         wire.MAX_SERVER_LENGTH + 4)

    def test_bad_arguments(self):
        cases = [
            ("oversize client payload", lambda: wire.build_client_packet(160, bytes(131061), 0, 0)),
            ("oversize server payload", lambda: wire.build_server_packet(30, bytes(131070), 0)),
            ("client id above int16", lambda: wire.build_client_packet(32768, b"", 0, 0)),
            ("client id below int16", lambda: wire.build_client_packet(-32769, b"", 0, 0)),
            ("offset above uint16", lambda: wire.build_client_packet(160, b"", 65536, 0)),
            ("negative offset", lambda: wire.build_client_packet(160, b"", -1, 0)),
            ("stamp above int32", lambda: wire.build_client_packet(160, b"", 0, 2**31)),
            ("server id above uint16", lambda: wire.build_server_packet(65536, b"", 0)),
            ("server id wrapping to 100 or less", lambda: wire.build_server_packet(65535, b"", 5)),
            ("seed above uint16", lambda: wire.key_from_seed(65536)),
            ("short salt", lambda: wire.key_from_seed(1, bytes(7))),
            ("v above uint32", lambda: wire.offset_from(2**32)),
        ]
        for name, call in cases:
            with self.subTest(name):
                self.assertRaises(ValueError, call)

    def test_damaged_client_packets(self):
        good = wire.build_client_packet(160, b"1:2", 5, 1000)
        cases = [
            ("short", good[:10], 5),
            ("length field one too big", struct.pack("<i", 11) + good[4:], 5),
            ("one byte missing", good[:-1], 5),
            ("payload byte changed", good[:-1] + b"3", 5),
            ("stamp byte changed", good[:7] + b"\xe9" + good[8:], 5),
            ("check byte changed", good[:6] + bytes([good[6] ^ 1]) + good[7:], 5),
            ("read with another offset", good, 4),
        ]
        for name, data, offset in cases:
            with self.subTest(name):
                self.assertRaises(ValueError, wire.parse_client_packet, data, offset)


class StreamReader(unittest.TestCase):
    def setUp(self):
        self.stream_packets = [(23, b"", 1000), (160, b"1:2", 1001), (-15536, b"x" * 20, -5), (101, b"", 7)]

    def scrambled_stream(self, seed, offset):
        scrambler = wire.Scrambler()
        scrambler.install_from_seed(seed)
        return b"".join(scrambler.apply(wire.build_client_packet(cmd, payload, offset, stamp))
                        for cmd, payload, stamp in self.stream_packets)

    def reader(self, seed, offset):
        reader = wire.ServerStreamReader()
        reader.install_from_seed(seed)
        reader.set_offset(offset)
        reader.feed(b"")
        return reader

    def expected(self):
        return [wire.ClientPacket(cmd, stamp, payload, False) for cmd, payload, stamp in self.stream_packets]

    def test_scramble_twice_is_identity(self):
        rng = random.Random(7)
        for seed in (0, 1, 0xBEEF):
            for size in (0, 1, 7, 8, 9, 300):
                data = bytes(rng.randrange(256) for _ in range(size))
                scrambler = wire.Scrambler()
                scrambler.install_from_seed(seed)
                with self.subTest(seed=seed, size=size):
                    self.assertEqual(scrambler.apply(scrambler.apply(data)), data)
                    scrambler.clear()
                    self.assertEqual(scrambler.apply(data), data)

    def test_every_split_gives_the_same_packets(self):
        stream = self.scrambled_stream(0xBEEF, 5)
        for cut in range(len(stream) + 1):
            with self.subTest(cut=cut):
                reader = self.reader(0xBEEF, 5)
                got = reader.feed(stream[:cut]) + reader.feed(stream[cut:])
                self.assertEqual(got, self.expected())

    def test_byte_by_byte(self):
        stream = self.scrambled_stream(1, 9)
        reader = self.reader(1, 9)
        got = []
        for i in range(len(stream)):
            got += reader.feed(stream[i:i + 1])
        self.assertEqual(got, self.expected())

    def test_bad_length_breaks_the_stream(self):
        for length in (-1, 0, 6, wire.MAX_CLIENT_PAYLOAD + 8):
            with self.subTest(length=length):
                reader = wire.ServerStreamReader()
                self.assertRaises(ValueError, reader.feed, struct.pack("<i", length) + bytes(7))
                # Even good bytes are refused afterwards.
                self.assertRaises(ValueError, reader.feed, wire.build_client_packet(23, b"", 0, 0))

    def test_packets_in_flight_across_a_key_change(self):
        old = wire.build_client_packet(23, b"", 0, 1)
        key = wire.key_from_seed(1)
        new = wire.Scrambler()
        new.install(key)
        reader = wire.ServerStreamReader()
        reader.install_key(key)
        got = reader.feed(old + new.apply(wire.build_client_packet(24, b"", 0, 2)))
        self.assertEqual([(p.cmd, p.stale) for p in got], [(23, True), (24, False)])
        # Once the client has shown the new key, the old one is refused.
        self.assertRaises(ValueError, reader.feed, old)

    def test_a_client_that_never_takes_the_key_is_caught(self):
        reader = wire.ServerStreamReader()
        reader.install_from_seed(1)
        plain = wire.build_client_packet(23, b"", 0, 1)
        for _ in range(wire.ServerStreamReader.STALE_GRACE_PACKETS):
            self.assertTrue(reader.feed(plain)[0].stale)
        self.assertRaises(ValueError, reader.feed, plain)

    def test_offset_in_flight(self):
        reader = wire.ServerStreamReader()
        reader.set_offset(3)
        got = reader.feed(wire.build_client_packet(160, b"", 0, 1) + wire.build_client_packet(160, b"", 3, 1))
        self.assertEqual([(p.cmd, p.stale) for p in got], [(160, True), (160, False)])


if __name__ == "__main__":
    unittest.main()
