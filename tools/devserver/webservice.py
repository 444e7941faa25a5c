"""Stand-in account and web service for tests and the demo.

Usage: webservice.py [--proto-py DIR] [--settings FILE] [--game-host HOST] [--game-port PORT]
                     [--log FILE] [--port-file FILE] [--lifetime SECONDS]
                     [--voice-fail status0|500|empty|junk|silent]

Binds 127.0.0.1 on a free port and prints the port as the first line of standard output (and
writes it to --port-file); exits when its parent process goes away or after --lifetime seconds.
It answers the seven POSTs the version file names (release.py writes their paths under the
service's address), every other request 404:

  /LoginAccount.aspx     form UserName, Password, LoginType         -> LoginRep
  /RegisterAccount.aspx  form UserName, Password, Email, PhoneNumber -> RegisterRep
  /VerifyAccount.aspx    ClientVerifySIDData                         -> ServerVerifySIDData
  /ServerList/           form strUID                                 -> BuffServerListDataEx
  /ServerList/WriteUserLogInServerId.aspx
                         ClientServerListDataEx, read raw whatever its content type -> "OK"
  /PushVoice.aspx        ChatVoiceData                               -> VoiceChatResponse
  /GetVoice.aspx         GetVoiceFile                                -> ServerGetAudioChatData

Records are protobuf, encoded with the modules protoc generated into --proto-py (default: the
CLIENT_PROTO_PY environment variable); without them the seven answer 503.

Accounts live in memory: "demo" / "demo123" (user id 1001) logs in; "khoa" / "khoa123" (1002)
logs in but its session check answers the lock "-3:300". A registration adds an account (ids from
2001); names are compared without regard to case.

Login: ErrorCode 0 with a fresh AccessToken; -1 "Sai tài khoản hoặc mật khẩu." for an unknown
name or a wrong password (an empty name included). LastLoginTime and LastLoginIP are those of the
account's previous login, the current ones on its first.

Registration: 0; -1 the name is taken; -2 the name is not 4 to 20 ASCII letters and digits; -3 the
password is shorter than 6 characters.

Session check: strMD5 must be the MD5 (32 upper-case hex digits) of the settings'
"accountDigestText" followed by the decimal lTime. strPlatformUserID answers "-10" for a body that
does not decode or a wrong digest, "-2" for a strSID no login handed out, "-3:300" for the locked
account; else the user id, with strAccountName, the request's lTime, strCM "1" and a fresh strToken.

Server list: three servers at --game-host:--game-port (the game stand-in), ids 1 to 3: "Máy chủ 1"
good, "Máy chủ 2" busy, "Máy chủ 3" under maintenance (status 1, refused on selection); the first
is the only recommended one; no LastServerLogin, the request's strUID being -1.

Report: answered "OK" when it decodes (its Md5 checked against the MD5 of the decimal Time), 400
otherwise.

Voice: a body that starts with a zlib header (78 9C or 78 DA) is inflated first, up to the
settings' "inflateCapBytes" (4 MiB without it; above it the request is refused, 400); a stream that
does not inflate is read as it is, as the client reads its own answers. An upload keeps its clip
(arrAudioChat) in memory under its ChatID, a later one of the same id replacing it, and answers
Status 1. A download answers the clip stored under its ChatID, 404 for an id never uploaded. Both
answers are encoded as the client encodes its records: longer than 256 bytes, zlib-compressed when
that is shorter. --voice-fail fails every voice answer so:
  status0   an upload answers Status 0 and keeps nothing (a download is answered as usual)
  500       status 500 with a short text body
  empty     status 200 with an empty body
  junk      status 200 with bytes that decode as no record
  silent    no answer at all: the request waits until the client gives up
Voice lines of the log hold only the clip's id and sizes, never names or samples.

--log appends one JSON line per request (default: standard output after the port), the request's
fields and the answer's, passwords, tokens, strSID and digests written as "***".
"""

import argparse
import hashlib
import zlib
import http.server
import json
import os
import re
import secrets
import sys
import threading
import time
import urllib.parse
from pathlib import Path

import downloadserver
import httpanswer

HERE = Path(__file__).resolve().parent
SETTINGS = HERE.parent.parent / "data" / "settings.json"

LOGIN = "/LoginAccount.aspx"
REGISTER = "/RegisterAccount.aspx"
VERIFY = "/VerifyAccount.aspx"
SERVER_LIST = "/ServerList/"
REPORT = SERVER_LIST + "WriteUserLogInServerId.aspx"
PUSH_VOICE = "/PushVoice.aspx"
GET_VOICE = "/GetVoice.aspx"
VOICE_FAILURES = ("status0", "500", "empty", "junk", "silent")
# The client's rule (DataHelper.MinZipBytesSize): a longer record goes out compressed when shorter.
MIN_ZIP_BYTES = 256
ZLIB_HEADERS = (b"\x78\x9c", b"\x78\xda")
DEFAULT_INFLATE_CAP = 4 * 1024 * 1024
# Field 1 announced as 255 bytes long, its length's varint cut short: no record reads it.
JUNK = b"\x0a\xff\xff"

SECRETS = {"Password", "AccessToken", "strSID", "strMD5", "strToken", "Md5"}
MASK = "***"
ACCOUNT_NAME = re.compile(r"[A-Za-z0-9]{4,20}")
FIRST_NEW_ID = 2001
LOCK = "-3:300"

WRONG_LOGIN = (-1, "Sai tài khoản hoặc mật khẩu.")
NAME_TAKEN = (-1, "Tên tài khoản đã tồn tại.")
BAD_NAME = (-2, "Tên tài khoản phải có từ 4 đến 20 chữ cái hoặc chữ số.")
SHORT_PASSWORD = (-3, "Mật khẩu phải có tối thiểu 6 ký tự.")


def md5_text(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest().upper()


def masked(fields):
    return {k: (MASK if k in SECRETS else v) for k, v in fields.items()}


class Account:
    def __init__(self, user_id, name, password, locked=False):
        self.user_id, self.name, self.password, self.locked = user_id, name, password, locked
        self.last_login = None  # (time text, address) of the previous login


def record_bytes(record):
    """The record as the client would send it: compressed past MIN_ZIP_BYTES when that is shorter."""
    raw = record.SerializeToString()
    if len(raw) > MIN_ZIP_BYTES:
        packed = zlib.compress(raw)
        if len(packed) < len(raw):
            return packed
    return raw


class TooLarge(Exception):
    pass


def inflated(body, cap):
    """The body inflated when it starts with a zlib header and inflates; else the body itself."""
    if body[:2] not in ZLIB_HEADERS:
        return body
    inflater = zlib.decompressobj()
    try:
        out = inflater.decompress(body, cap + 1)
    except zlib.error:
        return body
    if len(out) > cap:
        raise TooLarge()
    if not inflater.eof:
        return body
    return out


class Service:
    """Accounts, handed-out tokens, the fixed server list and the voice clips, shared by the request threads."""

    def __init__(self, records, digest_text, game_host, game_port, inflate_cap=DEFAULT_INFLATE_CAP,
                 voice_fail=None):
        self.records, self.digest_text = records, digest_text
        self.game_host, self.game_port = game_host, game_port
        self.inflate_cap, self.voice_fail = inflate_cap, voice_fail
        self.clips = {}  # ChatID -> arrAudioChat
        self.lock = threading.Lock()
        self.accounts = {}
        self.tokens = {}  # AccessToken -> account
        self.next_id = FIRST_NEW_ID
        for account in (Account(1001, "demo", "demo123"), Account(1002, "khoa", "khoa123", locked=True)):
            self.accounts[account.name.lower()] = account

    def reply(self, name, **fields):
        return self.records[name](**fields)

    def login(self, form, address):
        name, password = form.get("UserName", ""), form.get("Password", "")
        with self.lock:
            account = self.accounts.get(name.lower())
            if account is None or account.password != password:
                code, text = WRONG_LOGIN
                return self.reply("LoginRep", ErrorCode=code, ErorrMsg=text)
            now = (time.strftime("%Y-%m-%d %H:%M:%S"), address)
            last_time, last_ip = account.last_login or now
            account.last_login = now
            token = secrets.token_hex(16)
            self.tokens[token] = account
        return self.reply("LoginRep", ErrorCode=0, ErorrMsg="", AccessToken=token,
                          LastLoginTime=last_time, LastLoginIP=last_ip)

    def register(self, form):
        name, password = form.get("UserName", ""), form.get("Password", "")
        with self.lock:
            if not ACCOUNT_NAME.fullmatch(name):
                refusal = BAD_NAME
            elif name.lower() in self.accounts:
                refusal = NAME_TAKEN
            elif len(password) < 6:
                refusal = SHORT_PASSWORD
            else:
                self.accounts[name.lower()] = Account(self.next_id, name, password)
                self.next_id += 1
                return self.reply("RegisterRep", ErrorCode=0, ErorrMsg="")
        return self.reply("RegisterRep", ErrorCode=refusal[0], ErorrMsg=refusal[1])

    def verify(self, body, entry):
        try:
            request = self.records["ClientVerifySIDData"].FromString(body)
        except Exception:  # the runtime's DecodeError, whichever implementation is installed
            entry["error"] = "undecodable"
            return self.reply("ServerVerifySIDData", strPlatformUserID="-10")
        entry.update(strSID=request.strSID, lTime=request.lTime, strMD5=request.strMD5)
        entry["digest_ok"] = request.strMD5 == md5_text(self.digest_text + str(request.lTime))
        if not entry["digest_ok"]:
            return self.reply("ServerVerifySIDData", strPlatformUserID="-10")
        with self.lock:
            account = self.tokens.get(request.strSID)
        if account is None:
            return self.reply("ServerVerifySIDData", strPlatformUserID="-2")
        if account.locked:
            return self.reply("ServerVerifySIDData", strPlatformUserID=LOCK)
        return self.reply("ServerVerifySIDData", strPlatformUserID=str(account.user_id),
                          strAccountName=account.name, lTime=request.lTime, strCM="1",
                          strToken=secrets.token_hex(16))

    def server_list(self):
        info = self.records["BuffServerInfo"]
        servers = [info(nServerOrder=n, nServerID=n, nOnlineNum=online, strServerName=f"Máy chủ {n}",
                        strStartTime="2026-01-01 08:00:00", nStatus=status, strURL=self.game_host,
                        nServerPort=self.game_port, Msg=text)
                   for n, status, online, text in ((1, 4, 12, "Máy chủ thử nghiệm"),
                                                   (2, 3, 480, "Đông người chơi"),
                                                   (3, 1, 0, "Đang bảo trì"))]
        return self.reply("BuffServerListDataEx", ListServerData=servers, RecommendListServerData=servers[:1])

    def report(self, body, entry):
        try:
            record = self.records["ClientServerListDataEx"].FromString(body)
        except Exception:
            entry["error"] = "undecodable"
            return None
        entry.update(Time=record.Time, Md5=record.Md5, ServerId=record.ServerId, UserId=record.UserId,
                     digest_ok=record.Md5 == md5_text(str(record.Time)))
        return b"OK"

    def decode_voice(self, name, body, entry):
        """The voice request's record, or None with entry["error"] set."""
        try:
            data = inflated(body, self.inflate_cap)
        except TooLarge:
            entry["error"] = "over the inflate cap"
            return None
        try:
            return self.records[name].FromString(data)
        except Exception:
            entry["error"] = "undecodable"
            return None

    def push_voice(self, body, entry):
        """(status, answer bytes) of an upload."""
        request = self.decode_voice("ChatVoiceData", body, entry)
        if request is None:
            return 400, b"bad record"
        clip = request.VoiceData.arrAudioChat
        entry.update(ChatID=request.ChatID, clip_bytes=len(clip))
        stored = self.voice_fail != "status0"
        if stored:
            with self.lock:
                self.clips[request.ChatID] = clip
        return 200, record_bytes(self.reply("VoiceChatResponse", Status=1 if stored else 0))

    def get_voice(self, body, entry):
        """(status, answer bytes) of a download."""
        request = self.decode_voice("GetVoiceFile", body, entry)
        if request is None:
            return 400, b"bad record"
        entry["ChatID"] = request.ChatID
        with self.lock:
            clip = self.clips.get(request.ChatID)
        if clip is None:
            return 404, b"no such clip"
        entry["clip_bytes"] = len(clip)
        return 200, record_bytes(self.reply("ServerGetAudioChatData", arrAudioChat=clip))


def answer_fields(record):
    """The answer's fields for the log, those set, by their protobuf names."""
    from google.protobuf import json_format

    return json_format.MessageToDict(record, preserving_proto_field_name=True)


def make_handler(service, log):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def answer(self, status, body, content_type="application/octet-stream"):
            httpanswer.answer(self, status, body, content_type)

        def body(self):
            length = int(self.headers.get("Content-Length") or 0)
            return self.rfile.read(length) if length > 0 else b""

        def do_GET(self):
            log.write(method="GET", path=self.path, status=404)
            self.answer(404, b"not found", "text/plain")

        def do_POST(self):
            path = self.path.split("?", 1)[0]
            body = self.body()
            kind = {LOGIN: "login", REGISTER: "register", VERIFY: "verify", SERVER_LIST: "server_list",
                    REPORT: "report", PUSH_VOICE: "push_voice", GET_VOICE: "get_voice"}.get(path)
            entry = {"request": kind, "path": path, "content_type": self.headers.get("Content-Type")}
            if kind in ("push_voice", "get_voice") and service is not None:
                return self.serve_voice(kind, body, entry)
            if kind is None:
                status, reply = 404, b"not found"
            elif service is None:
                status, reply = 503, b"no record modules (--proto-py)"
            else:
                status, reply = self.serve_request(kind, body, entry)
            entry["status"] = status
            log.write(**masked(entry))
            if isinstance(reply, bytes):
                self.answer(status, reply, "text/plain")
            else:
                self.answer(status, reply.SerializeToString())

        def serve_voice(self, kind, body, entry):
            entry.pop("content_type", None)  # ids and sizes only
            entry["body_bytes"] = len(body)
            status, reply = (service.push_voice if kind == "push_voice" else service.get_voice)(body, entry)
            failure = service.voice_fail
            if failure and failure != "status0":
                entry["failure"] = failure
                status, reply = {"500": (500, b"voice service failure"), "empty": (200, b""),
                                 "junk": (200, JUNK)}.get(failure, (None, None))
            entry["status"] = status
            log.write(**entry)
            if status is None:
                self.wait_for_the_client()
                return
            self.answer(status, reply, "application/octet-stream" if status == 200 else "text/plain")

        def wait_for_the_client(self):
            """Answers nothing; returns once the client closes the connection."""
            self.connection.settimeout(None)
            try:
                while self.connection.recv(4096):
                    pass
            except OSError:
                pass
            self.close_connection = True

        def serve_request(self, kind, body, entry):
            if kind in ("verify", "report"):
                result = service.verify(body, entry) if kind == "verify" else service.report(body, entry)
            else:
                try:
                    form = dict(urllib.parse.parse_qsl(body.decode("utf-8"), keep_blank_values=True))
                except UnicodeDecodeError:
                    entry["error"] = "form not UTF-8"
                    return 400, b"bad form"
                entry["form"] = masked(form)
                result = {"login": lambda: service.login(form, self.client_address[0]),
                          "register": lambda: service.register(form),
                          "server_list": service.server_list}[kind]()
            if result is None:
                return 400, b"bad record"
            if isinstance(result, bytes):
                return 200, result
            entry["reply"] = masked(answer_fields(result))
            return 200, result

    return Handler


class JsonLog(downloadserver.Log):
    """downloadserver's log, or standard output without a file."""

    def write(self, **fields):
        if self.path:
            return super().write(**fields)
        with self.lock:
            print(json.dumps(fields, ensure_ascii=False), flush=True)


def digest_text(path):
    text = json.loads(Path(path).read_text(encoding="utf-8")).get("accountDigestText")
    if not isinstance(text, str) or len(text) != 10 or not text.isascii():
        raise SystemExit(f"webservice.py: {path} has no 10-character ASCII accountDigestText")
    return text


def inflate_cap(path):
    value = json.loads(Path(path).read_text(encoding="utf-8")).get("inflateCapBytes", DEFAULT_INFLATE_CAP)
    if not isinstance(value, int) or value < 1:
        raise SystemExit(f"webservice.py: {path} has an inflateCapBytes that is not a positive integer")
    return value


def main(argv=None):
    parser = argparse.ArgumentParser(description="Stand-in web service on 127.0.0.1.")
    parser.add_argument("--proto-py", default=os.environ.get("CLIENT_PROTO_PY"),
                        help="folder of the protoc-generated *_pb2.py modules")
    parser.add_argument("--settings", default=str(SETTINGS), help="the client's settings (accountDigestText)")
    parser.add_argument("--game-host", default="127.0.0.1", help="the game stand-in's address")
    parser.add_argument("--game-port", type=int, default=4502, help="the game stand-in's port")
    parser.add_argument("--log", help="JSON lines, one per request (default: standard output)")
    parser.add_argument("--port-file", help="also write the port here")
    parser.add_argument("--lifetime", type=float, default=600.0, help="seconds before the server exits")
    parser.add_argument("--voice-fail", choices=VOICE_FAILURES, help="fail every voice answer so")
    args = parser.parse_args(argv)
    service = None
    if args.proto_py:
        import gameserver

        service = Service(gameserver.load_record_types(args.proto_py), digest_text(args.settings),
                          args.game_host, args.game_port, inflate_cap(args.settings), args.voice_fail)
    else:
        print("webservice.py: no --proto-py; the records answer 503", file=sys.stderr)
    downloadserver.serve(make_handler(service, JsonLog(args.log)), args.port_file, args.lifetime)


if __name__ == "__main__":
    sys.exit(main())
