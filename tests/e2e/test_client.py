"""The client executable against the stand-in download server and web service.

The build gives the places through the environment: CLIENT_BINARY (the executable), CLIENT_RELEASE_DIR
(the folder release.py made), CLIENT_DEVSERVER (tools/devserver) and CLIENT_SAMPLE_DATA (the packed
sample whose Data/ the first download brings). Each test gives the client a fresh persistent folder
(XDG_DATA_HOME) with a settings.json pointing at the stand-ins, reads what it prints (boxes, windows,
logs) and answers on its standard input.
"""

import json
import os
import queue
import re
import signal
import socket
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
STEP = 60.0  # seconds the client may take for any one step of the walk
LOGIN_WINDOW = "LoginGame/UILoginGame"

BOX_TITLE = re.compile(r"^== (.*) ==$")
BOX_BUTTONS = re.compile(r"^(?: \(no buttons\)|( \[OK\])?( \[Cancel\])?)$")
WINDOW = re.compile(r"^\[window\] (.+) \(([a-z-]+)\)$")


class Stalled(AssertionError):
    """The client printed nothing awaited in time."""


def place(name):
    value = os.environ.get(name)
    if not value:
        raise AssertionError(f"{name} is not set; ctest sets it (tests/e2e/CMakeLists.txt)")
    return Path(value)


def wait_for_port(process, port_file, what):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if port_file.exists() and port_file.read_text().strip():
            return int(port_file.read_text())
        if process.poll() is not None:
            break
        time.sleep(0.05)
    raise AssertionError(f"{what} did not report its port")


class StandIns:
    """downloadserver.py and webservice.py on free ports, for as long as the test needs them."""

    def __init__(self, folder):
        self.requests = folder / "requests.log"
        self.processes = []

    def start_both(self, folder, game_script=None):
        """With a game script (or several, each adding to the one before), also the game server, and the web
        service answering with its records."""
        devserver = place("CLIENT_DEVSERVER")
        web_args = []
        if game_script:
            proto = str(place("CLIENT_PROTO_PY"))
            self.game_log = folder / "game.log"
            self.web_log = folder / "web.log"
            scripts = [game_script] if isinstance(game_script, str) else list(game_script)
            game = self.start("the game server", folder / "game.port",
                              [str(devserver / "gameserver.py"),
                               *[arg for name in scripts for arg in ("--script", str(devserver / "scripts" / name))],
                               "--proto-py", proto, "--log", str(self.game_log)])
            web_args = ["--proto-py", proto, "--game-port", str(game), "--log", str(self.web_log),
                        "--settings", str(Path(devserver).parents[1] / "data" / "settings.json")]
        web = self.start("the web service", folder / "web.port",
                         [str(devserver / "webservice.py"), *web_args])
        self.web_url = f"http://127.0.0.1:{web}/"
        download = self.start("the download server", folder / "download.port",
                              [str(devserver / "downloadserver.py"), str(place("CLIENT_RELEASE_DIR")),
                               "--web-url", self.web_url, "--log", str(self.requests)])
        self.download_url = f"http://127.0.0.1:{download}/"

    def start(self, what, port_file, command):
        process = subprocess.Popen(["/usr/bin/python3", "-B", *command, "--port-file", str(port_file),
                                    "--lifetime", "600"], stdout=subprocess.DEVNULL)
        self.processes.append(process)
        return wait_for_port(process, port_file, what)

    def stop(self):
        for process in self.processes:
            process.terminate()
        for process in self.processes:
            process.wait(timeout=10)

    def requested(self):
        """The paths asked for so far, in order."""
        if not self.requests.exists():
            return []
        return [json.loads(line)["path"] for line in self.requests.read_text(encoding="utf-8").splitlines()]

    def settings(self, **more):
        return {"defaultDownloadUrl": self.download_url, "defaultCdnUrl": self.download_url,
                "secondServerListUrl": self.web_url + "ServerList2.aspx", **more}


class Client:
    """The client executable with its output read line by line on a thread of its own."""

    def __init__(self, home):
        self.output = []
        self.lines = queue.Queue()
        env = dict(os.environ, XDG_DATA_HOME=str(home))
        self.process = subprocess.Popen([str(place("CLIENT_BINARY")), "debug=1"], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for raw in self.process.stdout:
            line = raw.decode("utf-8", errors="replace").rstrip("\n")
            self.output.append(line)
            self.lines.put(line)
        self.lines.put(None)

    def transcript(self):
        return "\n".join(["--- client output ---", *self.output[-300:], "--- end ---"])

    def next_line(self, deadline, waiting_for):
        try:
            line = self.lines.get(timeout=max(0.0, deadline - time.monotonic()))
        except queue.Empty:
            raise Stalled(f"waited in vain for {waiting_for}\n{self.transcript()}") from None
        if line is None:
            raise AssertionError(f"the client ended (status {self.process.wait()}) before {waiting_for}\n"
                                 f"{self.transcript()}")
        return line

    def next_event(self, waiting_for, wait=STEP):
        """The next box ("box", title, content, has OK, has Cancel) or window ("window", name, layer)."""
        deadline = time.monotonic() + wait
        while True:
            line = self.next_line(deadline, waiting_for)
            if m := WINDOW.match(line):
                return ("window", m.group(1), m.group(2))
            if m := BOX_TITLE.match(line):
                title, content = m.group(1), []
                while not (buttons := BOX_BUTTONS.match(line := self.next_line(deadline, "the box's buttons"))):
                    content.append(line)
                return ("box", title, "\n".join(content), bool(buttons.group(1)), bool(buttons.group(2)))

    def wait_for_line(self, text, waiting_for):
        deadline = time.monotonic() + STEP
        while text not in self.next_line(deadline, waiting_for):
            pass

    def send(self, text):
        self.process.stdin.write(text.encode("utf-8"))
        self.process.stdin.flush()

    def stop(self, test):
        """SIGTERM; the client must end by itself, with status 0."""
        self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(timeout=STEP)
        except subprocess.TimeoutExpired:
            self.process.kill()
            test.fail(f"the client did not end on SIGTERM\n{self.transcript()}")
        test.assertEqual(status, 0, f"the client's exit status\n{self.transcript()}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.reader.join(timeout=10)
        for stream in (self.process.stdin, self.process.stdout):
            stream.close()


class ClientTest(unittest.TestCase):
    GAME_SCRIPT = None

    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="client-e2e-")
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.home = self.folder / "home"
        self.persistent = self.home / "martial-client"
        self.persistent.mkdir(parents=True)
        self.standins = StandIns(self.folder)
        self.addCleanup(self.standins.stop)
        self.standins.start_both(self.folder, self.GAME_SCRIPT)

    def settings(self, **more):
        (self.persistent / "settings.json").write_text(json.dumps(self.standins.settings(**more)))

    def start(self):
        client = Client(self.home)
        self.addCleanup(client.kill)
        return client


class ConsoleTest(ClientTest):
    def test_a_typed_answer_presses_the_box_s_button_and_the_end_of_input_leaves_the_client_running(self):
        # On a carrier network the first frame asks before anything is fetched.
        self.settings(reachability="ReachableViaCarrierDataNetwork")
        client = self.start()
        event = client.next_event("the first screen")
        self.assertEqual(event[:2], ("window", "FirstScreen/UIFirstScreen"), client.transcript())
        event = client.next_event("the first message box")
        self.assertEqual(event[:2], ("box", "Chú ý"), client.transcript())
        self.assertEqual(event[3:], (True, False), client.transcript())

        client.send("hello\ncancel\n")
        client.wait_for_line("client: hello: type ok or cancel", "the hint for an unknown answer, naming it first")
        client.wait_for_line("has no Cancel button", "the hint for a button the box does not have")
        client.send("  ok\r\n")
        client.wait_for_line("[LOG] ReadVersionFile", "the version check that OK starts")

        client.process.stdin.close()
        with self.assertRaises(subprocess.TimeoutExpired, msg=client.transcript()):
            client.process.wait(timeout=2)
        client.stop(self)


    def test_a_control_that_never_comes_stops_the_run_naming_it(self):
        self.settings(reachability="ReachableViaCarrierDataNetwork")
        client = self.start()
        client.next_event("the first screen")
        started = time.monotonic()
        client.send("click FirstScreen/UIFirstScreen/Nowhere\nok\n")
        client.wait_for_line("the run stops: no control FirstScreen/UIFirstScreen/Nowhere for \"click\" within 30 s",
                             "the stop that names the missing control")
        self.assertGreater(time.monotonic() - started, 25, client.transcript())
        self.assertEqual(client.process.wait(timeout=STEP), 3, client.transcript())
        # The answer queued behind it was never played.
        self.assertNotIn("[LOG] ReadVersionFile", client.output, client.transcript())


    def test_an_unreachable_download_server_ends_the_start_in_its_fatal_box_and_a_failure_status(self):
        # A bound socket that does not listen refuses every connection.
        closed = socket.socket()
        self.addCleanup(closed.close)
        closed.bind(("127.0.0.1", 0))
        unreachable = f"http://127.0.0.1:{closed.getsockname()[1]}/"
        self.settings(defaultDownloadUrl=unreachable, defaultCdnUrl=unreachable)
        client = self.start()
        while (event := client.next_event("the fatal box"))[0] != "box":
            pass
        self.assertEqual(event[1], "Lỗi nghiêm trọng", client.transcript())
        self.assertTrue(event[2].startswith("Không tìm thấy File quy định phiên bản trò chơi"), client.transcript())
        self.assertEqual(event[3:], (True, False), client.transcript())
        cause = f"GET {unreachable}Android/Version.xml failed: "
        self.assertTrue(any(cause in line for line in client.output), client.transcript())
        client.send("ok\n")
        self.assertEqual(client.process.wait(timeout=STEP), 1, client.transcript())


class WalkTest(ClientTest):
    RESOURCES = "/Android/Resources/"
    PICTURES = "/Android/LoadingScreen/"

    def reach_login(self, client, answers):
        """Answers the first `answers` boxes with OK until the login window shows; returns their titles."""
        titles = []
        while True:
            event = client.next_event(f"the {LOGIN_WINDOW} window")
            if event[0] == "window" and event[1] == LOGIN_WINDOW:
                return titles
            if event[0] == "box" and (event[3] or event[4]):
                self.assertTrue(event[3] and len(titles) < answers,
                                f"an unexpected box before the login window: {event[1]}: {event[2]}\n"
                                f"{client.transcript()}")
                titles.append(event[1])
                client.send("ok\n")

    def test_a_first_start_downloads_and_reaches_the_login_window_and_a_second_downloads_nothing(self):
        self.settings()
        client = self.start()
        titles = self.reach_login(client, answers=2)
        client.stop(self)
        self.assertEqual(len(titles), 2, client.transcript())

        requested = self.standins.requested()
        for name in ("Thông báo.txt", "SampleData.zip", "Extra.zip"):
            self.assertIn(self.RESOURCES + name, requested)
        # Map 1's pictures are deferred until its map is entered.
        self.assertNotIn(self.RESOURCES + "Data/Resources/Map/BacSon.zip", requested)
        self.assertIn(self.PICTURES + "Loading.png", requested)
        sample = place("CLIENT_SAMPLE_DATA") / "Data"
        later = sample / "Resources" / "Map" / "BacSon"
        for packed in sorted(p for p in sample.rglob("*") if p.is_file() and later not in p.parents):
            unpacked = self.persistent / "Data" / packed.relative_to(sample)
            self.assertTrue(unpacked.is_file(), f"{unpacked} was not unpacked")
            self.assertEqual(unpacked.read_bytes(), packed.read_bytes(), unpacked)
        for name in ("Thông báo.txt", "Loading.png", "Version.xml", "UpdateList.xml", "Data/Extra/Readme.txt"):
            self.assertTrue((self.persistent / name).is_file(), name)
        temp = self.persistent / "Temp"
        self.assertEqual(sorted(temp.iterdir()) if temp.exists() else [], [], "downloads left in Temp/")

        before = len(requested)
        client = self.start()
        self.assertEqual(self.reach_login(client, answers=0), [])
        client.stop(self)
        again = self.standins.requested()[before:]
        self.assertIn("/Android/Version.xml", again)
        self.assertEqual([p for p in again if p.startswith((self.RESOURCES, self.PICTURES))], [],
                         f"the second start downloaded again: {again}")


class PlayWalk(ClientTest):
    """Plays a file of typed lines against the three stand-ins up to the map-loading screen, then reads what
    the web service and the game server logged, field by field; the login walk goes on into the game."""

    PLAY = None
    SECRETS = ()

    def walk_to_the_map(self):
        self.settings()
        client = self.start()
        client.send((HERE / self.PLAY).read_text(encoding="utf-8"))
        deadline = time.monotonic() + 3 * STEP
        while True:
            event = client.next_event("the map-loading screen", max(0.0, deadline - time.monotonic()))
            if event[0] == "window" and event[1] == "LoadingMap/UILoadingMap":
                break
        web = [json.loads(line) for line in self.standins.web_log.read_text(encoding="utf-8").splitlines()]
        game = [json.loads(line) for line in self.standins.game_log.read_text(encoding="utf-8").splitlines()]
        self.check_no_secret(client)
        return client, web, game

    def enter_the_game(self, client):
        """After the map-loading screen: the windows the game screen opens, then the draw list that `draw`
        prints once it has started, one line per item."""
        deadline = time.monotonic() + STEP
        windows = []
        while (line := client.next_line(deadline, "the game screen's draw list")) != "[draw list]":
            if m := WINDOW.match(line):
                windows.append((m.group(1), m.group(2)))
            self.assertIsNone(BOX_TITLE.match(line), f"a box on the way into the game\n{client.transcript()}")
        items = []
        while (line := client.next_line(deadline, "the end of the draw list")) != "[end of draw list]":
            items.append(line)
        return windows, items

    def wait_drawn(self, client, texts, waiting_for):
        """Asks for draw lists until every one of `texts` is in one; returns that draw list's text."""
        deadline = time.monotonic() + STEP
        while True:
            drawn = "\n".join(self.draw_list(client))
            if all(text in drawn for text in texts):
                return drawn
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {waiting_for}\n{client.transcript()}")
            time.sleep(0.2)

    def wait_line(self, client, path, text, waiting_for):
        """Asks for draw lists until one has an item at `path` drawing `text`."""
        deadline = time.monotonic() + STEP
        while not any(path in line and text in line for line in self.draw_list(client)):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {waiting_for}\n{client.transcript()}")
            time.sleep(0.2)

    def game_log(self):
        """What the game stand-in has logged so far, one entry a line."""
        return [json.loads(line) for line in self.standins.game_log.read_text(encoding="utf-8").splitlines()]

    def draw_list(self, client):
        """Asks for a draw list in the game screen: its lines, one per item."""
        client.send("draw\n")
        deadline = time.monotonic() + STEP
        while client.next_line(deadline, "a draw list") != "[draw list]":
            pass
        items = []
        while (line := client.next_line(deadline, "the end of the draw list")) != "[end of draw list]":
            items.append(line)
        return items

    def check_no_secret(self, client):
        output = "\n".join(client.output)
        stored = b"".join(p.read_bytes() for p in self.persistent.rglob("*") if p.is_file())
        for secret in self.SECRETS:
            self.assertNotIn(secret, output, "a password in the client's output")
            self.assertNotIn(secret.encode(), stored, "a password in the client's folder")

    def check_session_check(self, entry, account):
        """The verification after a login: the digest recomputed by the stand-in from the settings' text and
        the sent time; the answer gives the account's user id, which the game login then carries."""
        self.assertEqual(entry["request"], "verify")
        self.assertEqual(entry["content_type"], "application/octet-stream")
        self.assertEqual((entry["strSID"], entry["strMD5"]), ("***", "***"))
        self.assertTrue(entry["digest_ok"], entry)
        self.assertEqual(entry["reply"]["strAccountName"], account)
        self.assertEqual(entry["reply"]["lTime"], str(entry["lTime"]))
        return entry["reply"]["strPlatformUserID"], entry["lTime"]

    def check_login(self, entry, account, accepted):
        self.assertEqual(entry["request"], "login")
        self.assertEqual(entry["content_type"], "application/x-www-form-urlencoded")
        self.assertEqual(entry["form"], {"UserName": account, "Password": "***", "LoginType": "0"})
        self.assertEqual(entry["reply"]["ErrorCode"] if "ErrorCode" in entry["reply"] else 0, 0 if accepted else -1)

    def check_server_list_and_report(self, server_list, report, user_id):
        self.assertEqual(server_list["request"], "server_list")
        self.assertEqual(server_list["form"], {"strUID": "-1"})
        self.assertEqual(report["request"], "report")
        self.assertEqual(report["content_type"], "application/x-www-form-urlencoded")  # the raw record, as sent
        self.assertEqual((report["ServerId"], report["UserId"], report["Md5"]), (1, user_id, "***"))
        self.assertTrue(report["digest_ok"], report)

    def game_texts(self, game):
        """The decoded texts of the last connection, by command; that connection is still open."""
        last = max(entry["conn"] for entry in game)
        entries = [entry for entry in game if entry["conn"] == last]
        self.assertNotIn("closed", [entry.get("event") for entry in entries], "the game connection was closed")
        texts = {}
        for entry in game:
            if "cmd" in entry:
                texts.setdefault(entry["cmd"], entry["text"].split(":"))
        return texts

    def check_line_and_game_login(self, texts, user_id, account, sent_time):
        version = texts[20][0]
        self.assertEqual(texts[20][1:], [user_id, account, str(sent_time), "1", "***"])  # uid, n, t, cm, token
        self.assertEqual(texts[100][:3], [user_id, account, "***"])
        self.assertEqual(texts[100][4], version)
        self.assertEqual(texts[101], [user_id, "1"])  # the chosen server's id


class LoginWalkTest(PlayWalk):
    GAME_SCRIPT = "with_roles.json"
    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")

    def test_a_wrong_password_then_a_login_a_server_and_a_role_enter_the_game(self):
        client, web, game = self.walk_to_the_map()
        self.assertEqual([e["request"] for e in web], ["login", "login", "verify", "server_list", "report"],
                         client.transcript())
        self.check_login(web[0], "demo", accepted=False)
        self.check_login(web[1], "demo", accepted=True)
        user_id, sent_time = self.check_session_check(web[2], "demo")
        self.assertEqual(user_id, "1001")
        self.check_server_list_and_report(web[3], web[4], user_id)
        texts = self.game_texts(game)
        self.check_line_and_game_login(texts, user_id, "demo", sent_time)
        self.assertEqual(texts[104][:2], [user_id, "10001"])  # the first slot's role
        self.assertEqual(texts[105][0], "10001")
        self.assertNotIn(102, texts)
        self.check_the_game_screen(client)
        client.stop(self)
        # Traces of a walk that went as it should are ordinary lines, not errors.
        errors = [line for line in client.output if "[ERROR]" in line]
        self.assertEqual(errors, [], client.transcript())

    # The head-up display parts the game screen makes, each on its layer; only the role panel starts
    # shown. A later part joins this table.
    HUD = {"UIRolePart": ("main", True), "UIOtherRoleFace": ("main", False), "UIMonsterFace": ("main", False),
           "UIPetFace": ("main", False), "UIBrowseOtherRoleInfo": ("main", False),
           "UITextAutoFindPath": ("under-layer", False), "UITextAutoAttack": ("under-layer", False),
           "UIProgressBar": ("on-top", False), "UIRadarMap": ("main", True), "UIJoyStick": ("main", True),
           "UIBottomBar": ("main", True), "UITopFunctionButtons": ("main", True), "UIShortcutNPCTalk": ("main", True),
           "UIPetPart": ("main", True), "UIChatBoxMini": ("main", True), "UISpecialChatBox": ("main", False),
           "UIMiniTaskAndTeamFrame": ("main", True), "UINearbyEnemyPlayer": ("dynamic", True),
           "UINearbyPlayers": ("dynamic", False), "UIEventBroadboardMini": ("main", False),
           "UIStreakKillNotification": ("main", False), "UISpecialEventButtons": ("main", True)}

    def check_the_game_screen(self, client):
        """The map-loading screen gives way to the game screen: its display is made and drawn, and play starts
        with the server's answer."""
        windows, items = self.enter_the_game(client)
        made = {name.rsplit("/", 1)[-1]: layer for name, layer in windows}
        for part, (layer, shown) in self.HUD.items():
            self.assertEqual(made.get(part), layer, f"{part}\n{client.transcript()}")
        drawn = [item.split(" | ")[1] for item in items]
        for part, (layer, shown) in self.HUD.items():
            self.assertEqual(any(f"/{part}" in path for path in drawn), shown, f"{part} in the draw list: {drawn}")
        # The role panel shows the stand-in role's name and level, the radar map its map's name.
        texts = [(item.split(" | ")[1], item.split(" | ")[3]) for item in items]
        for part, text in (("/UIRolePart/", '"BachVan"'), ("/UIRolePart/", '"45"'), ("/UIRadarMap/", '"Thành Bắc Sơn"')):
            self.assertIn(text, [t for path, t in texts if part in path], f"{text} under {part}: {items}")
        for gone in ("UILoadingMap", "Login Scene", "UIRoleManager"):
            self.assertFalse(any(gone in path for path in drawn), f"{gone} is still drawn: {drawn}")
        self.assertFalse(any("UIReviveFrame" in path for path in drawn), f"a living leader got the revive frame: {drawn}")
        # The map view of the role's map (map 1, its pictures fetched on entering it) draws parts around
        # the leader, each cell showing its own part's picture.
        parts = [item.split(" | ") for item in items if "/Map dynamic image - " in item.split(" | ")[1]]
        self.assertTrue(parts, f"no map part in the draw list:\n" + "\n".join(items))
        ids = set()
        for fields in parts:
            self.assertRegex(fields[2], r"Resources/Map/BacSon/Image/(\d+)\.rpk:\S*:\1 \[", fields)
            ids.add(re.search(r"/(\d+)\.rpk:", fields[2]).group(1))
        self.assertIn("16", ids, "the part under the leader, at (1200, 800) in parts of 512 on 13 columns")
        # The stand-in logs what it receives on its own time: wait for play's start and its answer's
        # request for the map's objects.
        deadline = time.monotonic() + STEP
        while True:
            game = [json.loads(line) for line in self.standins.game_log.read_text(encoding="utf-8").splitlines()]
            last = max(entry["conn"] for entry in game)
            cmds = [entry["cmd"] for entry in game if entry["conn"] == last and "cmd" in entry]
            if 106 in cmds and 124 in cmds[cmds.index(106):]:
                break
            self.assertLess(time.monotonic(), deadline, f"no start of play, or no request for the map's objects: "
                            f"{cmds}\n{client.transcript()}")
            time.sleep(0.1)
        self.assertLess(cmds.index(105), cmds.index(106), "play starts after the clock")


class RegisterWalkTest(PlayWalk):
    GAME_SCRIPT = "without_roles.json"
    PLAY = "register.play"
    SECRETS = ("matkhau26",)

    def test_a_new_account_registers_creates_a_role_and_reaches_the_map_loading_screen(self):
        client, web, game = self.walk_to_the_map()
        self.assertEqual([e["request"] for e in web], ["register", "login", "verify", "server_list", "report"],
                         client.transcript())
        self.assertEqual(web[0]["form"], {"UserName": "tanbinh26", "Password": "***",
                                          "Email": "player@client.invalid", "PhoneNumber": "01234567891"})
        self.assertEqual(web[0]["reply"].get("ErrorCode", 0), 0)
        self.check_login(web[1], "tanbinh26", accepted=True)
        user_id, sent_time = self.check_session_check(web[2], "tanbinh26")
        self.assertEqual(user_id, "2001")  # the first registered id
        self.check_server_list_and_report(web[3], web[4], user_id)
        texts = self.game_texts(game)
        self.check_line_and_game_login(texts, user_id, "tanbinh26", sent_time)
        self.assertEqual(texts[-25536], [user_id, "tanbinh26"])  # 40000: the client's ids are 16-bit signed
        self.assertEqual(texts[102][:2], [user_id, "tanbinh26"])
        self.assertEqual(texts[102][4:6], ["NhanVatMoi", "1"])
        self.assertEqual(texts[104][:2], [user_id, "20001"])  # the created role
        self.assertEqual(texts[105][0], "20001")
        self.check_the_showcase(client)
        client.stop(self)

    def check_the_showcase(self, client):
        """The draw list on role creation, taken right after the showcase button of the shown sect (the sample's
        first, ThieuLam) restarted it: of the 28 showcases only that sect's draws, its first action frame."""
        output = client.output
        self.assertIn("[draw list]", output, client.transcript())
        start = output.index("[draw list]")
        items = output[start + 1:output.index("[end of draw list]", start)]
        showcases = [item.split(" | ") for item in items if "/character" in item.split(" | ")[1]]
        self.assertEqual([fields[1].rsplit("/", 2)[-2:] for fields in showcases],
                         [["UIImage_PhaiAni1", "characterThieuLamNam"]], "\n".join(items))
        self.assertRegex(showcases[0][2], r"Phai/ThieuLam/M2_SL_ACTION_0002\.rpk:\S*:M2_SL_ACTION_0002 \[")


class DisconnectWalkTest(PlayWalk):
    """The login walk into the game, where the stand-in closes the game connection a while after play has
    started: the disconnect notice shows, and its reconnect logs in again and plays on."""

    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")
    GAME_CONNECTION = 2  # the login line's is the first
    DROP_AFTER = 3  # seconds after the client asked for the map's objects (command 124)
    NOTICE = "MainGame/UIDisconnected"

    @classmethod
    def setUpClass(cls):
        # The login walk's script, with the drop; an absolute path stands in for a name in scripts/.
        folder = tempfile.TemporaryDirectory(prefix="client-e2e-script-")
        cls.addClassCleanup(folder.cleanup)
        script = json.loads((place("CLIENT_DEVSERVER") / "scripts" / "with_roles.json").read_text(encoding="utf-8"))
        script["replies"].setdefault("124", []).append(
            {"drop": True, "conn": cls.GAME_CONNECTION, "after": cls.DROP_AFTER})
        path = Path(folder.name) / "disconnect.json"
        path.write_text(json.dumps(script, ensure_ascii=False), encoding="utf-8")
        cls.GAME_SCRIPT = str(path)

    def wait_in_game_log(self, found, waiting_for, client):
        """Polls the stand-in's log until `found` gives something; returns it."""
        deadline = time.monotonic() + STEP
        while not (result := found(self.game_log())):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {waiting_for}\n{client.transcript()}")
            time.sleep(0.05)
        return result

    def drawn(self, client):
        return [line.split(" | ")[1] for line in self.draw_list(client)]

    def test_a_connection_the_server_closes_in_the_game_shows_the_notice_whose_reconnect_plays_again(self):
        client, _, _ = self.walk_to_the_map()
        _, items = self.enter_the_game(client)
        drawn = [item.split(" | ")[1] for item in items]
        self.assertTrue(any("/UIRolePart" in path for path in drawn), f"not the game screen: {drawn}")

        def commands(log, conn):
            return [e["cmd"] for e in log if e["conn"] == conn and "cmd" in e]

        self.wait_in_game_log(lambda log: {"conn": self.GAME_CONNECTION, "event": "dropped"} in log,
                              "the stand-in's drop", client)
        dropped = time.monotonic()
        played = commands(self.game_log(), self.GAME_CONNECTION)
        self.assertIn(100, played, "the dropped connection is not the game's")
        self.assertIn(106, played, "the connection went before play started")
        while True:
            event = client.next_event("the disconnect notice within 2 s", max(0.0, dropped + 2 - time.monotonic()))
            self.assertEqual(event[0], "window", f"a box instead of the notice: {event}\n{client.transcript()}")
            if event[1] == self.NOTICE:
                break
        self.assertEqual(event[2], "dynamic", client.transcript())
        self.assertTrue(any("/UIDisconnected" in path for path in self.drawn(client)), client.transcript())

        client.send(f"click {self.NOTICE}/ButtonReconnect\n")

        def played_again(log):
            cmds = commands(log, self.GAME_CONNECTION + 1)
            return cmds if 124 in cmds else None

        again = self.wait_in_game_log(played_again, "a second game login that plays on", client)
        self.assertEqual(again[:2], [100, 104], "the second login, then the role record")
        self.assertLess(again.index(105), again.index(106), "play starts after the clock")
        # Served on: the new connection is not dropped.
        self.assertNotIn({"conn": self.GAME_CONNECTION + 1, "event": "dropped"}, self.game_log())
        drawn = self.drawn(client)
        self.assertTrue(any("/UIRolePart" in path for path in drawn), f"not the game screen: {drawn}")
        self.assertFalse(any("/UIDisconnected" in path for path in drawn), f"the notice stays: {drawn}")


class LeaderWalkTest(PlayWalk):
    """Into the game as in the login walk, then the leader walks: the joystick held to the right, then a tap
    on open ground. Its pictures move by the role's speed and never miss their sheets."""

    GAME_SCRIPT = "with_roles.json"
    PLAY = "login.play"
    HELD = 2.0  # seconds the stick is held
    TAPPED = 150  # screen pixels right of the centre, where the camera holds the leader
    # The camera shows 2 x the system settings' field of view (300 by default: the stand-in's role has
    # none) of the 720 screen rows.
    UNITS_PER_PIXEL = 300 / 360

    def leader_at(self, client, items):
        """Where the leader's body picture is drawn: the one picture of its view's body layer."""
        found = [item.split(" | ") for item in items if item.split(" | ")[1].endswith("/Leader/Model/Body")]
        self.assertEqual(len(found), 1, "the leader's body in the draw list:\n" + "\n".join(items)
                         + "\n" + client.transcript())
        self.assertIn("Resources/Character/", found[0][2], found[0])
        x, y = re.fullmatch(r"\((-?[0-9.]+), (-?[0-9.]+)\)", found[0][4]).groups()
        return float(x), float(y)

    def draw(self, client):
        return self.leader_at(client, self.draw_list(client))

    def test_the_held_stick_walks_the_leader_by_its_speed_and_a_tap_walks_it_there(self):
        client, _, _ = self.walk_to_the_map()
        self.enter_the_game(client)
        script = json.loads((place("CLIENT_DEVSERVER") / "scripts" / self.GAME_SCRIPT).read_text(encoding="utf-8"))
        speed = script["replies"]["104"][0]["fields"]["MoveSpeed"] * 15  # the client's pixels a second
        entered = len(client.output)
        time.sleep(1.0)  # the leader's half-second stand on arrival, which a move waits for, is over
        start = self.draw(client)

        client.send("stick 1 0\n")
        time.sleep(self.HELD)
        held = self.draw(client)
        client.send("stick off\n")
        walked = held[0] - start[0]
        expected = speed * self.HELD
        # A frame or two of the stick's start and of the console's lines either way.
        self.assertTrue(0.85 * expected <= walked <= 1.15 * expected,
                        f"{walked} units in {self.HELD} s at {speed} a second\n{client.transcript()}")
        self.assertAlmostEqual(held[1], start[1], delta=2)

        time.sleep(1.0)  # the leader stops and the camera settles on it
        stopped = self.draw(client)
        self.assertLess(abs(stopped[0] - held[0]), 0.2 * speed, "the leader stops with the stick let go")
        client.send(f"tap {640 + self.TAPPED} 360\n")
        time.sleep(self.TAPPED / speed + 1.5)
        tapped = self.draw(client)
        # The path ends on the tapped point's cell, 20 units a side.
        self.assertAlmostEqual(tapped[0] - stopped[0], self.TAPPED * self.UNITS_PER_PIXEL, delta=20,
                               msg=client.transcript())
        self.assertAlmostEqual(tapped[1], stopped[1], delta=20, msg=client.transcript())

        missing = [line for line in client.output[entered:] if "Load archive" in line and "failed" in line]
        self.assertEqual(missing, [], "a sheet the walk asked for is missing")
        client.stop(self)


class TeamWalkTest(PlayWalk):
    """Into the game as in the login walk, where the stand-in invites the leader into its team: the game
    screen's box, printed as the pre-game ones are and answered `ok`, the acceptance the stand-in gets, then
    the team it answers with and the leadership handed over."""

    GAME_SCRIPT = ("with_roles.json", "team.json")
    PLAY = "login.play"

    def test_the_invitation_box_s_ok_joins_the_team_the_server_answers_with(self):
        client, _, _ = self.walk_to_the_map()
        while (event := client.next_event("the team invitation"))[0] != "box":
            pass
        self.assertEqual(event[1:], ("Mời vào đội",
                                     "Người chơi <color=#00802E>[Vân Phi]</color> mời bạn vào nhóm, đồng ý không?",
                                     True, True), client.transcript())
        client.send("ok\n")
        deadline = time.monotonic() + STEP
        while not (sent := [e["text"] for e in self.game_log() if e.get("cmd") == 50018 - 65536]):
            self.assertLess(time.monotonic(), deadline, f"no acceptance sent\n{client.transcript()}")
            time.sleep(0.05)
        self.assertEqual(sent, ["-1|7"], "the acceptance (50018, 16-bit signed) names no role and the inviting team")
        texts = self.wait_drawn(client, ("Bạn đã gia nhập nhóm thành công.", "Bạn được bổ nhiệm làm đội trưởng."),
                                "the team's notices")
        self.assertNotIn("mời bạn vào nhóm", texts, "the box is gone")
        client.stop(self)


class NoticeWalkTest(PlayWalk):
    """Into the game as in the login walk, where the stand-in opens a box of its own: printed, answered `ok`,
    the answer the stand-in gets, then the notice it sends back."""

    GAME_SCRIPT = ("with_roles.json", "notices.json")
    PLAY = "login.play"

    def test_the_server_s_box_answered_ok_sends_its_id_kind_button_and_no_value(self):
        client, _, _ = self.walk_to_the_map()
        while (event := client.next_event("the server's box"))[0] != "box":
            pass
        self.assertEqual(event[1:], ("Võ Lâm Đại Hội", "Võ Lâm Đại Hội sắp bắt đầu, tham gia không?", True, True),
                         client.transcript())
        client.send("ok\n")
        deadline = time.monotonic() + STEP
        while not (sent := [e["text"] for e in self.game_log() if e.get("cmd") == 50060 - 65536]):
            self.assertLess(time.monotonic(), deadline, f"no answer sent\n{client.transcript()}")
            time.sleep(0.05)
        self.assertEqual(sent, ["7:0:OK:-1"])
        self.wait_drawn(client, ("Đã ghi danh Võ Lâm Đại Hội.",), "the stand-in's notice")
        client.stop(self)


class HudWalkTest(PlayWalk):
    """Into the game as in the login walk, where the stand-in marks a top button, gives the leader a buff and
    a quest, reports experience and sends a world chat line: the head-up display draws each, and nothing
    logs an error."""

    GAME_SCRIPT = ("with_roles.json", "hud.json")
    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")

    def test_the_server_s_states_reach_the_role_panel_the_task_box_and_the_top_buttons(self):
        client, _, _ = self.walk_to_the_map()
        drawn = self.wait_drawn(client, ('"50%"', '"[Chính] Nhập môn giang hồ"', "SkillIcon.rpk:SkillIcon:ho_the"),
                                "the experience, the quest row and the buff's icon")
        drawn = self.wait_drawn(client, ("Vân Phi: Chào các hạ!",), "the world chat line")
        lines = drawn.splitlines()
        self.assertTrue(any("/UIChatBoxMini/" in line and "Vân Phi: Chào các hạ!" in line for line in lines),
                        "the chat line in the mini chat:\n" + drawn)
        # The mini chat opens the chat window, which keeps the same line.
        client.send("click MainGame/MainUI/UIChatBoxMini/UIButton_OpenChatBox\n")
        client.wait_for_line("[window] MainGame/UIChat (dynamic)", "the chat window")
        self.wait_line(client, "/UIChat/", "Chào các hạ!", "the chat line in the chat window")
        client.send("click MainGame/UIChat/UIButton_Close\n")
        self.assertTrue(any("/UIButton_Welfare/" in line and "Hint" in line.split(" | ")[1] for line in lines),
                        "the welfare button's hint mark:\n" + drawn)
        # The stand-in's role has not learned the lightness skill, nor joined a guild.
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIButton_Jump\n")
        self.wait_drawn(client, ("Bạn chưa học kỹ năng khinh công!",), "the jump's refusal")
        # The farm button starts the automatic fight: with the default settings the leader takes its
        # hand attack to the stand-in's wolf.
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIButton_AutoFarm\n")
        deadline = time.monotonic() + STEP
        while not (casts := [e for e in self.game_log() if e.get("cmd") == 45009 - 65536]):
            self.assertLess(time.monotonic(), deadline, "waited in vain for the fight's cast\n" + client.transcript())
            time.sleep(0.2)
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIButton_AutoFarm\n")
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIToggle_RoleFace\n")
        client.send("click MainGame/MainUI/UIBottomBar/UIControlButtons/UIButton_OpenGuildManager\n")
        self.wait_drawn(client, ("Bạn chưa có bang hội!",), "the guild button's refusal")
        # The radar map's button opens the map window of the leader's map.
        client.send("click MainGame/MainUI/UIRadarMap/UIButton_OpenMap\n")
        client.wait_for_line("[window] MainGame/UILocalMap (dynamic)", "the map window")
        # The world tab marks the leader's city; its first area lists a way port.
        client.send("click MainGame/UILocalMap/UIToggle_WorldMap\n")
        self.wait_drawn(client, ('"Thành Bắc Sơn"', '"Miền Bắc"'), "the world tab's places")
        client.send("click MainGame/UILocalMap/UIWorldMapTab/UIImage_Map/UI_MarkerRoot/UILocalMap_WorldMapTab_Area\n")
        self.wait_drawn(client, ('"Đến Trấn Nam Phong"',), "the northern area's way port")
        # The colony tab asks for the owners; the stand-in names two guilds, one owning two territories.
        client.send("click MainGame/UILocalMap/UIToggle_ColonyMap\n")
        self.wait_drawn(client, ('"Thiên Long Bang"', '"Hắc Phong Trại"'), "the owners' legend")
        self.assertEqual(len([e for e in self.game_log() if e.get("cmd") == 50123 - 65536]), 1)
        client.send("click MainGame/UILocalMap/UIColonyMapTab/UIImage_Map/UI_NodeRoot/UILocalMap_ColonyMapTab_Node\n")
        self.wait_drawn(client, ('"Rừng Trúc Xanh"', '"Thành chính"', '"5%"', '"2"', '"Tổng đàn bang hội"'),
                        "the territory frame")
        client.stop(self)
        errors = [line for line in client.output if "[ERROR]" in line]
        self.assertEqual(errors, [], client.transcript())


class QuestWalkTest(PlayWalk):
    """Into the game with the head-up display's states, where the stand-in puts an NPC beside the leader and
    answers its click with a dialog page: a tap on the NPC opens the dialog, a choice goes back and closes it;
    the control buttons open the task book on the quest, holding the farm button opens the automatic-play
    settings, which Save sends, and the world tab's places travel."""

    GAME_SCRIPT = ("with_roles.json", "hud.json", "quests.json")
    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")
    # The stand-in's NPC stands 100 units left of the leader; the camera shows 300 units to 360 pixels, and
    # the tap goes a little above its feet, onto its picture.
    NPC_TAP = "tap 520 400"

    def sent(self, command):
        # A record's payload is logged as hex.
        return [e.get("text", e.get("hex")) for e in self.game_log() if e.get("cmd") == command - 65536]

    def wait_sent(self, client, command, waiting_for):
        deadline = time.monotonic() + STEP
        while not (texts := self.sent(command)):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {waiting_for}\n{client.transcript()}")
            time.sleep(0.1)
        return texts

    def test_the_npc_s_dialog_the_task_book_and_the_world_tab_s_travel_open_and_answer(self):
        client, _, _ = self.walk_to_the_map()
        self.wait_drawn(client, ('"[Chính] Nhập môn giang hồ"', '"Võ sư"'), "the quest row and the NPC's name")
        time.sleep(1.0)  # the leader's stand on arrival is over
        client.send(self.NPC_TAP + "\n")
        self.assertEqual(self.wait_sent(client, 50004, "the NPC click"), ["5"], "the tapped NPC's id")
        client.wait_for_line("[window] MainGame/UINPCDialog (dynamic)", "the NPC's dialog")
        self.wait_drawn(client, ('"Các hạ muốn bước chân vào giang hồ sao?"', '"Nhận nhiệm vụ"', '"Rời khỏi"'),
                        "the dialog's text and choices")
        client.send("click MainGame/UINPCDialog/UI_Selections/UINPCDialog_Selection\n")
        self.assertEqual(len(self.wait_sent(client, 50006, "the dialog's answer")), 1)
        deadline = time.monotonic() + STEP
        while any("/UINPCDialog" in line for line in self.draw_list(client)):
            self.assertLess(time.monotonic(), deadline, "the stand-in's close leaves the dialog up\n" + client.transcript())
            time.sleep(0.2)

        # The task book, from the control buttons slid in, on the main quest and its objective.
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIToggle_RoleFace\n")
        client.send("click MainGame/MainUI/UIBottomBar/UIControlButtons/UIButton_OpenQuestManager\n")
        client.wait_for_line("[window] MainGame/UITaskBox (dynamic)", "the task book")
        drawn = self.wait_drawn(client, ('"Nhập môn giang hồ"', "Trưởng thôn"), "the quest and its objective")
        self.assertTrue(any("/UITaskBox/" in line and "Nhập môn giang hồ" in line for line in drawn.splitlines()),
                        "the quest in the task book:\n" + drawn)
        client.send("click MainGame/UITaskBox/UIButton_Close\n")

        # Holding the farm button opens the automatic-play settings; Save sends them, and the game
        # screen sends them once more as it applies them.
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIToggle_RoleFace\n")
        client.send("hold MainGame/MainUI/UIBottomBar/UISkillBar/UIButton_AutoFarm\n")
        client.wait_for_line("[window] MainGame/UIAutoFight (dynamic)", "the automatic-play settings")
        client.send("click MainGame/UIAutoFight/UIButton_Save\n")
        self.wait_drawn(client, ('"Lưu thiết lập tự đánh thành công!"',), "the settings' notice")
        self.assertEqual(len(self.wait_sent(client, 50015, "the saved settings")), 2)

        # The world tab's first place is the leader's own city: its travel is told and ends where it starts.
        client.send("click MainGame/MainUI/UIRadarMap/UIButton_OpenMap\n")
        client.wait_for_line("[window] MainGame/UILocalMap (dynamic)", "the map window")
        client.send("click MainGame/UILocalMap/UIToggle_WorldMap\n")
        self.wait_drawn(client, ('"Thành Bắc Sơn"',), "the world tab's places")
        client.send("click MainGame/UILocalMap/UIWorldMapTab/UIImage_Map/UI_MarkerRoot/UILocalMap_WorldMapTab_Place\n")
        drawn = self.wait_drawn(client, ('"Dịch chuyển đến Thành Bắc Sơn!"',), "the travel's notice")
        self.assertFalse(any("/UILocalMap/" in line for line in drawn.splitlines()), "the map window closes:\n" + drawn)
        self.assertNotIn("Tự tìm đường", drawn, "no route within the same map")
        # Its second place is another city: the route goes into the mini chat and travel starts.
        client.send("click MainGame/MainUI/UIRadarMap/UIButton_OpenMap\n")
        client.send("click MainGame/UILocalMap/UIToggle_WorldMap\n")
        client.send("click MainGame/UILocalMap/UIWorldMapTab/UIImage_Map/UI_MarkerRoot/UILocalMap_WorldMapTab_Place#2\n")
        self.wait_drawn(client, ('"Dịch chuyển đến Trấn Nam Phong!"',
                                 '"Tự tìm đường: [Thành Bắc Sơn] -> [Trấn Nam Phong]"'), "the travel's route")
        client.stop(self)
        # The sample's sheets lack the NPC's minimap icon and the award items' icons: pictures, not faults.
        errors = [line for line in client.output if "[ERROR]" in line
                  and "UISprite not found -> mainui_NPC Minimap." not in line and "[ERROR] UI archive " not in line]
        self.assertEqual(errors, [], client.transcript())

    def test_a_game_master_s_command_typed_in_the_console_reaches_the_server_deciphered(self):
        # The same walk with the role made a game master by the stand-ins, started anew in a folder of
        # their own (the first ones' port files stay behind).
        self.standins.stop()
        folder = self.folder / "gm"
        folder.mkdir()
        self.standins = StandIns(folder)
        self.addCleanup(self.standins.stop)
        self.standins.start_both(folder, self.GAME_SCRIPT + ("gm.json",))
        client, _, _ = self.walk_to_the_map()
        self.wait_drawn(client, ('"[Chính] Nhập môn giang hồ"',), "the game screen")
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIToggle_RoleFace\n")
        client.send("click MainGame/MainUI/UIBottomBar/UIControlButtons/UIButton_GMCommand\n")
        client.wait_for_line("[window] MainGame/UIGMCommand (dynamic)", "the GM console")
        client.send("type MainGame/UIGMCommand/UIInput_Command AddExp 1 100\n")
        client.send("click MainGame/UIGMCommand/UIButton_Process\n")
        deadline = time.monotonic() + STEP
        while not (commands := [e for e in self.game_log() if e.get("event") == "gm"]):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for the GM command\n{client.transcript()}")
            time.sleep(0.1)
        self.assertEqual([e.get("command") for e in commands], ["AddExp 1 100"], client.transcript())
        client.stop(self)


class TradeWalkTest(PlayWalk):
    """Into the game where the stand-in puts three NPCs, a player and two items around the leader: the bag
    shows the items and asks for a stall, each NPC's tap opens its shop, warehouse or token shop, and the
    player's browse panel starts an exchange that the stand-in accepts."""

    GAME_SCRIPT = ("with_roles.json", "trade.json")
    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")
    SHOPKEEPER, STOREKEEPER, TOKEN_SELLER, PLAYER = (1100, 800), (1300, 800), (1200, 950), (1200, 650)
    LEADER_ICON = re.compile(r"MinimapIcon \| \S+:Leader Icon .*? \| \(([-0-9.]+), ([-0-9.]+)\)")

    def leader_at(self, client):
        """Where the leader stands once it has stopped, read from its minimap mark (25 units up and left)."""
        deadline = time.monotonic() + STEP
        last = None
        while True:
            marks = [m for line in self.draw_list(client) if (m := self.LEADER_ICON.search(line))]
            self.assertTrue(marks, "the leader's minimap mark\n" + client.transcript())
            at = (float(marks[0].group(1)) + 25, float(marks[0].group(2)) + 25)
            if at == last:
                return at
            self.assertLess(time.monotonic(), deadline, "the leader keeps walking\n" + client.transcript())
            last = at
            time.sleep(0.3)

    def tap(self, client, spot):
        """A tap on what stands at `spot`: the camera shows 300 units to 360 pixels around the leader, and the
        tap goes a little above the feet, onto the picture."""
        x, y = self.leader_at(client)
        client.send(f"tap {640 + (spot[0] - x) * 1.2:.0f} {400 + (spot[1] - y) * 1.2:.0f}\n")

    def sent(self, command):
        return [e.get("text", e.get("hex")) for e in self.game_log() if e.get("cmd") == command - 65536 * (command > 32767)]

    def wait_sent(self, client, command, waiting_for, before=0):
        """The texts of `command` once more than `before` of them have been sent."""
        deadline = time.monotonic() + STEP
        while len(texts := self.sent(command)) <= before:
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {waiting_for}\n{client.transcript()}")
            time.sleep(0.1)
        return texts

    def open_by_tap(self, client, tap, npc, window, texts, waiting_for):
        before = len(self.sent(50004))
        self.tap(client, tap)
        self.assertEqual(self.wait_sent(client, 50004, "the NPC click", before)[before:], [npc])
        client.wait_for_line(f"[window] {window} (dynamic)", waiting_for)
        self.wait_drawn(client, texts, waiting_for + "'s contents")
        client.send(f"click {window}/UIButton_Close\n")

    def test_the_bag_the_npc_shops_the_warehouse_the_stall_and_the_exchange_open(self):
        client, _, _ = self.walk_to_the_map()
        self.wait_drawn(client, ('"Chủ tiệm"', '"Thủ kho"', '"Vân Phi"'), "the NPCs and the player")
        time.sleep(1.0)  # the leader's stand on arrival is over

        # The bag from the control buttons: two of the role's thirty places are taken.
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIToggle_RoleFace\n")
        client.send("click MainGame/MainUI/UIBottomBar/UIControlButtons/UIButton_OpenBag\n")
        client.wait_for_line("[window] MainGame/UIBag (dynamic)", "the bag")
        self.wait_drawn(client, ('"2/30"',), "the bag's counter")
        # Its stall button asks to open a stall; the stand-in's yes opens the stall's name box.
        client.send("click MainGame/UIBag/UIButton_StartMyselfShop\n")
        self.assertEqual(self.wait_sent(client, 175, "the stall request"), ["10001:1:-1:"])
        client.wait_for_line("[window] MainGame/PlayerShop/UIPlayerShop_SetShopName (dynamic)", "the stall's name box")
        self.wait_drawn(client, ('"Đồng ý"',), "the name box's button")
        # Leaving it gives the stall up.
        client.send("click MainGame/PlayerShop/UIPlayerShop_SetShopName/UIButton_Close\n")
        self.assertEqual(self.wait_sent(client, 175, "the stall's close", 1)[1:], ["10001:3:-1:"])

        # The player: a tap makes it the target, its face's portrait opens the browse panel, whose exchange
        # button asks; the stand-in's partner accepts and the exchange opens.
        self.tap(client, self.PLAYER)
        self.wait_line(client, "/UIOtherRoleFace/UIText_Name", '"Vân Phi"', "the player's face")
        client.send("click MainGame/MainUI/UIOtherRoleFace/UIRoleAvarta\n")
        self.wait_drawn(client, ('"Giao dịch"',), "the browse panel")
        client.send("click MainGame/MainUI/UIBrowseOtherRoleInfo/UIButton_Exchange\n")
        self.assertEqual(self.wait_sent(client, 172, "the exchange request"), ["10001:20002:1:-1"])
        client.wait_for_line("[window] MainGame/UIExchange (dynamic)", "the exchange")
        self.wait_line(client, "/UIExchange/UIButton_SelfConfirm", '"Xác nhận"', "the exchange's confirm button")
        client.send("click MainGame/UIExchange/UIButton_Close\n")
        self.assertEqual(self.wait_sent(client, 172, "the exchange's cancel", 1)[1:], ["10001:20002:4:7"])

        # Each NPC's tap walks the leader up to it and opens its window.
        self.open_by_tap(client, self.SHOPKEEPER, "6", "MainGame/UIShop", ('"Tiệm tạp hóa"', '"Giáp Thiết Bố"'),
                         "the NPC shop")
        self.open_by_tap(client, self.STOREKEEPER, "7", "MainGame/UIPortableBag", ('"Thương khố"', '"Gửi bạc"'), "the warehouse")
        self.open_by_tap(client, self.TOKEN_SELLER, "8", "MainGame/UITokenShop", ('"Ngựa Ô Truy"',), "the token shop")

        client.stop(self)
        errors = [line for line in client.output if "[ERROR]" in line
                  and "UISprite not found -> mainui_NPC Minimap." not in line and "[ERROR] UI archive " not in line]
        self.assertEqual(errors, [], client.transcript())

class CharacterWindowWalkTest(PlayWalk):
    """Into the game with the head-up display's states, where the stand-in answers the character button's
    attribute request with the opening flag: the character window opens filled with the role and the record."""

    GAME_SCRIPT = ("with_roles.json", "hud.json")
    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")

    def test_the_character_button_opens_the_window_filled_by_the_stand_in_s_answer(self):
        client, _, _ = self.walk_to_the_map()
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIToggle_RoleFace\n")
        client.send("click MainGame/MainUI/UIBottomBar/UIControlButtons/UIButton_OpenRoleAttributes\n")
        client.wait_for_line("[window] MainGame/RoleInfo/UIRoleInfo (dynamic)", "the character window")
        drawn = self.wait_drawn(client, ('"321"',), "the record's damage")
        self.assertTrue(any("/UIRoleInfo/" in line and '"321"' in line for line in drawn.splitlines()),
                        "the damage in the character window:\n" + drawn)
        client.send("click MainGame/RoleInfo/UIRoleInfo/UIButton_Close\n")
        client.stop(self)


class PetWalkTest(PlayWalk):
    """Into the game, then the companion button: the stand-in answers the roster request with two
    companions, the companion window opens and shows the first one."""

    GAME_SCRIPT = ("with_roles.json", "pet.json")
    PLAY = "pet.play"
    SECRETS = ("demo123", "sai-matkhau")

    def test_the_companion_button_opens_the_window_with_the_first_companion(self):
        client, _, _ = self.walk_to_the_map()
        client.wait_for_line("[window] MainGame/Pet/UIPet (dynamic)", "the companion window")
        self.assertEqual([e.get("text") for e in self.game_log() if e.get("cmd") == 67], [""])
        drawn = self.wait_drawn(client, ('"Tiểu Bạch Hổ"', '"Hắc Miêu"'), "the two companions")
        self.assertTrue(any("/UIPet/UIInput_PetName" in line and '"Tiểu Bạch Hổ"' in line for line in drawn.splitlines()),
                        "the first companion shown:\n" + drawn)
        client.send("click MainGame/Pet/UIPet/UIButton_Close\n")
        client.stop(self)


class SocialWalkTest(PlayWalk):
    """Into the game where the stand-in invites the leader into its team and gives the role a guild and a
    family: the HUD team list's button opens the team window, and the control buttons the friends list, the
    guild, the family and the player browser, each filled by the stand-in's answer."""

    GAME_SCRIPT = ("with_roles.json", "team.json", "social.json")
    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")

    def sent(self, command):
        return [e.get("text", e.get("hex")) for e in self.game_log() if e.get("cmd") == command - 65536 * (command > 32767)]

    def open_window(self, client, button, window, text, waiting_for):
        client.send(f"click {button}\n")
        client.wait_for_line(f"[window] {window} (dynamic)", waiting_for)
        self.wait_line(client, "/" + window.rpartition("/")[2] + "/", text, waiting_for + "'s contents")

    def test_the_team_friends_guild_family_and_browser_windows_open_on_the_stand_in_s_answers(self):
        client, _, _ = self.walk_to_the_map()
        while client.next_event("the team invitation")[0] != "box":
            pass
        client.send("ok\n")
        self.wait_line(client, "/UI_MiniTeamFrame/", '"Vân Phi"', "the teammate in the HUD team list")
        self.open_window(client, "MainGame/MainUI/UIMiniTaskAndTeamFrame/UI_MiniTeamFrame/UIButton_OpenTeamBox",
                         "MainGame/UITeamFrame", '"Vân Phi"', "the team window")
        self.assertEqual(self.sent(50020), [""], "the team list's button asks for the team")
        client.send("click MainGame/UITeamFrame/UIButton_Close\n")

        buttons = "MainGame/MainUI/UIBottomBar/UIControlButtons/"
        client.send("click MainGame/MainUI/UIBottomBar/UISkillBar/UIToggle_RoleFace\n")
        self.open_window(client, buttons + "UIButton_OpenFriendsFrame", "MainGame/UIFriendBox", '"Lãnh Nguyệt"',
                         "the friends window")
        self.assertEqual(self.sent(142), ["10001"])
        client.send("click MainGame/UIFriendBox/UIButton_Close\n")
        self.open_window(client, buttons + "UIButton_OpenGuildManager", "MainGame/Guild/UIGuild", '"Thiên Long Bang"',
                         "the guild window")
        self.assertEqual(self.sent(50101), ["10001:7"], "the role and its guild")
        client.send("click MainGame/Guild/UIGuild/UIButton_Close\n")
        self.open_window(client, buttons + "UIButton_OpenFamilyManager", "MainGame/Family/UIFamily", '"Bạch Vân Gia"',
                         "the family window")
        self.assertEqual(self.sent(50092), ["3"], "the role's family")
        client.send("click MainGame/Family/UIFamily/UIButton_Close\n")
        self.open_window(client, buttons + "UIButton_OpenBrowsePlayer", "MainGame/UIBrowsePlayer", '"Tìm kiếm"',
                         "the player browser")
        client.send("type MainGame/UIBrowsePlayer/UIInput_PlayerName Lãnh\n")
        client.send("click MainGame/UIBrowsePlayer/UIButton_Search\n")
        self.wait_line(client, "/UIBrowsePlayer/", '"Lãnh Nguyệt"', "the found player")
        self.assertEqual(self.sent(50065), ["Lãnh"])
        client.send("click MainGame/UIBrowsePlayer/UIButton_Close\n")
        client.stop(self)
        errors = [line for line in client.output if "[ERROR]" in line]
        self.assertEqual(errors, [], client.transcript())


class WheelWalkTest(PlayWalk):
    """Into the game where the stand-in opens its treasure hall on entering: a draw, a claim and the exit; then
    the top buttons open the lucky, seashell and prayer wheels on the stand-in's answers, and one turn of each
    runs to the stand-in's cell."""

    GAME_SCRIPT = ("with_roles.json", "wheels.json")
    PLAY = "login.play"
    SECRETS = ("demo123", "sai-matkhau")

    def sent(self, command):
        return [e.get("text", e.get("hex")) for e in self.game_log() if e.get("cmd") == command - 65536 * (command > 32767)]

    def wait_sent(self, client, command, texts, waiting_for):
        deadline = time.monotonic() + STEP
        while self.sent(command) != texts:
            self.assertLess(time.monotonic(), deadline,
                            f"waited in vain for {waiting_for}: {self.sent(command)}\n{client.transcript()}")
            time.sleep(0.1)

    def open_window(self, client, button, window, text, waiting_for):
        client.send(f"click {button}\n")
        client.wait_for_line(f"[window] {window} (dynamic)", waiting_for)
        self.wait_line(client, f"/{window.rpartition('/')[2]}/", text, waiting_for + "'s contents")

    def test_the_treasure_hall_and_the_three_wheels_open_and_turn_on_the_stand_in_s_answers(self):
        client, _, _ = self.walk_to_the_map()
        # The hall: a draw offers 5 coins for the drawn award, the claim moves on, the exit asks first.
        client.wait_for_line("[window] MainGame/UIYouLong (dynamic)", "the treasure hall")
        self.wait_line(client, "/UIYouLong/UIText_Title", '"Du Long Các"', "the hall's title")
        client.send("click MainGame/UIYouLong/UIButton_GetAward\n")
        self.wait_line(client, "/UIYouLong/UIText_CoinExchangeAmount", '"5"', "the drawn award's coins")
        client.send("click MainGame/UIYouLong/UIButton_GetAward\n")
        self.wait_sent(client, 50095, ["0", "1"], "the draw and the claim")
        client.send("click MainGame/UIYouLong/UIButton_Exit\n")
        while (event := client.next_event("the exit question"))[0] != "box":
            pass
        self.assertEqual(event[2], "Xác nhận thoát khỏi Du Long Các?", client.transcript())
        client.send("ok\n")
        self.wait_sent(client, 50095, ["0", "1", "-1"], "the exit")

        top = "MainGame/MainUI/UITopFunctionButtons/"
        # The lucky wheel, reached by the first-recharge button: its light stops on cell 5 after 2 s.
        self.open_window(client, top + "UIButton_WelfareFirstRecharge", "MainGame/UILuckyCircle", '"Vòng Quay May Mắn"',
                         "the lucky wheel")
        client.send("click MainGame/UILuckyCircle/UITransform_Ring/UIButton_StartTurn\n")
        self.wait_sent(client, 50154, ["0", "1:3"], "the lucky turn without a payment chosen")
        self.wait_line(client, "/UILuckyCircle/UITransform_Ring/UIText_AwardInfo", "Hộ phù Kim Cang", "the award text")
        client.send("click MainGame/UILuckyCircle/UITransform_Ring/UIButton_GetAward\n")
        self.wait_sent(client, 50154, ["0", "1:3", "2"], "the lucky claim")
        client.send("click MainGame/UILuckyCircle/UIButton_Close\n")

        # The seashell wheel at a bet of 2: the pool, then the bet line as the turn starts.
        self.open_window(client, top + "UIButton_SeashellCircle", "MainGame/UISeashellCircle", "500", "the seashell wheel")
        client.send("click MainGame/UISeashellCircle/UIButton_Start\n")
        self.wait_sent(client, 50072, ["0:-1", "1:2"], "the seashell turn")
        self.wait_line(client, "/UISeashellCircle/", "Cược", "the bet line")
        client.send("click MainGame/UISeashellCircle/UIButton_Close\n")

        # The prayer wheel: no prayer yet; the needle's roll ends on Thủy.
        self.open_window(client, top + "UIButton_PlayerPray", "MainGame/UIPlayerPray", '"Chưa Chúc phúc"',
                         "the prayer wheel")
        client.send("click MainGame/UIPlayerPray/UIButton_StartPray\n")
        self.wait_sent(client, 50135, ["0", "1"], "the prayer turn")
        self.wait_line(client, "/UIPlayerPray/UIText_History", "Thủy", "the reached element")
        client.send("click MainGame/UIPlayerPray/UIButton_Close\n")
        client.stop(self)
        # The sample has no item icon sheets.
        errors = [line for line in client.output if "[ERROR]" in line and "[ERROR] UI archive " not in line]
        self.assertEqual(errors, [], client.transcript())


if __name__ == "__main__":
    unittest.main()
