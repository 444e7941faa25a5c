import http.client
import json
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
from pathlib import Path

from test_release import make_release

HERE = Path(__file__).resolve().parent
NOTICE = "/Android/Resources/Thông báo.txt"


class Server:
    """A stand-in started with its arguments, stopped on exit."""

    def __init__(self, script, *args):
        self.process = subprocess.Popen([sys.executable, str(HERE / script), *args, "--lifetime", "30"],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def __enter__(self):
        line = self.process.stdout.readline()
        if not line:
            self.process.wait(5)
            why = self.process.stderr.read().decode()
            self.__exit__()
            raise RuntimeError(why)
        self.port = int(line)
        return self

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait(5)
        self.process.stdout.close()
        self.process.stderr.close()

    def request(self, path, method="GET", body=None):
        """(status, announced length, bytes received) of one request; the path is percent-encoded."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.request(method, urllib.parse.quote(path), body=body)
            response = connection.getresponse()
            try:
                data = response.read()
            except http.client.IncompleteRead as cut:
                data = cut.partial
            return response.status, int(response.getheader("Content-Length")), data
        finally:
            connection.close()


class DownloadServerTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = Path(self.dir.name)
        self.served, _ = make_release(self.folder)
        self.root = str(self.folder / "out")

    def tearDown(self):
        self.dir.cleanup()

    def test_serves_the_folder_and_fills_in_the_addresses(self):
        with Server("downloadserver.py", self.root, "--web-url", "http://127.0.0.1:9/a&b") as server:
            status, _, data = server.request("/Android/Version.xml")
            self.assertEqual(status, 200)
            text = data.decode("utf-8")
            self.assertIn('ServerListUrl="http://127.0.0.1:9/a&amp;b/ServerList/"', text)
            self.assertIn(f'<CdnUrl Url="http://127.0.0.1:{server.port}/" />', text)
            self.assertNotIn("@", text)
            # A name that needs percent-encoding, and files that are not version files, as they are.
            self.assertEqual(server.request(NOTICE)[2], (self.served / "Resources" / "Thông báo.txt").read_bytes())
            self.assertEqual(server.request("/Android/UpdateList.xml")[2], (self.served / "UpdateList.xml").read_bytes())
            for path in ("/Android/Missing.zip", "/Android/../Android/Version.xml", "/Android//Version.xml",
                         "/Android", "/"):
                self.assertEqual(server.request(path)[0], 404, path)

    def test_fails_on_command_n_times_or_always_per_path(self):
        log = self.folder / "log.jsonl"
        extra = "/Android/Resources/Extra.zip"
        whole = (self.served / "Resources" / "Extra.zip").read_bytes()
        with Server("downloadserver.py", self.root, "--log", str(log), "--fail", f"{NOTICE}=500x2",
                    "--fail", f"{extra}=wrongx1", "--fail", "/Android/UpdateList.xml=404",
                    "--fail", "/Android/Resources/SampleData.zip=short") as server:
            notice = (self.served / "Resources" / "Thông báo.txt").read_bytes()
            self.assertEqual([server.request(NOTICE)[0] for _ in range(3)], [500, 500, 200])
            self.assertEqual(server.request(NOTICE)[2], notice)
            status, length, data = server.request(extra)
            self.assertEqual((status, length, len(data)), (200, len(whole), len(whole)))
            self.assertTrue(all(a != b for a, b in zip(data, whole)))
            self.assertEqual(server.request(extra)[2], whole)
            self.assertEqual([server.request("/Android/UpdateList.xml")[0] for _ in range(3)], [404] * 3)
            sample = (self.served / "Resources" / "SampleData.zip").read_bytes()
            for _ in range(2):
                status, length, data = server.request("/Android/Resources/SampleData.zip")
                self.assertEqual((status, length), (200, len(sample)))
                self.assertEqual(data, sample[:len(sample) // 2])
        lines = [json.loads(line) for line in log.read_text(encoding="utf-8").splitlines()]
        self.assertEqual([(e["path"], e["status"], e["failure"]) for e in lines[:5]],
                         [(NOTICE, 500, "500"), (NOTICE, 500, "500"), (NOTICE, 200, None), (NOTICE, 200, None),
                          (extra, 200, "wrong")])

    def test_a_bad_failure_order_is_refused(self):
        for order in ("Extra.zip=500", "/a=slow", "/a=500xmany", "/a=99"):
            run = subprocess.run([sys.executable, str(HERE / "downloadserver.py"), self.root, "--fail", order],
                                 capture_output=True, timeout=20)
            self.assertEqual(run.returncode, 2, order)


if __name__ == "__main__":
    unittest.main()
