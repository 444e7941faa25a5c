"""Stand-in game server for tests and the demo, on the framing of wire.py.

Binds 127.0.0.1 on a free port, prints the port as the first line of standard output (and writes
it to --port-file when given), and serves every connection on its own thread:

- sends command 21 (--offset-value) and 24 (--seed) first, unless --silent;
- reads the client's packets, unscrambled and with the offset undone, and logs each as one JSON
  line: {"conn": 1, "cmd": 22, "stale": false, "text": "..."} (or "hex" when the payload is not
  printable UTF-8), with lines for "session", "closed", "broken" and "cut" events;
- appends every byte received, exactly as it came over the wire, to --record;
- answers from the --script of replies (JSON):

    {"on_connect": [packet, ...],          sent right after 21 and 24
     "replies": {"105": [packet, ...]}}    sent each time a packet of that id arrives

  where a packet is {"cmd": 138, "text": "a:b"}, {"cmd": 30, "hex": "0001"} or
  {"cmd": 131, "record": "SCModGoods", "fields": {"ID": 7}} (encoded with the modules protoc
  generated into --proto-py, the zlib rule of docs/wire.md applied), and "cut": true sends only
  the header and half the payload of that packet, then closes the connection.

--silent accepts and sends nothing at all; it only reads (and records) until the client closes.
The server exits when its parent process goes away or after --lifetime seconds.
"""

import argparse
import importlib
import json
import os
import socket
import struct
import sys
import threading
import time
import zlib
from pathlib import Path

import wire


def load_record_types(folder):
    """Message classes of every *_pb2.py module under the folder, by short and full name."""
    sys.path.insert(0, str(folder))
    types = {}
    for path in sorted(Path(folder).rglob("*_pb2.py")):
        module = importlib.import_module(".".join(path.relative_to(folder).with_suffix("").parts))
        package = module.DESCRIPTOR.package
        for name in module.DESCRIPTOR.message_types_by_name:
            cls = getattr(module, name)
            types[name] = cls
            types[f"{package}.{name}" if package else name] = cls
    return types


def encode_record(cls, fields):
    from google.protobuf import json_format

    data = json_format.ParseDict(fields, cls()).SerializeToString(deterministic=True)
    if len(data) > 256:
        packed = zlib.compress(data)  # default level: header 78 9C
        if len(packed) < len(data):
            return packed
    return data


def load_script(path, proto_py, offset):
    """The script's packets encoded once: {"on_connect": [(bytes, cut_at)], "replies": {id: [...]}}."""
    script = json.loads(Path(path).read_text(encoding="utf-8")) if path else {}
    unknown = set(script) - {"on_connect", "replies"}
    if unknown:
        raise ValueError(f"unknown script keys {sorted(unknown)}")
    types = None

    def encode(item):
        nonlocal types
        if "text" in item:
            payload = item["text"].encode("utf-8")
        elif "hex" in item:
            payload = bytes.fromhex(item["hex"])
        elif "record" in item:
            if types is None:
                if not proto_py:
                    raise ValueError("record payloads need --proto-py")
                types = load_record_types(proto_py)
            if item["record"] not in types:
                raise ValueError(f"no record type {item['record']!r} in {proto_py}")
            payload = encode_record(types[item["record"]], item.get("fields", {}))
        else:
            raise ValueError(f"packet {item!r} has no text, hex or record")
        packet = wire.build_server_packet(item["cmd"], payload, offset)
        cut_at = None
        if item.get("cut"):
            if len(payload) < 2:
                raise ValueError(f"packet {item!r}: a cut needs a payload of two bytes or more")
            cut_at = wire.SERVER_HEADER_SIZE + len(payload) // 2
        return packet, cut_at

    return {
        "on_connect": [encode(p) for p in script.get("on_connect", [])],
        "replies": {int(k): [encode(p) for p in v] for k, v in script.get("replies", {}).items()},
    }


class Output:
    """The log (JSON lines) and the record of received bytes, shared by all connections."""

    def __init__(self, log_path, record_path):
        self._lock = threading.Lock()
        self._log = open(log_path, "a", encoding="utf-8") if log_path else sys.stdout
        self._record = open(record_path, "ab") if record_path else None

    def log(self, **entry):
        line = json.dumps(entry, ensure_ascii=False)
        with self._lock:
            self._log.write(line + "\n")
            self._log.flush()

    def record(self, data):
        if self._record:
            with self._lock:
                self._record.write(data)
                self._record.flush()


def describe(payload):
    try:
        text = payload.decode("utf-8")
        if text.isprintable():
            return {"text": text}
    except UnicodeDecodeError:
        pass
    return {"hex": payload.hex()}


def send_all(conn, packets, out, number):
    """Sends the packets; False when one was cut and the connection is closed."""
    for packet, cut_at in packets:
        if cut_at is None:
            conn.sendall(packet)
            continue
        conn.sendall(packet[:cut_at])
        out.log(conn=number, event="cut", sent=cut_at, of=len(packet))
        conn.shutdown(socket.SHUT_WR)  # a FIN, not a reset that could discard what was sent
        return False
    return True


def serve(conn, number, args, script, out):
    reader = wire.ServerStreamReader()
    with conn:
        try:
            if not args.silent:
                offset = wire.offset_from(args.offset_value)
                conn.sendall(wire.build_server_packet(wire.CMD_OFFSET_CHANGE, struct.pack("<I", args.offset_value), 0))
                conn.sendall(wire.build_server_packet(wire.CMD_SCRAMBLE_KEY, struct.pack("<H", args.seed), 0))
                reader.set_offset(offset)
                reader.install_from_seed(args.seed, args.salt)
                out.log(conn=number, event="session", offset=offset, key=reader.scrambler.key.hex())
                if not send_all(conn, script["on_connect"], out, number):
                    return
            while True:
                data = conn.recv(65536)
                if not data:
                    break
                out.record(data)
                if args.silent or reader.broken:
                    continue
                try:
                    packets = reader.feed(data)
                except ValueError as error:
                    out.log(conn=number, event="broken", reason=str(error))
                    continue
                for p in packets:
                    out.log(conn=number, cmd=p.cmd, stale=p.stale, **describe(p.payload))
                    if not send_all(conn, script["replies"].get(p.cmd, []), out, number):
                        return
        except OSError as error:
            out.log(conn=number, event="error", reason=str(error))
        out.log(conn=number, event="closed")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Stand-in game server on 127.0.0.1.")
    parser.add_argument("--port-file", help="also write the port here")
    parser.add_argument("--log", help="JSON lines of what was decoded (default: standard output)")
    parser.add_argument("--record", help="append every received byte here")
    parser.add_argument("--script", help="JSON script of replies")
    parser.add_argument("--proto-py", help="folder of the protoc-generated *_pb2.py modules")
    parser.add_argument("--seed", type=int, default=48879, help="seed sent in command 24")
    parser.add_argument("--offset-value", type=int, default=305419896, help="value sent in command 21")
    parser.add_argument("--salt", type=wire.salt_from_setting, default=wire.DEFAULT_SALT, help="16 hex digits")
    parser.add_argument("--silent", action="store_true", help="accept, send nothing")
    parser.add_argument("--lifetime", type=float, default=60.0, help="seconds before the server exits")
    args = parser.parse_args(argv)

    script = load_script(args.script, args.proto_py, wire.offset_from(args.offset_value))
    out = Output(args.log, args.record)
    parent = os.getppid()
    deadline = time.monotonic() + args.lifetime

    with socket.create_server(("127.0.0.1", 0)) as listener:
        port = listener.getsockname()[1]
        print(port, flush=True)
        if args.port_file:
            temporary = args.port_file + ".tmp"
            Path(temporary).write_text(f"{port}\n")
            os.replace(temporary, args.port_file)  # readers never see a half-written file
        listener.settimeout(0.1)
        number = 0
        while os.getppid() == parent and time.monotonic() < deadline:
            try:
                conn, _ = listener.accept()
            except socket.timeout:
                continue
            conn.settimeout(None)
            number += 1
            threading.Thread(target=serve, args=(conn, number, args, script, out), daemon=True).start()


if __name__ == "__main__":
    main()
