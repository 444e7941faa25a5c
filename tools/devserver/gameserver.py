"""Stand-in game server for tests and the demo, on the framing of wire.py.

Binds 127.0.0.1 on a free port, prints the port as the first line of standard output (and writes
it to --port-file when given), and serves every connection on its own thread:

- sends command 21 (--offset-value) and 24 (--seed) first, unless --silent;
- reads the client's packets, unscrambled and with the offset undone, and logs each as one JSON
  line: {"conn": 1, "cmd": 22, "stale": false, "text": "..."} (or "hex" when the payload is not
  printable UTF-8; the tokens of 20 and 100 written as "***"), with lines for "session", "closed", "broken", "cut" and "dropped" events;
  connections are numbered from 1 in the order they are accepted;
- appends every byte received, exactly as it came over the wire, to --record;
- answers from the --script of replies (JSON; given more than once, a later script's on_connect
  items and replies follow those of the earlier ones, so a small script can add to a whole session):

    {"on_connect": [item, ...],            sent right after 21 and 24
     "replies": {"105": [item, ...]}}      sent each time a packet of that id arrives

  (a client's id is 16-bit signed: 40000 arrives as -25536, the key its replies stand under)
  where an item is a packet: {"cmd": 138, "text": "a:b"}, {"cmd": 30, "hex": "0001"} or
  {"cmd": 131, "record": "SCModGoods", "fields": {"ID": 7}} (encoded with the modules protoc
  generated into --proto-py, the zlib rule of docs/wire.md applied), or a list of such records,
  {"cmd": 50123, "record": "GuildWarMiniMap", "list": [{"MapID": 101}, ...]} (each entry as
  repeated field 1, the zlib rule over the whole), and "cut": true sends only
  the header and half the payload of that packet, then closes the connection; or {"drop": true},
  which closes the connection once the items before it are sent. A drop with "after": SECONDS
  closes it that long after its turn instead: the items after it are sent at once and the
  connection is served as before until then (a client can be in the game when its server goes).
  Any item may carry "conn": 2 to apply only on that connection (a test can drop the first game
  connection and let the second log in), and "when": TEXT to answer only a packet whose text is
  exactly TEXT (a tap on one NPC among several arrives as that NPC's id).

  A record item may carry "echo": "C2G_UseSkill": the received payload is read as that record
  (the zlib rule undone), and each of its fields that the reply's record also has is copied into
  the reply before the item's own "fields" apply; a payload that does not read sends nothing for
  that item (logged as "unreadable"). So 45009 (arriving as -20527) can be answered by 45010
  carrying the cast's skill, direction and position.

  In a packet's "text", {f1}, {f2}, ... become the fields (split at ':') of the received packet's
  text, empty when it has fewer or its payload is not text (always empty in "on_connect"), and
  {ticks} the server's time in 100-ns ticks since 0001-01-01. Other braces stay as they are.

  A record item of a later script may carry "amend": true: instead of following, its "fields" go
  over those of the earlier reply to the same command with the same record (scripts/gm.json gives
  the role of with_roles.json the game master's right this way).

  The game-master command 50000 (arriving as -15536) is deciphered (gmcipher.py) and its text
  logged: {"conn": 1, "event": "gm", "command": "AddExp 1 100"} (or "reason" when it does not read).

  A "RoleData" record item may carry "role": N: the role it describes is the one whose id is field
  N of the received text (the enter-game request 104 names it in field 2). The server knows the
  roles of the script's role-list (101) and creation (102) answers from the start, as a real server
  knows the account's roles, and those of an answer made from a template once it is sent, on any
  connection: the record takes the role's id, name, sex, sect and level from that list, and its
  looks as worn items (and the costume ids), over the item's own "fields", which give the rest. A
  role it does not know gets the record of a failed start (RoleID -3) and the log an "unknown
  role" line.

--line-code CODE answers command 20 (the login line) with the text CODE, --login-code CODE
answers command 100 (the game login) with it, whatever the script says; e.g. --login-code -3.
The client takes a line reply only with two fields or more, so a refusal there reads
--line-code=-1:0 (the = keeps argparse from taking "-1:0" for an option).

scripts/session.json is a whole successful session: line login 20, game login 100, role list
101, role record 104, clock 105 (its tick templates), heartbeat 23 and the speed report 613,
which is answered on 613 itself: a text command the client receives but does not act on, where
614 is not a command at all and 616 carries a record.

scripts/with_roles.json and scripts/without_roles.json answer the login screens' walk: the line
reply names the account the client sent; with roles, 101 lists two roles (seven-field records);
without, 101 is "0:" and 102 makes role 20001 of the request's sex, sect and name; 104 enters
the role it names, with the move, attack and cast speeds, life, mana, stamina, money, map and
position of a role in play; both answer 40000 (villages 1 to 5), 102, 105, 23 with the role's id,
the start of play 106 with the role's id (so that play starts) and the ping 613.

--silent accepts and sends nothing at all; it only reads (and records) until the client closes.
The server exits when its parent process goes away or after --lifetime seconds.
"""

import argparse
import importlib
import json
import os
import re
import socket
import struct
import sys
import threading
import time
import zlib
from pathlib import Path

import gmcipher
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

    return pack_record_bytes(json_format.ParseDict(fields, cls()).SerializeToString(deterministic=True))


def encode_list(cls, entries):
    """A list of records: each entry's encoding as repeated field 1, the zlib rule over the whole."""
    from google.protobuf import json_format

    data = bytearray()
    for fields in entries:
        entry = json_format.ParseDict(fields, cls()).SerializeToString(deterministic=True)
        data.append(0x0A)
        size = len(entry)
        while size >= 0x80:
            data.append(size & 0x7F | 0x80)
            size >>= 7
        data.append(size)
        data += entry
    return pack_record_bytes(bytes(data))


def pack_record_bytes(data):
    if len(data) > 256:
        packed = zlib.compress(data)  # default level: header 78 9C
        if len(packed) < len(data):
            return packed
    return data


CMD_LINE_LOGIN = 20
CMD_LOGIN = 100

# 0001-01-01 to 1970-01-01 in 100-ns ticks.
TICKS_AT_UNIX_EPOCH = 621355968000000000

MARKER = re.compile(r"\{(?:f([1-9][0-9]*)|ticks)\}")


def server_ticks():
    return time.time_ns() // 100 + TICKS_AT_UNIX_EPOCH


def expand(template, fields):
    ticks = []  # one reading per packet, however many markers it has

    def marker(match):
        if match.group(1) is None:
            if not ticks:
                ticks.append(str(server_ticks()))
            return ticks[0]
        n = int(match.group(1))
        return fields[n - 1] if n <= len(fields) else ""

    return MARKER.sub(marker, template)


class Echo:
    """A record reply built from the received record: shared fields copied, then the item's own."""

    def __init__(self, request_cls, reply_cls, fields):
        self.request_cls, self.reply_cls, self.fields = request_cls, reply_cls, fields

    def payload(self, received):
        from google.protobuf import json_format
        from google.protobuf.message import DecodeError

        data = received
        if data[:2] == b"\x78\x9c":
            try:
                data = zlib.decompress(data)
            except zlib.error:
                return None
        request = self.request_cls()
        try:
            request.ParseFromString(data)
        except DecodeError:
            return None
        seen = json_format.MessageToDict(request, preserving_proto_field_name=True)
        names = {f.name for f in self.reply_cls.DESCRIPTOR.fields}
        fields = {k: v for k, v in seen.items() if k in names}
        fields.update(self.fields)
        return encode_record(self.reply_cls, fields)


# The answers that list the account's roles: the role list and the creation's answer.
ROLE_LISTS = (101, 102)
# The role record's id for a role the server does not have: a code the client reads as a failed
# start (none of the codes it names).
NO_SUCH_ROLE = -3
# The nine looks of a listed role, in the list's order; for each worn item its worn position (the
# client's) and the role record's costume member that names it too. The weapon's enhancement is
# the fourth number, not an item.
LOOKS = [("ArmorID", 1, None), ("HelmID", 0, None), ("WeaponID", 3, None), ("WeaponEnhanceLevel", None, None),
         ("MantleID", 15, None), ("WindID", 17, "WindID"), ("GarmentID", 18, "GarmentID"),
         ("OuthatID", 19, "OuthatID"), ("TrangSucID", 20, "TrangSucID")]


def listed_roles(text):
    """The roles of a role-list answer ("count:record|record..."), as role-record fields by id. A
    record is id$sex$sect$name$level$deletion$looks, read as the client reads it: one without seven
    fields or with a number that does not read is left out; looks that are not nine numbers joined
    by '_' are all 0."""
    roles = {}
    _, _, records = text.partition(":")
    for record in records.split("|") if records else []:
        fields = record.split("$")
        try:
            if len(fields) != 7:
                continue
            role_id, sex, sect, level = (int(fields[i]) for i in (0, 1, 2, 4))
            looks = [int(n) for n in fields[6].split("_")]
        except ValueError:
            continue
        if len(looks) != len(LOOKS):
            looks = [0] * len(LOOKS)
        role = {"RoleID": role_id, "RoleSex": sex, "FactionID": sect, "RoleName": fields[3], "Level": level,
                "GoodsDataList": []}
        for (look, position, member), item in zip(LOOKS, looks):
            if member:
                role[member] = item
            if position is not None and item > 0:
                goods = {"Id": role_id * 100 + position, "GoodsID": item, "Using": position, "GCount": 1}
                if look == "WeaponID":
                    goods["Forge_level"] = looks[3]
                role["GoodsDataList"].append(goods)
        roles[role_id] = role
    return roles


class Roles:
    """The roles the server knows, by id, shared by all connections."""

    def __init__(self):
        self._lock = threading.Lock()
        self._roles = {}

    def listed(self, text):
        with self._lock:
            self._roles.update(listed_roles(text))

    def get(self, role_id):
        with self._lock:
            return self._roles.get(role_id)


class RoleRecord:
    """A role record for the role the request names: the listed role's fields over the item's."""

    def __init__(self, cls, fields, field, roles):
        self.cls, self.fields, self.field, self.roles = cls, fields, field, roles

    def payload(self, fields, out, number):
        text = fields[self.field - 1] if self.field <= len(fields) else ""
        role = self.roles.get(int(text)) if re.fullmatch(r"-?[0-9]+", text) else None
        if role is None:
            out.log(conn=number, event="unknown role", role=text)
            return encode_record(self.cls, {"RoleID": NO_SUCH_ROLE})
        # The script's own items (a bag, say) stay beside the role's worn looks.
        worn = self.fields.get("GoodsDataList", []) + role["GoodsDataList"]
        return encode_record(self.cls, {**self.fields, **role, "GoodsDataList": worn})


class Packet:
    """One packet of the script; encoded once unless its text has markers, it echoes a record or it
    describes the role the request names."""

    def __init__(self, cmd, payload, offset, cut=False, conn=None, template=None, echo=None, role=None, when=None):
        self.cmd, self.offset, self.cut, self.conn, self.template, self.echo = cmd, offset, cut, conn, template, echo
        self.role, self._payload, self.when = role, payload, when
        encoded = self._encode(payload)  # a bad id fails here, not on the first reply
        self._encoded = None if template is not None or echo is not None or role is not None else encoded

    def _encode(self, payload):
        packet = wire.build_server_packet(self.cmd, payload, self.offset)
        return packet, (wire.SERVER_HEADER_SIZE + len(payload) // 2 if self.cut else None)

    def text(self, fields):
        """The role list this packet sends, or None when it sends none."""
        if self.cmd not in ROLE_LISTS or self.echo is not None or self.role is not None:
            return None
        return expand(self.template, fields) if self.template is not None else self._payload.decode("utf-8", "replace")

    def encoded(self, fields, received=b"", out=None, number=0):
        """(bytes, where to cut or None) for a packet answering a text of these fields, or None
        when the received record an echo reads does not decode."""
        if self._encoded is not None:
            return self._encoded
        if self.echo is not None:
            payload = self.echo.payload(received)
            return None if payload is None else self._encode(payload)
        if self.role is not None:
            return self._encode(self.role.payload(fields, out, number))
        return self._encode(expand(self.template, fields).encode("utf-8"))


class Drop:
    when = None

    def __init__(self, conn=None, after=None):
        self.conn, self.after = conn, after


def drop_later(conn, out, number):
    """A delayed drop's close, on its timer's thread; nothing once the connection has closed."""
    if conn.fileno() == -1:
        return
    out.log(conn=number, event="dropped")
    try:
        conn.shutdown(socket.SHUT_WR)
    except OSError:
        pass  # the client closed first


def read_scripts(paths):
    """One script of several: a later one's on_connect items and replies follow the earlier ones'."""
    merged = {}
    for path in paths or ():
        script = json.loads(Path(path).read_text(encoding="utf-8"))
        unknown = set(script) - {"on_connect", "replies"}
        if unknown:
            raise ValueError(f"{path}: unknown script keys {sorted(unknown)}")
        merged.setdefault("on_connect", []).extend(script.get("on_connect", []))
        for cmd, items in script.get("replies", {}).items():
            replies = merged.setdefault("replies", {}).setdefault(str(int(cmd)), [])
            for item in items:
                if item.get("amend"):
                    amend(replies, item, path)
                else:
                    replies.append(item)
    return merged


def amend(replies, item, path):
    """Puts an amending item's fields over those of the earlier reply of its command and record."""
    for earlier in replies:
        if earlier.get("cmd") == item.get("cmd") and earlier.get("record") == item.get("record"):
            earlier["fields"] = {**earlier.get("fields", {}), **item.get("fields", {})}
            return
    raise ValueError(f"{path}: nothing earlier to amend for {item!r}")


def load_script(paths, proto_py, offset):
    """The items of the scripts, ready to send: {"on_connect": [item], "replies": {id: [item]},
    "roles": the roles the server knows}."""
    if isinstance(paths, (str, os.PathLike)):
        paths = [paths]
    script = read_scripts(paths)
    types = None

    def load(item):
        nonlocal types
        conn = item.get("conn")
        if conn is not None and (not isinstance(conn, int) or isinstance(conn, bool) or conn < 1):
            raise ValueError(f"item {item!r}: conn counts connections from 1")
        if "drop" in item:
            if item["drop"] is not True or set(item) - {"drop", "conn", "after"}:
                raise ValueError(f"item {item!r}: a drop is {{\"drop\": true}} with an optional conn and after")
            after = item.get("after")
            if after is not None and (not isinstance(after, (int, float)) or isinstance(after, bool) or after <= 0):
                raise ValueError(f"item {item!r}: after is a number of seconds above 0")
            return Drop(conn, after)
        template = echo = role = None
        if "role" in item and "record" not in item:
            raise ValueError(f"packet {item!r}: only a record reply can describe a role")
        if "echo" in item and "record" not in item:
            raise ValueError(f"packet {item!r}: only a record reply can echo")
        if "text" in item:
            payload = item["text"].encode("utf-8")
            if MARKER.search(item["text"]):
                template = item["text"]
        elif "hex" in item:
            payload = bytes.fromhex(item["hex"])
        elif "record" in item:
            if types is None:
                if not proto_py:
                    raise ValueError("record payloads need --proto-py")
                types = load_record_types(proto_py)
            if item["record"] not in types:
                raise ValueError(f"no record type {item['record']!r} in {proto_py}")
            if "list" in item:
                if not isinstance(item["list"], list) or {"role", "echo", "fields"} & set(item):
                    raise ValueError(f"packet {item!r}: a list is a list of field sets, without fields, role or echo")
                payload = encode_list(types[item["record"]], item["list"])
            else:
                payload = encode_record(types[item["record"]], item.get("fields", {}))
            if "role" in item:
                field = item["role"]
                if item["record"] != "RoleData" or not isinstance(field, int) or isinstance(field, bool) or field < 1:
                    raise ValueError(f"packet {item!r}: a role is a RoleData record naming the request's field, from 1")
                role = RoleRecord(types["RoleData"], item.get("fields", {}), field, roles)
            if "echo" in item:
                if item["echo"] not in types:
                    raise ValueError(f"no record type {item['echo']!r} in {proto_py}")
                echo = Echo(types[item["echo"]], types[item["record"]], item.get("fields", {}))
        else:
            raise ValueError(f"packet {item!r} has no text, hex or record")
        when = item.get("when")
        if when is not None and not isinstance(when, str):
            raise ValueError(f"packet {item!r}: when is the text of the packet it answers")
        if item.get("cut") and len(payload) < 2:
            raise ValueError(f"packet {item!r}: a cut needs a payload of two bytes or more")
        return Packet(item["cmd"], payload, offset, bool(item.get("cut")), conn, template, echo, role, when)

    roles = Roles()
    on_connect = [load(p) for p in script.get("on_connect", [])]
    replies = {int(k): [load(p) for p in v] for k, v in script.get("replies", {}).items()}
    for item in [p for items in replies.values() for p in items] + on_connect:
        if isinstance(item, Packet) and item.template is None:
            listed = item.text(())
            if listed is not None:
                roles.listed(listed)
    return {
        "on_connect": on_connect,
        "replies": replies,
        "roles": roles,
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


# The secret field of the texts that carry one: the login line's token (20) and the game login's
# session token (100). The log shows "***" there; --record keeps the bytes as they came.
SECRET_FIELD = {20: 5, 100: 2}


def describe(payload):
    try:
        text = payload.decode("utf-8")
        if text.isprintable():
            return {"text": text}
    except UnicodeDecodeError:
        pass
    return {"hex": payload.hex()}


def masked(seen, cmd):
    """The logged form of a decoded packet: its secret field, when it has one, as "***"."""
    at = SECRET_FIELD.get(cmd)
    if at is None or "text" not in seen:
        return seen
    fields = seen["text"].split(":")
    if len(fields) > at:
        fields[at] = "***"
    return {"text": ":".join(fields)}


def send_all(conn, items, out, number, roles, fields=(), received=b""):
    """Sends the items meant for this connection, keeping the roles they list; False once it is
    cut or dropped."""
    for item in items:
        if item.conn is not None and item.conn != number:
            continue
        if item.when is not None and ":".join(fields) != item.when:
            continue
        if isinstance(item, Drop) and item.after is not None:
            timer = threading.Timer(item.after, drop_later, (conn, out, number))
            timer.daemon = True
            timer.start()
            continue
        if isinstance(item, Drop):
            out.log(conn=number, event="dropped")
            conn.shutdown(socket.SHUT_WR)  # a FIN, not a reset that could discard what was sent
            return False
        encoded = item.encoded(fields, received, out, number)
        if encoded is None:
            out.log(conn=number, event="unreadable", cmd=item.cmd)
            continue
        listed = item.text(fields)
        if listed is not None:
            roles.listed(listed)
        packet, cut_at = encoded
        if cut_at is None:
            conn.sendall(packet)
            continue
        conn.sendall(packet[:cut_at])
        out.log(conn=number, event="cut", sent=cut_at, of=len(packet))
        conn.shutdown(socket.SHUT_WR)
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
                if not send_all(conn, script["on_connect"], out, number, script["roles"]):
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
                    seen = describe(p.payload)
                    out.log(conn=number, cmd=p.cmd, stale=p.stale, **masked(seen, p.cmd))
                    if p.cmd == gmcipher.CMD_GM_COMMAND:
                        try:
                            out.log(conn=number, event="gm", command=gmcipher.decipher(p.payload))
                        except ValueError as error:
                            out.log(conn=number, event="gm", reason=str(error))
                    fields = seen["text"].split(":") if "text" in seen else ()
                    if not send_all(conn, script["replies"].get(p.cmd, []), out, number, script["roles"], fields,
                                    p.payload):
                        return
        except (OSError, ValueError) as error:  # ValueError: an expanded text too long to send
            out.log(conn=number, event="error", reason=str(error))
        out.log(conn=number, event="closed")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Stand-in game server on 127.0.0.1.")
    parser.add_argument("--port-file", help="also write the port here")
    parser.add_argument("--log", help="JSON lines of what was decoded (default: standard output)")
    parser.add_argument("--record", help="append every received byte here")
    parser.add_argument("--script", action="append",
                        help="JSON script of replies; given again, its items follow the earlier ones'")
    parser.add_argument("--proto-py", help="folder of the protoc-generated *_pb2.py modules")
    parser.add_argument("--seed", type=int, default=48879, help="seed sent in command 24")
    parser.add_argument("--offset-value", type=int, default=305419896, help="value sent in command 21")
    parser.add_argument("--salt", type=wire.salt_from_setting, default=wire.DEFAULT_SALT, help="16 hex digits")
    parser.add_argument("--silent", action="store_true", help="accept, send nothing")
    parser.add_argument("--lifetime", type=float, default=60.0, help="seconds before the server exits")
    parser.add_argument("--line-code", help="text answering command 20, over the script")
    parser.add_argument("--login-code", help="text answering command 100, over the script")
    args = parser.parse_args(argv)

    offset = wire.offset_from(args.offset_value)
    script = load_script(args.script, args.proto_py, offset)
    for cmd, code in ((CMD_LINE_LOGIN, args.line_code), (CMD_LOGIN, args.login_code)):
        if code is not None:
            script["replies"][cmd] = [Packet(cmd, code.encode("utf-8"), offset)]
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
