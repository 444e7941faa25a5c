import hashlib
import http.client
import json
import os
import socket
import tempfile
import unittest
import zlib
import urllib.error
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ET
from pathlib import Path
from unittest import mock

from test_downloadserver import Server
from test_release import make_release
from webservice import JUNK

PROTO_PY = os.environ.get("CLIENT_PROTO_PY")
DIGEST_TEXT = "Ab3dE6gH9j"  # not the shipped one: the service must read the settings it is given
GAME_HOST, GAME_PORT = "127.0.0.9", 4999
FORM = "application/x-www-form-urlencoded"


def digest(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest().upper()


@unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
class WebServiceTest(unittest.TestCase):
    """The service at the addresses the served version file gives, as the client reads them."""

    @classmethod
    def setUpClass(cls):
        import gameserver

        cls.records = gameserver.load_record_types(PROTO_PY)
        cls.dir = tempfile.TemporaryDirectory()
        folder = Path(cls.dir.name)
        make_release(folder)
        settings = folder / "settings.json"
        settings.write_text(json.dumps({"accountDigestText": DIGEST_TEXT}), encoding="utf-8")
        cls.log_path, port_file = folder / "web.jsonl", folder / "web.port"
        cls.web = Server("webservice.py", "--proto-py", PROTO_PY, "--settings", str(settings), "--log",
                         str(cls.log_path), "--game-host", GAME_HOST, "--game-port", str(GAME_PORT),
                         "--port-file", str(port_file)).__enter__()
        assert port_file.read_text().strip() == str(cls.web.port)
        with Server("downloadserver.py", str(folder / "out"), "--web-url", f"http://127.0.0.1:{cls.web.port}") as d:
            _, _, version = d.request("/Android/Version.xml")
        cls.urls = ET.fromstring(version).find("UpdateInfo").attrib

    @classmethod
    def tearDownClass(cls):
        cls.web.__exit__()
        cls.dir.cleanup()

    def post(self, url, body, content_type=FORM):
        request = urllib.request.Request(url, data=body, method="POST", headers={"Content-Type": content_type})
        try:
            with urllib.request.urlopen(request, timeout=10) as response:
                return response.status, response.read()
        except urllib.error.HTTPError as refused:
            return refused.code, refused.read()

    def form(self, url, record, **fields):
        status, body = self.post(url, urllib.parse.urlencode(fields).encode("utf-8"))
        self.assertEqual(status, 200)
        return self.records[record].FromString(body)

    def login(self, name, password):
        return self.form(self.urls["LoginAccountSDK"], "LoginRep", UserName=name, Password=password, LoginType=0)

    def verify(self, sid, time, md5=None):
        request = self.records["ClientVerifySIDData"](strSID=sid, lTime=time,
                                                       strMD5=digest(DIGEST_TEXT + str(time)) if md5 is None else md5)
        return self.verify_bytes(request.SerializeToString())

    def verify_bytes(self, body):
        status, reply = self.post(self.urls["VerifyAccountSDK"], body, "application/octet-stream")
        self.assertEqual(status, 200)
        return self.records["ServerVerifySIDData"].FromString(reply)

    def logged(self):
        if not self.log_path.exists():
            return []
        return [json.loads(line) for line in self.log_path.read_text(encoding="utf-8").splitlines()]

    def test_login_answers_a_token_to_the_right_password_only(self):
        for name, password, code in [("demo", "demo123", 0), ("DEMO", "demo123", 0), ("demo", "demo12", -1),
                                     ("nobody", "demo123", -1), ("", "", -1)]:
            with self.subTest(name=name, password=password):
                reply = self.login(name, password)
                self.assertEqual(reply.ErrorCode, code)
                if code == 0:
                    self.assertEqual(len(reply.AccessToken), 32)
                    self.assertTrue(reply.LastLoginTime and reply.LastLoginIP)
                else:
                    self.assertEqual((reply.ErorrMsg, reply.AccessToken), ("Sai tài khoản hoặc mật khẩu.", ""))

    def test_verification_checks_the_digest_the_token_and_the_lock(self):
        token = self.login("demo", "demo123").AccessToken
        locked = self.login("khoa", "khoa123").AccessToken
        time = 851234567890
        good = self.verify(token, time)
        self.assertEqual((good.strPlatformUserID, good.strAccountName, good.lTime, good.strCM),
                         ("1001", "demo", time, "1"))
        again = self.verify(token, time + 1)
        self.assertEqual(again.strPlatformUserID, "1001")
        self.assertTrue(len(good.strToken) == 32 and good.strToken != again.strToken)
        wrong = self.records["ClientVerifySIDData"](strSID=token, lTime=time).SerializeToString()
        for what, reply in [("locked", self.verify(locked, time)),
                            ("unknown token", self.verify("f" * 32, time)),
                            ("digest of the time alone", self.verify(token, time, digest(str(time)))),
                            ("lower-case digest", self.verify(token, time, digest(DIGEST_TEXT + str(time)).lower())),
                            ("digest of another time", self.verify(token, time, digest(DIGEST_TEXT + str(time + 1)))),
                            ("no digest", self.verify_bytes(wrong)),
                            ("undecodable", self.verify_bytes(b"\x0a\xff")),
                            ("empty body", self.verify_bytes(b""))]:
            with self.subTest(what):
                expected = {"locked": "-3:300", "unknown token": "-2"}.get(what, "-10")
                self.assertEqual((reply.strPlatformUserID, reply.strToken), (expected, ""))

    def test_registration_adds_an_account_and_refuses_as_it_says(self):
        url = self.urls["RegisterAccountSDK"]
        fields = {"Email": "tester@example.invalid", "PhoneNumber": "01234567891"}
        created = self.form(url, "RegisterRep", UserName="nguoimoi", Password="matkhau1", **fields)
        self.assertEqual((created.ErrorCode, created.ErorrMsg), (0, ""))
        for name, password, code in [("NguoiMoi", "matkhau1", -1), ("demo", "matkhau1", -1), ("abc", "matkhau1", -2),
                                     ("ab cd", "matkhau1", -2), ("tên123", "matkhau1", -2), ("", "matkhau1", -2),
                                     ("x" * 21, "matkhau1", -2), ("nguoikhac", "12345", -3)]:
            with self.subTest(name=name, password=password):
                reply = self.form(url, "RegisterRep", UserName=name, Password=password, **fields)
                self.assertEqual(reply.ErrorCode, code)
                self.assertTrue(reply.ErorrMsg)
        self.assertEqual(self.login("nguoikhac", "12345").ErrorCode, -1)
        login = self.login("nguoimoi", "matkhau1")
        self.assertEqual(login.ErrorCode, 0)
        verified = self.verify(login.AccessToken, 900000000000)
        self.assertEqual(verified.strAccountName, "nguoimoi")
        self.assertGreaterEqual(int(verified.strPlatformUserID), 2001)  # ids of new accounts, after 1001 and 1002

    def test_server_list_points_at_the_game_stand_in(self):
        url = self.urls["ServerListUrl"]
        self.assertTrue(url.endswith("/"), url)
        servers = self.form(url, "BuffServerListDataEx", strUID=-1)
        self.assertGreaterEqual(len(servers.ListServerData), 2)
        self.assertTrue(servers.RecommendListServerData)
        self.assertFalse(servers.HasField("LastServerLogin"))
        every = list(servers.ListServerData) + list(servers.RecommendListServerData)
        self.assertEqual({(s.strURL, s.nServerPort) for s in every}, {(GAME_HOST, GAME_PORT)})
        ids = [s.nServerID for s in servers.ListServerData]
        self.assertEqual(len(set(ids)), len(ids))
        self.assertTrue({s.nServerID for s in servers.RecommendListServerData} <= set(ids))
        self.assertIn(4, [s.nStatus for s in servers.ListServerData])

    def test_report_is_read_raw_whatever_its_content_type(self):
        url = self.urls["ServerListUrl"] + "WriteUserLogInServerId.aspx"
        record = self.records["ClientServerListDataEx"]
        time = 851234567890
        cases = [(FORM, record(Time=time, Md5=digest(str(time)), ServerId=2, UserId="1001"), 200, True),
                 ("application/octet-stream", record(Time=time, Md5=digest(str(time)), ServerId=3, UserId="u7"), 200,
                  True),
                 (FORM, record(Time=time, Md5=digest(DIGEST_TEXT + str(time)), ServerId=4, UserId="x"), 200, False)]
        before = len(self.logged())
        for content_type, report, status, _ in cases:
            # Form-looking bytes in a form-typed body must not be parsed as a form.
            self.assertEqual(self.post(url, report.SerializeToString(), content_type), (status, b"OK"))
        self.assertEqual(self.post(url, b"\x0a\xff", FORM)[0], 400)
        entries = [e for e in self.logged()[before:] if e["request"] == "report"]
        self.assertEqual([(e["content_type"], e.get("ServerId"), e.get("UserId"), e.get("digest_ok"), e["status"])
                          for e in entries],
                         [(c, r.ServerId, r.UserId, ok, s) for c, r, s, ok in cases] + [(FORM, None, None, None, 400)])
        self.assertTrue(all(e["Md5"] == "***" for e in entries[:3]))

    def test_each_request_is_logged_with_its_secrets_masked(self):
        before = len(self.logged())
        password = "bimat987"
        register = self.form(self.urls["RegisterAccountSDK"], "RegisterRep", UserName="ghinhat", Password=password,
                             Email="a@example.invalid", PhoneNumber="01234567891")
        self.assertEqual(register.ErrorCode, 0)
        login = self.login("ghinhat", password)
        md5 = digest(DIGEST_TEXT + "123")
        verified = self.verify(login.AccessToken, 123)
        self.form(self.urls["ServerListUrl"], "BuffServerListDataEx", strUID=-1)
        self.assertEqual(self.post(self.urls["ServerListUrl"] + "Missing.aspx", b"")[0], 404)
        entries = self.logged()[before:]
        self.assertEqual([e["request"] for e in entries], ["register", "login", "verify", "server_list", None])
        register_entry, login_entry, verify_entry, list_entry, missing = entries
        self.assertEqual(register_entry["form"], {"UserName": "ghinhat", "Password": "***",
                                                  "Email": "a@example.invalid", "PhoneNumber": "01234567891"})
        self.assertEqual(login_entry["form"], {"UserName": "ghinhat", "Password": "***", "LoginType": "0"})
        self.assertEqual((login_entry["reply"]["ErrorCode"], login_entry["reply"]["AccessToken"]), (0, "***"))
        self.assertEqual({k: verify_entry[k] for k in ("strSID", "lTime", "strMD5", "digest_ok")},
                         {"strSID": "***", "lTime": 123, "strMD5": "***", "digest_ok": True})
        self.assertEqual((verify_entry["reply"]["strPlatformUserID"], verify_entry["reply"]["strToken"]),
                         (verified.strPlatformUserID, "***"))
        self.assertEqual(list_entry["form"], {"strUID": "-1"})
        self.assertEqual(len(list_entry["reply"]["ListServerData"]), 3)
        self.assertEqual((missing["path"], missing["status"]), ("/ServerList/Missing.aspx", 404))
        text = self.log_path.read_text(encoding="utf-8")
        for secret in (password, login.AccessToken, md5, verified.strToken, DIGEST_TEXT):
            self.assertNotIn(secret, text)

    def voice(self, url, record, body=None):
        """(status, answer body) of a voice POST of the record's bytes (or the body given)."""
        return self.post(self.urls[url], record.SerializeToString() if body is None else body,
                         "application/octet-stream")

    def upload(self, chat_id, clip, **fields):
        return self.records["ChatVoiceData"](ChatID=chat_id, FromRoleName=fields.get("sender", "Tôi"), ToRoleName="",
                                             Channel=fields.get("channel", 2),
                                             VoiceData=self.records["ServerGetAudioChatData"](arrAudioChat=clip))

    def test_voice_clips_go_up_and_come_back_by_their_id(self):
        short, long = bytes([127, 0, 255]), bytes(range(256)) * 4
        push = self.upload("A" * 32, short)
        status, body = self.voice("PushVoiceUrl", push)
        self.assertEqual((status, self.records["VoiceChatResponse"].FromString(body).Status), (200, 1))
        status, body = self.voice("GetVoiceUrl", self.records["GetVoiceFile"](ChatID="A" * 32))
        self.assertEqual(status, 200)
        self.assertEqual(body, b"\x0a\x03\x7f\x00\xff", "a short answer goes as it is")
        # A long upload comes compressed, as the client sends it (78 DA as well as 78 9C), and a
        # second upload of one id replaces the first.
        for header, level in (("78 9C", 6), ("78 DA", 9)):
            with self.subTest(header):
                packed = zlib.compress(self.upload("B" * 32, long).SerializeToString(), level)
                self.assertEqual(packed[:2].hex(" ").upper(), header)
                status, body = self.voice("PushVoiceUrl", None, packed)
                self.assertEqual((status, self.records["VoiceChatResponse"].FromString(body).Status), (200, 1))
        status, body = self.voice("GetVoiceUrl", self.records["GetVoiceFile"](ChatID="B" * 32))
        self.assertEqual((status, body[:2]), (200, b"\x78\x9c"), "past 256 bytes the answer is compressed")
        self.assertEqual(self.records["ServerGetAudioChatData"].FromString(zlib.decompress(body)).arrAudioChat, long)
        self.voice("PushVoiceUrl", self.upload("A" * 32, b""))
        status, body = self.voice("GetVoiceUrl", self.records["GetVoiceFile"](ChatID="A" * 32))
        self.assertEqual((status, body), (200, b"\x0a\x00"), "the later upload of the id wins")
        self.assertEqual(self.voice("GetVoiceUrl", self.records["GetVoiceFile"](ChatID="C" * 32))[0], 404)

    def test_voice_bodies_that_do_not_read_are_refused(self):
        over_cap = zlib.compress(b"\x0a\x80\x80\x80\x02" + bytes(4 * 1024 * 1024 + 1))
        before = len(self.logged())
        for what, url, body in [("junk upload", "PushVoiceUrl", JUNK), ("junk download", "GetVoiceUrl", JUNK),
                                ("a zlib header on no stream", "PushVoiceUrl", b"\x78\x9c\x0a\xff"),
                                ("above the inflate cap", "PushVoiceUrl", over_cap)]:
            with self.subTest(what):
                self.assertEqual(self.post(self.urls[url], body, "application/octet-stream")[0], 400)
        errors = [e.get("error") for e in self.logged()[before:]]
        self.assertEqual(errors, ["undecodable"] * 3 + ["over the inflate cap"])

    def test_voice_log_holds_ids_and_sizes_only(self):
        before = len(self.logged())
        clip = b"\x11\x22\x33\x44secret-samples"
        self.voice("PushVoiceUrl", self.upload("D" * 32, clip, sender="NguoiGuiBiMat"))
        self.voice("GetVoiceUrl", self.records["GetVoiceFile"](ChatID="D" * 32))
        push, get = self.logged()[before:]
        self.assertEqual(push, {"request": "push_voice", "path": "/PushVoice.aspx", "body_bytes": push["body_bytes"],
                                "ChatID": "D" * 32, "clip_bytes": len(clip), "status": 200})
        self.assertEqual(get, {"request": "get_voice", "path": "/GetVoice.aspx", "body_bytes": 34, "ChatID": "D" * 32,
                               "clip_bytes": len(clip), "status": 200})
        text = self.log_path.read_text(encoding="utf-8")
        self.assertNotIn("NguoiGuiBiMat", text)
        self.assertNotIn("secret-samples", text)


@unittest.skipUnless(PROTO_PY, "CLIENT_PROTO_PY names the generated modules")
class VoiceFailureTest(unittest.TestCase):
    """--voice-fail: every voice answer fails the one way, for the client's failure texts."""

    @classmethod
    def setUpClass(cls):
        import gameserver

        cls.records = gameserver.load_record_types(PROTO_PY)

    def exchange(self, server, path, record, timeout=10):
        connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=timeout)
        try:
            connection.request("POST", path, body=record.SerializeToString(),
                               headers={"Content-Type": "application/octet-stream"})
            response = connection.getresponse()
            return response.status, response.read()
        finally:
            connection.close()

    def test_each_failure(self):
        push = self.records["ChatVoiceData"](ChatID="E" * 32, VoiceData=self.records["ServerGetAudioChatData"](
            arrAudioChat=b"\x7f"))
        get = self.records["GetVoiceFile"](ChatID="E" * 32)
        for kind, push_answer, get_answer in [("status0", (200, b"\x08\x00"), (404, None)),
                                              ("500", (500, None), (500, None)), ("empty", (200, b""), (200, b"")),
                                              ("junk", (200, JUNK), (200, JUNK))]:
            with self.subTest(kind), Server("webservice.py", "--proto-py", PROTO_PY, "--voice-fail", kind) as server:
                for (status, body), (want_status, want_body) in zip(
                        (self.exchange(server, "/PushVoice.aspx", push), self.exchange(server, "/GetVoice.aspx", get)),
                        (push_answer, get_answer)):
                    self.assertEqual(status, want_status)
                    if want_body is not None:
                        self.assertEqual(body, want_body)
        with Server("webservice.py", "--proto-py", PROTO_PY, "--voice-fail", "silent") as server:
            for path, record in (("/PushVoice.aspx", push), ("/GetVoice.aspx", get)):
                with self.subTest(f"silent {path}"), self.assertRaises(socket.timeout):
                    self.exchange(server, path, record, timeout=0.5)


class WithoutRecordsTest(unittest.TestCase):
    def test_starts_and_answers_503_then_404_elsewhere(self):
        with mock.patch.dict(os.environ):
            os.environ.pop("CLIENT_PROTO_PY", None)
            server = Server("webservice.py")
        with server:
            self.assertEqual(server.request("/LoginAccount.aspx", "POST", b"UserName=a")[0], 503)
            self.assertEqual(server.request("/ServerList/", "GET")[0], 404)
            self.assertEqual(server.request("/Other.aspx", "POST", b"")[0], 404)


if __name__ == "__main__":
    unittest.main()
