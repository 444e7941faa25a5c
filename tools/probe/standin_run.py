"""Runs the probe executable against the stand-in game server (tools/devserver/gameserver.py).

    standin_run.py PROBE GAMESERVER

Text replies only, so no record modules are needed. The server answers the login line (20), the
login (100) and the role list (101), and cuts the connection on the version report (675) that
follows the role list, so a run ends on the close well before its --seconds.
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROBE = GAMESERVER = None

SCRIPT = {
    "replies": {
        "20": [{"cmd": 20, "text": "1001:tester:tok123:1"}],
        "100": [{"cmd": 100, "text": "5"}],
        "101": [{"cmd": 101, "text": "1:x"}],
        "675": [{"cmd": 138, "text": "cut", "cut": True}],
    }
}
SECRETS = ("secret", "tok123")


class Server:
    def __init__(self, folder, *extra):
        self.log = Path(folder) / "server.jsonl"
        self.proc = subprocess.Popen(
            [sys.executable, GAMESERVER, "--log", str(self.log), "--lifetime", "60", *extra],
            stdout=subprocess.PIPE, text=True)
        self.port = int(self.proc.stdout.readline())

    def logins(self):
        lines = [json.loads(l) for l in self.log.read_text(encoding="utf-8").splitlines()]
        return [l["text"] for l in lines if l.get("cmd") == 100]

    def stop(self):
        self.proc.kill()
        self.proc.wait()
        self.proc.stdout.close()


class ProbeRun(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.script = Path(self.folder.name) / "script.json"
        self.script.write_text(json.dumps(SCRIPT), encoding="utf-8")

    def server(self, *extra):
        s = Server(self.folder.name, *extra)
        self.addCleanup(s.stop)
        return s

    def probe(self, *args):
        # A developer's own settings overrides stay out of it.
        env = dict(os.environ, XDG_DATA_HOME=self.folder.name)
        run = subprocess.run([PROBE, *args], capture_output=True, text=True, timeout=30, env=env)
        for secret in SECRETS:
            self.assertNotIn(secret, run.stdout)
            self.assertNotIn(secret, run.stderr)
        return run

    def assertLines(self, out, *starts):
        lines = out.splitlines()
        for start in starts:
            self.assertTrue(any(l.startswith(start) for l in lines), f"no line {start!r} in:\n{out}")

    def test_login_line_then_game_session(self):
        s = self.server("--script", str(self.script))
        address = f"127.0.0.1:{s.port}"
        run = self.probe(address, "--line", address, "--seconds", "5",
                         "uid=u1", "n=name", "t=123", "cm=c", "token=secret")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertLines(run.stdout,
                         'line 20 CMD_LOGIN_ON2 text ["1001","tester","***","1"]',
                         "pregame UserConnected",
                         'game SocketSuccess 100 CMD_LOGIN_ON text ["5"]',
                         'game SocketCommand 101 CMD_ROLE_LIST text ["1","x"]',
                         "pregame EnterGameWithNewCreatedRole 101",
                         "game SocketFailed close",
                         "probe exit: game session failed")
        # The game login carries the identity the login line answered with (the stand-in logs no token).
        self.assertEqual([t.split(":")[:4] for t in s.logins()], [["1001", "tester", "***", "0"]])

    def test_game_session_from_launch_values(self):
        s = self.server("--script", str(self.script))
        run = self.probe(f"127.0.0.1:{s.port}", "uid=u1", "n=name", "token=secret")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertLines(run.stdout, 'game SocketSuccess 100', 'game SocketCommand 101', "probe exit: game session failed")
        self.assertNotIn("pregame", run.stdout)
        self.assertEqual([t.split(":")[:3] for t in s.logins()], [["u1", "name", "***"]])

    def test_silent_server_runs_until_the_time_is_up(self):
        s = self.server("--silent")
        run = self.probe(f"127.0.0.1:{s.port}", "--seconds", "1", "token=secret")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout.splitlines()[-1], "probe exit: time is up")

    def test_bad_command_line(self):
        run = self.probe("127.0.0.1:1", "--seconds", "0")
        self.assertEqual(run.returncode, 2)
        self.assertTrue(run.stderr.startswith("usage: probe HOST:PORT"), run.stderr)
        self.assertEqual(run.stdout, "")


if __name__ == "__main__":
    PROBE, GAMESERVER = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
