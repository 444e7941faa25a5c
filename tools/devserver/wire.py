"""Framing of the game connection as written down in docs/wire.md, for the stand-in server.

Client to server: int32 length (payload + 7), int16 id (+offset above 100), check byte,
int32 time stamp, payload; the whole packet XOR-ed with the connection's 8-byte key.
Server to client: int32 length (payload + 2), uint16 id (+offset above 100), payload.
"""

import struct
import zlib
from collections import namedtuple

DEFAULT_SALT = bytes.fromhex("1A67C81142135D68")

CMD_OFFSET_CHANGE = 21
CMD_SCRAMBLE_KEY = 24

CLIENT_HEADER_SIZE = 11
SERVER_HEADER_SIZE = 6
MAX_PACKET_SIZE = 131071
MAX_CLIENT_PAYLOAD = MAX_PACKET_SIZE - CLIENT_HEADER_SIZE
MAX_SERVER_LENGTH = MAX_PACKET_SIZE
MAX_SERVER_PAYLOAD = MAX_SERVER_LENGTH - 2

# Seconds between 1970-01-01 00:00:00 and the stamp's origin, 08:00:00 the same day.
STAMP_ORIGIN_SECONDS = 28800

ClientPacket = namedtuple("ClientPacket", "cmd stamp payload stale")


def _need_int(name, value, low, high):
    if not isinstance(value, int) or isinstance(value, bool) or not low <= value <= high:
        raise ValueError(f"{name} {value!r} outside {low}..{high}")


def _signed16(value):
    value &= 0xFFFF
    return value - 0x10000 if value >= 0x8000 else value


def crc32(data):
    return zlib.crc32(data) & 0xFFFFFFFF


def check_byte(cmd, crc):
    """Fold of the CRC's four bytes and the sender's id taken as unsigned 16-bit."""
    _need_int("cmd", cmd, -0x8000, 0x7FFF)
    u = cmd & 0xFFFF
    return (crc ^ crc >> 8 ^ crc >> 16 ^ crc >> 24 ^ u ^ u >> 8) & 0xFF


def stamp_from(unix_ms, utc_offset_seconds):
    """Time stamp for a UTC instant in milliseconds seen in a zone of the given offset."""
    total_ms = unix_ms + (utc_offset_seconds - STAMP_ORIGIN_SECONDS) * 1000
    seconds = abs(total_ms) // 1000
    stamp = seconds if total_ms >= 0 else -seconds  # toward zero, not floor
    _need_int("stamp", stamp, -0x80000000, 0x7FFFFFFF)
    return stamp


def build_client_packet(cmd, payload, offset, stamp):
    """Header and payload as the client makes them, before scrambling."""
    _need_int("cmd", cmd, -0x8000, 0x7FFF)
    _need_int("offset", offset, 0, 0xFFFF)
    _need_int("stamp", stamp, -0x80000000, 0x7FFFFFFF)
    payload = bytes(payload)
    if len(payload) > MAX_CLIENT_PAYLOAD:
        raise ValueError(f"payload of {len(payload)} bytes above {MAX_CLIENT_PAYLOAD}")
    wire_id = (cmd + offset if cmd > 100 else cmd) & 0xFFFF
    tail = struct.pack("<i", stamp) + payload
    head = struct.pack("<iHB", len(payload) + 7, wire_id, check_byte(cmd, crc32(tail)))
    return head + tail


def _client_readings(wire_id, offset):
    # Both readings can be possible once id + offset wraps past 2^16; the check byte decides.
    shifted = _signed16(wire_id - offset)
    if shifted > 100:
        yield shifted
    plain = _signed16(wire_id)
    if plain <= 100:
        yield plain


def parse_client_packet(data, offset):
    """(cmd as the client gave it, stamp, payload) of one unscrambled client packet."""
    _need_int("offset", offset, 0, 0xFFFF)
    data = bytes(data)
    if len(data) < CLIENT_HEADER_SIZE:
        raise ValueError(f"packet of {len(data)} bytes is shorter than its header")
    length, wire_id, check, stamp = struct.unpack_from("<iHBi", data)
    if length != len(data) - 4:
        raise ValueError(f"length field {length} does not match {len(data) - 4} bytes")
    if length - 7 > MAX_CLIENT_PAYLOAD:
        raise ValueError(f"payload of {length - 7} bytes above {MAX_CLIENT_PAYLOAD}")
    crc = crc32(data[7:])
    for cmd in _client_readings(wire_id, offset):
        if check_byte(cmd, crc) == check:
            return cmd, stamp, data[CLIENT_HEADER_SIZE:]
    raise ValueError(f"check byte {check:02x} fits no reading of id {wire_id} with offset {offset}")


def key_from_seed(seed, salt=DEFAULT_SALT):
    _need_int("seed", seed, 0, 0xFFFF)
    if len(salt) != 8:
        raise ValueError("salt must be 8 bytes")
    state = seed
    key = bytearray(8)
    for j in range(8):
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        key[j] = ((state >> 16) & 0xFF) ^ salt[j]
    return bytes(key)


def salt_from_setting(text):
    """The salt from the 16 hexadecimal digits of the wireScrambleSalt setting."""
    if len(text) != 16:
        raise ValueError(f"salt setting {text!r} is not 16 hexadecimal digits")
    return bytes.fromhex(text)


def offset_from(v):
    _need_int("v", v, 0, 0xFFFFFFFF)
    return (v >> 16) ^ (v & 0xFFFF)


class Scrambler:
    """The key of one connection; all zero (no change) until the server installs one."""

    def __init__(self):
        self.key = bytes(8)

    def clear(self):
        self.key = bytes(8)

    def install(self, key):
        if len(key) != 8:
            raise ValueError("key must be 8 bytes")
        self.key = bytes(key)

    def install_from_seed(self, seed, salt=DEFAULT_SALT):
        self.install(key_from_seed(seed, salt))

    def apply(self, data):
        """XOR of one whole packet; key position 0 is the packet's first byte."""
        n = len(data)
        if n == 0:
            return b""
        pad = (self.key * (n // 8 + 1))[:n]
        mixed = int.from_bytes(data, "little") ^ int.from_bytes(pad, "little")
        return mixed.to_bytes(n, "little")


def build_server_packet(cmd, payload, offset):
    _need_int("cmd", cmd, 0, 0xFFFF)
    _need_int("offset", offset, 0, 0xFFFF)
    payload = bytes(payload)
    if len(payload) > MAX_SERVER_PAYLOAD:
        raise ValueError(f"payload of {len(payload)} bytes above {MAX_SERVER_PAYLOAD}")
    wire_id = cmd
    if cmd > 100:
        wire_id = (cmd + offset) & 0xFFFF
        if wire_id <= 100:
            # The client subtracts only from ids above 100, so it would read another command.
            raise ValueError(f"id {cmd} with offset {offset} wraps to {wire_id}")
    return struct.pack("<iH", len(payload) + 2, wire_id) + payload


class ServerStreamReader:
    """Cuts the client's byte stream into packets, unscrambling each with the connection's key.

    A key or offset change on the server takes effect at the next packet, but packets the
    client made before it read the change may still be in flight: for a few packets the
    previous settings are tried when the current ones fail, and such packets are marked stale.
    A bad length or a check byte no setting fits breaks the stream for good.
    """

    STALE_GRACE_PACKETS = 4
    MAX_OLD_SETTINGS = 3

    def __init__(self):
        self.scrambler = Scrambler()
        self.offset = 0
        self._old = []  # earlier (key, offset), newest first
        self._grace = 0
        self._pending = bytearray()
        self.broken = None  # reason, once the stream is broken

    def _changing(self):
        self._old.insert(0, (self.scrambler.key, self.offset))
        del self._old[self.MAX_OLD_SETTINGS:]
        self._grace = self.STALE_GRACE_PACKETS

    def install_key(self, key):
        self._changing()
        self.scrambler.install(key)

    def install_from_seed(self, seed, salt=DEFAULT_SALT):
        self.install_key(key_from_seed(seed, salt))

    def set_offset(self, offset):
        _need_int("offset", offset, 0, 0xFFFF)
        self._changing()
        self.offset = offset

    def feed(self, data):
        """Complete packets the bytes finish, as ClientPacket tuples, in order."""
        if self.broken:
            raise ValueError(f"stream broken earlier: {self.broken}")
        self._pending += data
        packets = []
        while True:
            try:
                packet = self._take()
            except ValueError as error:
                self.broken = str(error)
                raise
            if packet is None:
                return packets
            packets.append(packet)

    def _take(self):
        buf = self._pending
        if len(buf) < 4:
            return None
        settings = [(self.scrambler.key, self.offset)] + self._old
        scrambler = Scrambler()
        for age, (key, offset) in enumerate(settings):
            scrambler.install(key)
            (length,) = struct.unpack("<i", scrambler.apply(bytes(buf[:4])))
            if not 7 <= length <= MAX_CLIENT_PAYLOAD + 7:
                continue
            if len(buf) < length + 4:
                return None  # wait for the whole packet under the newest plausible setting
            try:
                cmd, stamp, payload = parse_client_packet(scrambler.apply(bytes(buf[:length + 4])), offset)
            except ValueError:
                continue
            del buf[:length + 4]
            self._settle(age)
            return ClientPacket(cmd, stamp, payload, age > 0)
        raise ValueError("no packet under the current or recent key and offset")

    def _settle(self, age):
        if age == 0:
            self._old.clear()
            return
        del self._old[age:]  # settings older than the one that fitted are gone for good
        self._grace -= 1
        if self._grace <= 0:
            self._old.clear()
