import json
import os
import socket
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from datetime import datetime, timedelta
from pathlib import Path

import wire

HERE = Path(__file__).resolve().parent
PROTO_PY = os.environ.get("CLIENT_PROTO_PY")

# Hand-made: seed 0xBEEF with the default salt gives this key; v 0x00010002 gives offset 3.
SEED = 48879
KEY = bytes.fromhex("4223bdd598334eb3")
OFFSET_VALUE = 65538
OFFSET = 3

# 100-ns ticks from 0001-01-01 to 1970-01-01, worked out apart from the server's constant.
UNIX_EPOCH_TICKS = (datetime(1970, 1, 1) - datetime(1, 1, 1)) // timedelta(microseconds=1) * 10


def now_ticks():
    return time.time_ns() // 100 + UNIX_EPOCH_TICKS


class Server:
    """gameserver.py in a temporary folder, stopped on exit."""

    def __init__(self, script=None, *extra):
        self.dir = tempfile.TemporaryDirectory()
        folder = Path(self.dir.name)
        self.log_path = folder / "log.jsonl"
        self.record_path = folder / "record.bin"
        args = [sys.executable, str(HERE / "gameserver.py"), "--log", str(self.log_path),
                "--record", str(self.record_path), "--seed", str(SEED),
                "--offset-value", str(OFFSET_VALUE), "--lifetime", "20"]
        if script is not None:
            (folder / "script.json").write_text(json.dumps(script), encoding="utf-8")
            args += ["--script", str(folder / "script.json")]
        args += extra
        if PROTO_PY:
            args += ["--proto-py", PROTO_PY]
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def __enter__(self):
        line = self.process.stdout.readline()
        if not line:
            self.process.wait(5)
            raise RuntimeError(self.process.stderr.read().decode())
        self.port = int(line)
        return self

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait(5)
        self.process.stdout.close()
        self.process.stderr.close()
        self.dir.cleanup()

    def connect(self):
        sock = socket.create_connection(("127.0.0.1", self.port), timeout=5)
        return sock

    def log(self):
        return [json.loads(line) for line in self.log_path.read_text(encoding="utf-8").splitlines()]


def read_exact(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            raise EOFError(f"closed after {len(data)} of {n} bytes")
        data += chunk
    return data


def read_packet(sock):
    length, cmd = struct.unpack("<iH", read_exact(sock, 6))
    return cmd, read_exact(sock, length - 2)


def read_to_end(sock):
    data = b""
    while chunk := sock.recv(65536):
        data += chunk
    return data


def finish(sock):
    """Closes our side and waits for the server to close its: it has logged everything by then."""
    sock.shutdown(socket.SHUT_WR)
    rest = read_to_end(sock)
    sock.close()
    return rest


def client_packet(cmd, payload, stamp=1000):
    plain = wire.build_client_packet(cmd, payload, OFFSET, stamp)
    return bytes(a ^ KEY[i % 8] for i, a in enumerate(plain))


class GameServerTest(unittest.TestCase):
    def test_session_commands_come_first_then_on_connect(self):
        with Server({"on_connect": [{"cmd": 138, "text": "Tiền:5"}]}) as server:
            sock = server.connect()
            # 21 with v=0x00010002 and 24 with seed 0xBEEF, unshifted (ids below 101).
            self.assertEqual(read_exact(sock, 10 + 8).hex(), "06000000150002000100" "040000001800efbe")
            self.assertEqual(read_packet(sock), (138 + OFFSET, "Tiền:5".encode()))
            self.assertEqual(finish(sock), b"")
            self.assertEqual(server.log()[0], {"conn": 1, "event": "session", "offset": OFFSET, "key": KEY.hex()})

    def test_a_second_script_adds_its_items_after_the_first_ones(self):
        with tempfile.TemporaryDirectory() as extra:
            added = Path(extra) / "added.json"
            added.write_text(json.dumps({"on_connect": [{"cmd": 138, "text": "b"}],
                                         "replies": {"160": [{"cmd": 65, "text": "sau"}]}}), encoding="utf-8")
            script = {"on_connect": [{"cmd": 138, "text": "a"}], "replies": {"160": [{"cmd": 65, "text": "trước"}]}}
            with Server(script, "--script", str(added)) as server:
                sock = server.connect()
                read_exact(sock, 18)
                self.assertEqual([read_packet(sock) for _ in range(2)], [(138 + OFFSET, b"a"), (138 + OFFSET, b"b")])
                sock.sendall(client_packet(160, b"x"))
                self.assertEqual([read_packet(sock) for _ in range(2)],
                                 [(65, "trước".encode()), (65, "sau".encode())])
                self.assertEqual(finish(sock), b"")

    @unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
    def test_an_amending_script_puts_its_fields_over_the_earlier_reply(self):
        with tempfile.TemporaryDirectory() as extra:
            added = Path(extra) / "added.json"
            added.write_text(json.dumps({"replies": {"160": [
                {"amend": True, "cmd": 131, "record": "SCModGoods", "fields": {"Count": 5}}]}}), encoding="utf-8")
            script = {"replies": {"160": [{"cmd": 131, "record": "SCModGoods", "fields": {"State": 1, "Count": 99}}]}}
            with Server(script, "--script", str(added)) as server:
                sock = server.connect()
                read_exact(sock, 18)
                sock.sendall(client_packet(160, b"x"))
                self.assertEqual(read_packet(sock), (131 + OFFSET, bytes.fromhex("0801" "3005")))
                self.assertEqual(finish(sock), b"")

    def test_a_game_master_command_is_logged_deciphered(self):
        # What the client sent for "AddExp 1 100" with the password K9P4U87 (its cipher test).
        payload = bytes.fromhex("074b39503455383773784c76512b5a314c637662617371397a78497037413d3d")
        with Server({}) as server:
            sock = server.connect()
            read_exact(sock, 18)
            sock.sendall(client_packet(50000 - 65536, payload))
            sock.sendall(client_packet(50000 - 65536, b"\x09AB"))
            self.assertEqual(finish(sock), b"")
            gm = [entry for entry in server.log() if entry.get("event") == "gm"]
            self.assertEqual(gm[0], {"conn": 1, "event": "gm", "command": "AddExp 1 100"})
            self.assertIn("reason", gm[1])

    def test_the_log_shows_no_token_and_the_record_keeps_the_bytes(self):
        with Server({}) as server:
            sock = server.connect()
            read_exact(sock, 18)
            sock.sendall(client_packet(20, b"2024140842:u1:n:t:cm:linetoken"))
            sock.sendall(client_packet(100, b"u1:n:gametoken:0:2024140842"))
            sock.sendall(client_packet(101, b"u1:gametoken"))  # not a login: logged as sent
            self.assertEqual(finish(sock), b"")
            texts = [entry["text"] for entry in server.log() if "cmd" in entry]
            self.assertEqual(texts, ["2024140842:u1:n:t:cm:***", "u1:n:***:0:2024140842", "u1:gametoken"])
            self.assertEqual(server.record_path.read_bytes(),
                             client_packet(20, b"2024140842:u1:n:t:cm:linetoken")
                             + client_packet(100, b"u1:n:gametoken:0:2024140842") + client_packet(101, b"u1:gametoken"))

    @unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
    def test_decodes_logs_and_replies_with_text_and_records(self):
        script = {"replies": {"160": [{"cmd": 65, "text": "a::b"},
                                      {"cmd": 131, "record": "SCModGoods",
                                       "fields": {"State": 1, "ID": -7, "Count": 99}}]}}
        with Server(script) as server:
            sock = server.connect()
            read_exact(sock, 18)
            # Split inside the header: the server reassembles.
            packet = client_packet(160, b"1:2") + client_packet(-2, b"\x00\xff")
            sock.sendall(packet[:5])
            sock.sendall(packet[5:])
            self.assertEqual(read_packet(sock), (65, b"a::b"))
            # Tags 1, 3, 6 as varints; -7 as a ten-byte varint.
            self.assertEqual(read_packet(sock), (131 + OFFSET, bytes.fromhex("0801" "18f9ffffffffffffffff01" "3063")))
            self.assertEqual(finish(sock), b"")
            log = server.log()
            self.assertEqual(log[1], {"conn": 1, "cmd": 160, "stale": False, "text": "1:2"})
            self.assertEqual(log[2], {"conn": 1, "cmd": -2, "stale": False, "hex": "00ff"})
            self.assertEqual(log[3], {"conn": 1, "event": "closed"})
            self.assertEqual(server.record_path.read_bytes(), packet)

    @unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
    def test_a_list_reply_sends_each_record_as_repeated_field_one(self):
        script = {"replies": {"-15413": [{"cmd": 50123, "record": "GuildWarMiniMap",
                                          "list": [{"MapID": 101}, {"GuildName": "A"}, {}]}]}}
        with Server(script) as server:
            sock = server.connect()
            read_exact(sock, 18)
            sock.sendall(client_packet(-15413, b""))
            self.assertEqual(read_packet(sock), (50123 + OFFSET, bytes.fromhex("0a021865" "0a03120141" "0a00")))
            self.assertEqual(finish(sock), b"")

    @unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
    def test_an_echo_reply_carries_the_received_records_fields(self):
        script = {"replies": {"-20527": [{"cmd": 45010, "record": "G2C_UseSkill", "echo": "C2G_UseSkill",
                                          "fields": {"RoleID": 1001}},
                                         {"cmd": 138, "text": "after"}]}}
        with Server(script) as server:
            sock = server.connect()
            read_exact(sock, 18)
            # SkillID 5, Direction 2, TargetID -1, PosX 100, PosY 200.
            request = bytes.fromhex("0805" "1002" "18ffffffffffffffffff01" "2064" "28c801")
            sock.sendall(client_packet(-20527, request))
            # RoleID 1001, then the shared fields in tag order; TargetID has no place in the reply.
            self.assertEqual(read_packet(sock), (45010 + OFFSET, bytes.fromhex("08e907" "1002" "1805" "2064" "28c801")))
            self.assertEqual(read_packet(sock), (138 + OFFSET, b"after"))
            sock.sendall(client_packet(-20527, b"\xff"))  # not a record: no echo, the rest still goes
            self.assertEqual(read_packet(sock), (138 + OFFSET, b"after"))
            self.assertEqual(finish(sock), b"")
            self.assertIn({"conn": 1, "event": "unreadable", "cmd": 45010}, server.log())

    def test_cut_sends_header_and_half_a_payload_then_closes(self):
        with Server({"on_connect": [{"cmd": 30, "hex": "0102"}, {"cmd": 139, "text": "abcdef", "cut": True}]}) as server:
            sock = server.connect()
            read_exact(sock, 18)
            self.assertEqual(read_to_end(sock).hex(), "040000001e000102" "080000008e00616263")
            sock.close()

    def test_silent_sends_nothing_and_records_what_arrives(self):
        with Server(None, "--silent") as server:
            sock = server.connect()
            sock.sendall(b"\x01\x02\x03")
            self.assertEqual(finish(sock), b"")
            self.assertEqual(server.log(), [{"conn": 1, "event": "closed"}])
            self.assertEqual(server.record_path.read_bytes(), b"\x01\x02\x03")

    def test_broken_stream_is_logged_and_still_recorded(self):
        with Server({"replies": {"23": [{"cmd": 30, "text": "ok"}]}}) as server:
            sock = server.connect()
            read_exact(sock, 18)
            good, junk = client_packet(23, b""), b"\xff" * 12
            sock.sendall(good)
            self.assertEqual(read_packet(sock), (30, b"ok"))
            sock.sendall(junk)
            self.assertEqual(finish(sock), b"")
            events = [e.get("event", e.get("cmd")) for e in server.log()]
            self.assertEqual(events, ["session", 23, "broken", "closed"])
            self.assertEqual(server.record_path.read_bytes(), good + junk)

    def test_text_templates_take_received_fields_and_the_clock(self):
        template = "{ticks}|{f2}|{f1}|{f3}|{{f1}}|{f0}{tick}{f1"
        with Server({"replies": {"160": [{"cmd": 65, "text": template}]}}) as server:
            sock = server.connect()
            read_exact(sock, 18)
            cases = [(b"a:b", "b|a||{a}|{f0}{tick}{f1"),
                     ("Tiền::c".encode(), "|Tiền|c|{Tiền}|{f0}{tick}{f1"),
                     (b"\x00\xff", "|||{}|{f0}{tick}{f1")]  # not text: no fields
            for received, expected in cases:
                with self.subTest(received=received):
                    before = now_ticks()
                    sock.sendall(client_packet(160, received))
                    cmd, reply = read_packet(sock)
                    ticks, rest = reply.decode().split("|", 1)
                    self.assertEqual((cmd, rest), (65, expected))
                    self.assertTrue(before <= int(ticks) <= now_ticks(), ticks)
            self.assertEqual(finish(sock), b"")

    def test_a_when_item_answers_only_the_packet_of_its_text(self):
        script = {"replies": {"-15532": [{"cmd": 31, "text": "shop", "when": "6"},
                                         {"cmd": 32, "text": "store", "when": "7"},
                                         {"cmd": 30, "text": "any"}]}}
        with Server(script) as server:
            sock = server.connect()
            read_exact(sock, 18)
            for received, expected in [(b"7", [(32, b"store"), (30, b"any")]), (b"6:1", [(30, b"any")]),
                                       (b"6", [(31, b"shop"), (30, b"any")])]:
                with self.subTest(received=received):
                    sock.sendall(client_packet(50004 - 65536, received))
                    self.assertEqual([read_packet(sock) for _ in expected], expected)
            self.assertEqual(finish(sock), b"")

    def test_drop_and_packets_for_one_connection_leave_the_others_alone(self):
        script = {"on_connect": [{"cmd": 30, "text": "first", "conn": 1}],
                  "replies": {"100": [{"cmd": 100, "text": "5"}, {"drop": True, "conn": 1},
                                      {"cmd": 30, "text": "again", "conn": 2}]}}
        with Server(script) as server:
            first = server.connect()
            read_exact(first, 18)
            self.assertEqual(read_packet(first), (30, b"first"))
            first.sendall(client_packet(100, b"login"))
            # The reply before the drop arrives whole, then the server closes.
            self.assertEqual(read_packet(first), (100, b"5"))
            self.assertEqual(read_to_end(first), b"")
            first.close()

            second = server.connect()
            read_exact(second, 18)
            second.sendall(client_packet(100, b"login"))
            self.assertEqual(read_packet(second), (100, b"5"))
            self.assertEqual(read_packet(second), (30, b"again"))
            self.assertEqual(finish(second), b"")
            events = [(e["conn"], e.get("event", e.get("cmd"))) for e in server.log()]
            self.assertEqual(events, [(1, "session"), (1, 100), (1, "dropped"),
                                      (2, "session"), (2, 100), (2, "closed")])

    def test_a_drop_after_a_delay_serves_the_connection_until_then(self):
        script = {"replies": {"100": [{"drop": True, "after": 0.5, "conn": 1}, {"cmd": 100, "text": "5"}],
                              "613": [{"cmd": 613, "text": "ok"}]}}
        with Server(script) as server:
            first = server.connect()
            read_exact(first, 18)
            first.sendall(client_packet(100, b"login"))
            started = time.monotonic()
            # The item after the drop comes at once, and the connection still answers.
            self.assertEqual(read_packet(first), (100, b"5"))
            first.sendall(client_packet(613, b"1:2"))
            self.assertEqual(read_packet(first), (613 + OFFSET, b"ok"))
            self.assertEqual(read_to_end(first), b"")
            self.assertGreaterEqual(time.monotonic() - started, 0.45)
            first.close()

            second = server.connect()  # not the connection the drop names
            read_exact(second, 18)
            second.sendall(client_packet(100, b"login"))
            self.assertEqual(read_packet(second), (100, b"5"))
            time.sleep(0.7)
            second.sendall(client_packet(613, b"1:2"))
            self.assertEqual(read_packet(second), (613 + OFFSET, b"ok"))
            self.assertEqual(finish(second), b"")
            events = [(e["conn"], e.get("event", e.get("cmd"))) for e in server.log()]
            self.assertEqual(events, [(1, "session"), (1, 100), (1, 613), (1, "dropped"), (1, "closed"),
                                      (2, "session"), (2, 100), (2, 613), (2, "closed")])

    def test_refusal_codes_replace_the_scripts_answer(self):
        script = {"replies": {"20": [{"cmd": 20, "text": "1001:tester:tok123:1"}],
                              "100": [{"cmd": 100, "text": "5"}, {"cmd": 30, "text": "more"}]}}
        cases = [(["--login-code", "-3"], [(20, b"1001:tester:tok123:1"), (100, b"-3")]),
                 (["--line-code=-1:0"], [(20, b"-1:0"), (100, b"5"), (30, b"more")])]
        for options, expected in cases:
            with self.subTest(options=options), Server(script, *options) as server:
                sock = server.connect()
                read_exact(sock, 18)
                sock.sendall(client_packet(20, b"v:uid") + client_packet(100, b"login"))
                self.assertEqual([read_packet(sock) for _ in expected], expected)
                self.assertEqual(finish(sock), b"")

    @unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
    def test_session_script_answers_a_whole_login(self):
        import gameserver

        types = gameserver.load_record_types(PROTO_PY)
        with Server(None, "--script", str(HERE / "scripts/session.json")) as server:
            sock = server.connect()
            read_exact(sock, 18)
            for cmd, text, reply in [(20, "1:1001:n:t:cm:tok", "1001:tester:tok123:1"), (100, "login", "5")]:
                sock.sendall(client_packet(cmd, text.encode()))
                self.assertEqual(read_packet(sock), (cmd, reply.encode()))
            sock.sendall(client_packet(101, b"1001:1"))
            cmd, roles = read_packet(sock)
            fields = roles.decode().split(":")
            self.assertEqual(cmd, 101 + OFFSET)
            self.assertTrue(int(fields[0]) >= 1 and len(fields) >= 2, roles)

            sock.sendall(client_packet(104, b"1001:1001:device:model"))
            cmd, payload = read_packet(sock)
            role = types["RoleData"].FromString(payload)
            self.assertEqual((cmd, role.RoleID, role.RoleName, role.MapCode), (104 + OFFSET, 1001, "Tester", 1))
            self.assertTrue(role.HasField("PosX") and role.HasField("PosY"))

            client_ticks = 638000000000000000
            before = now_ticks()
            sock.sendall(client_packet(105, f"1001:{client_ticks}".encode()))
            cmd, clock = read_packet(sock)
            role_id, echoed, server_ticks = clock.decode().split(":")
            self.assertEqual((cmd, role_id, int(echoed)), (105 + OFFSET, "1001", client_ticks))
            self.assertTrue(before <= int(server_ticks) <= now_ticks(), server_ticks)

            sock.sendall(client_packet(23, types["SCClientHeart"](RoleID=1001).SerializeToString()))
            cmd, payload = read_packet(sock)
            self.assertEqual((cmd, types["SCClientHeart"].FromString(payload).RoleID), (23, 1001))
            sock.sendall(client_packet(613, b"2000:2003"))
            cmd, _ = read_packet(sock)
            self.assertEqual(cmd, 613 + OFFSET)
            self.assertEqual(finish(sock), b"")

    @unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
    def test_login_walk_scripts_answer_an_account_with_roles_and_one_without(self):
        import gameserver

        types = gameserver.load_record_types(PROTO_PY)

        def roles(text):
            """(id, sex, faction, name) of each record; seven '$' fields, nine '_' appearance numbers."""
            found = []
            for record in text.split("|"):
                fields = record.split("$")
                self.assertEqual(len(fields), 7, record)
                self.assertEqual(len(fields[6].split("_")), 9, record)
                for number in fields[:3] + fields[4:6] + fields[6].split("_"):
                    int(number)
                found.append((int(fields[0]), int(fields[1]), int(fields[2]), fields[3]))
            return found

        creation = "2001:moi:1:4:TieuDao:1:5"  # uid, name, sex, sect, role name, server, village
        for script, listed in [("with_roles.json", 2), ("without_roles.json", 0)]:
            with self.subTest(script), Server(None, "--script", str(HERE / "scripts" / script)) as server:
                line = server.connect()
                read_exact(line, 18)
                line.sendall(client_packet(20, b"2024140842:2001:moi:851234567890:1:gametoken"))
                self.assertEqual(read_packet(line), (20, b"2001:moi:line2001:1"))
                self.assertEqual(finish(line), b"")

                sock = server.connect()
                read_exact(sock, 18)
                sock.sendall(client_packet(100, b"2001:moi:line2001:0:2024140842:1:device:0:0:0:0::0"))
                self.assertEqual(read_packet(sock), (100, b"5"))
                sock.sendall(client_packet(101, b"2001:1"))
                cmd, answer = read_packet(sock)
                count, text = answer.decode().split(":")
                self.assertEqual((cmd, int(count)), (101 + OFFSET, listed))
                existing = roles(text) if listed else []
                self.assertEqual(len(existing), listed)

                sock.sendall(client_packet(40000 - 65536, b"2001:moi"))  # the client's id is 16-bit signed
                cmd, villages = read_packet(sock)
                self.assertEqual(cmd, 40000 + OFFSET)
                self.assertTrue(all(int(v) for v in villages.decode().split(":")))

                sock.sendall(client_packet(102, creation.encode()))
                cmd, answer = read_packet(sock)
                result, text = answer.decode().split(":")
                created = roles(text)
                self.assertEqual((cmd, int(result) >= 1, created[:-1]), (102 + OFFSET, True, existing))
                self.assertEqual(created[-1][1:], (1, 4, "TieuDao"))  # from the request's fields

                # A first visit enters the role just created; with roles, the first listed.
                entered = created[-1][0] if not listed else existing[0][0]
                sock.sendall(client_packet(104, f"2001:{entered}:device:model".encode()))
                cmd, payload = read_packet(sock)
                role = types["RoleData"].FromString(payload)
                self.assertEqual((cmd, role.RoleID), (104 + OFFSET, entered))
                # What the world reads of a role in play.
                for member in ("MoveSpeed", "AttackSpeed", "CastSpeed", "CurrentHP", "MaxHP", "CurrentMP", "MaxMP",
                               "CurrentStamina", "MaxStamina", "BagNum"):
                    self.assertGreater(getattr(role, member), 0, member)
                self.assertEqual((role.CurrentHP, role.CurrentMP, role.CurrentStamina),
                                 (role.MaxHP, role.MaxMP, role.MaxStamina))
                self.assertEqual((role.MapCode, role.PosX, role.PosY, role.CurrentPetID), (1, 1200, 800, -1))
                sock.sendall(client_packet(105, f"{entered}:638000000000000000".encode()))
                cmd, clock = read_packet(sock)
                self.assertEqual((cmd, clock.decode().split(":")[:2]), (105 + OFFSET, [str(entered), "638000000000000000"]))
                # The game screen's start of play, and a ping once playing.
                sock.sendall(client_packet(106, str(entered).encode()))
                self.assertEqual(read_packet(sock), (106 + OFFSET, str(entered).encode()))
                sock.sendall(client_packet(613, b"2000:2003"))
                self.assertEqual(read_packet(sock), (613 + OFFSET, b"ok"))
                self.assertEqual(finish(sock), b"")

    @unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
    def test_the_enter_request_gets_the_record_of_the_role_it_names(self):
        import gameserver

        types = gameserver.load_record_types(PROTO_PY)
        fields = {"MoveSpeed": 10, "MapCode": 1, "RoleName": "Kịch bản",
                  "GoodsDataList": [{"Id": 7, "GoodsID": 1801, "Using": -1, "GCount": 2}]}
        script = {"replies": {
            "101": [{"cmd": 101, "text": "3:11$0$1$BachVan$45$0$1601_2201_2501_5_2401_1101_1301_1401_1201|"
                                         "bad$record|12$1$5$LanAnh$12$0$0_0_0_0_0_0_0_0_0"}],
            "102": [{"cmd": 102, "text": "1:13${f3}${f4}${f5}$1$0$0_0_0_0_0_0_0_0_0"}],
            "104": [{"cmd": 104, "record": "RoleData", "role": 2, "fields": fields}]}}

        def enter(sock, role_id):
            sock.sendall(client_packet(104, f"1:{role_id}:device:model".encode()))
            cmd, payload = read_packet(sock)
            self.assertEqual(cmd, 104 + OFFSET)
            return types["RoleData"].FromString(payload)

        def worn(role):
            return sorted((g.Using, g.GoodsID, g.Forge_level) for g in role.GoodsDataList)

        with Server(script) as server:
            first = server.connect()
            read_exact(first, 18)
            # The script's roles are known before any list is asked for, as when a client enters at once.
            cases = [(11, ("BachVan", 0, 1, 45), [(-1, 1801, 0), (0, 2201, 0), (1, 1601, 0), (3, 2501, 5), (15, 2401, 0),
                                                  (17, 1101, 0), (18, 1301, 0), (19, 1401, 0), (20, 1201, 0)]),
                     (12, ("LanAnh", 1, 5, 12), [(-1, 1801, 0)])]
            for role_id, listed, items in cases:
                with self.subTest(role=role_id):
                    role = enter(first, role_id)
                    self.assertEqual((role.RoleID, role.RoleName, role.RoleSex, role.FactionID, role.Level),
                                     (role_id, *listed))
                    self.assertEqual(worn(role), items)
                    self.assertEqual((role.MoveSpeed, role.MapCode), (10, 1), "the rest from the script")
            bach = enter(first, 11)
            self.assertEqual((bach.WindID, bach.GarmentID, bach.OuthatID, bach.TrangSucID), (1101, 1301, 1401, 1201))
            self.assertEqual(enter(first, 99).RoleID, -3, "a role the server does not have is a failed start")
            self.assertEqual(enter(first, 13).RoleID, -3, "nor one not created yet")
            # A role created on one connection is entered on the next, as after a reconnect.
            first.sendall(client_packet(102, b"1:moi:1:4:TieuDao:1:5"))
            read_packet(first)
            self.assertEqual(finish(first), b"")
            second = server.connect()
            read_exact(second, 18)
            created = enter(second, 13)
            self.assertEqual((created.RoleName, created.RoleSex, created.FactionID, created.Level), ("TieuDao", 1, 4, 1))
            self.assertEqual(enter(second, 11).RoleName, "BachVan")
            self.assertEqual(finish(second), b"")
            unknown = [e for e in server.log() if e.get("event") == "unknown role"]
            self.assertEqual([e["role"] for e in unknown], ["99", "13"])

    def test_bad_script_stops_the_server_with_a_reason(self):
        cases = [({"on_connect": [{"cmd": 30, "record": "NoSuchRecord"}]}, "NoSuchRecord" if PROTO_PY else "--proto-py"),
                 ({"replies": {"1": [{"cmd": 2, "text": "a", "echo": "C2G_UseSkill"}]}}, "only a record reply can echo"),
                 ({"replies": {"1": [{"drop": True, "after": 0}]}}, "after is a number of seconds above 0"),
                 ({"replies": {"1": [{"drop": True, "after": "2"}]}}, "after is a number of seconds above 0"),
                 ({"replies": {"1": [{"cmd": 2, "text": "a", "role": 2}]}}, "only a record reply can describe a role"),
                 ({"replies": {"1": [{"cmd": 2, "text": "a", "when": 6}]}}, "when is the text of the packet")]
        if PROTO_PY:
            cases.append(({"replies": {"1": [{"cmd": 2, "record": "SCModGoods", "role": 2}]}},
                          "a role is a RoleData record"))
        for script, reason in cases:
            with self.subTest(reason=reason):
                server = Server(script)
                with self.assertRaisesRegex(RuntimeError, reason):
                    server.__enter__()
                server.__exit__()


if __name__ == "__main__":
    unittest.main()
