"""Stand-in download server for tests and the demo: serves the folder release.py makes.

Usage: downloadserver.py FOLDER [--web-url URL] [--fail PATH=KIND[xN]]... [--log FILE]
                         [--port-file FILE] [--lifetime SECONDS]

Binds 127.0.0.1 on a free port, prints the port as the first line of standard output (and writes
it to --port-file when given) and answers GET with the folder's files. A request path is split at
'/', each segment percent-decoded; a segment that is empty, "." or ".." is not served (404), nor is
a missing file.

In every file named Version.xml, "@WEB_URL@" becomes --web-url (a '/' added when it has none)
and "@DOWNLOAD_URL@" the server's own address, http://127.0.0.1:PORT/, both escaped for XML.

--fail makes one path fail, for its first N requests (xN) or always; the path is the decoded one,
e.g. --fail "/Android/Resources/Extra.zip=wrongx1". Kinds:
  404, 500 or any other status   that status, with a short text body
  short                          announces the file's whole length, sends half of it and closes
  wrong                          the file's length of bytes, each one changed
--log appends one JSON line per request: {"path": ..., "status": ..., "failure": kind or null}.
The server exits when its parent process goes away or after --lifetime seconds.
"""

import argparse
import http.server
import json
import os
import sys
import threading
import time
import urllib.parse
from pathlib import Path
from xml.sax.saxutils import escape

import httpanswer


def failure(text):
    """PATH=KIND[xN] -> (path, kind, times or None for always)."""
    path, sep, kind = text.rpartition("=")
    if not sep or not path.startswith("/"):
        raise argparse.ArgumentTypeError(f"not PATH=KIND[xN]: {text}")
    times = None
    if "x" in kind:
        kind, _, count = kind.partition("x")
        if not count.isdigit():
            raise argparse.ArgumentTypeError(f"not a count: {text}")
        times = int(count)
    if kind not in ("short", "wrong") and not (kind.isdigit() and 100 <= int(kind) <= 599):
        raise argparse.ArgumentTypeError(f"not a failure kind: {text}")
    return path, kind, times


class Failures:
    """What each path still has to fail, shared by the request threads."""

    def __init__(self, rules):
        self.lock = threading.Lock()
        self.rules = {path: [kind, times] for path, kind, times in rules}

    def take(self, path):
        with self.lock:
            rule = self.rules.get(path)
            if rule is None or rule[1] == 0:
                return None
            if rule[1] is not None:
                rule[1] -= 1
            return rule[0]


class Log:
    def __init__(self, path):
        self.lock = threading.Lock()
        self.path = path

    def write(self, **fields):
        if not self.path:
            return
        with self.lock, open(self.path, "a", encoding="utf-8") as out:
            out.write(json.dumps(fields, ensure_ascii=False) + "\n")


def decode_path(raw):
    """The request path's segments, decoded, or None when one may not be served."""
    raw = raw.split("?", 1)[0].split("#", 1)[0]
    if not raw.startswith("/"):
        return None
    segments = [urllib.parse.unquote(s, errors="strict") for s in raw[1:].split("/")]
    if any(s in ("", ".", "..") or "/" in s or "\\" in s or "\0" in s for s in segments):
        return None
    return segments


def make_handler(folder, web_url, failures, log):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def answer(self, status, body, length=None):
            httpanswer.answer(self, status, body, length=length)

        def do_GET(self):
            try:
                segments = decode_path(self.path)
            except UnicodeDecodeError:
                segments = None
            path = "/" + "/".join(segments) if segments else self.path
            target = folder.joinpath(*segments) if segments else None
            if target is None or not target.is_file():
                log.write(path=path, status=404, failure=None)
                return self.answer(404, b"not found")
            body = target.read_bytes()
            if target.name == "Version.xml":
                own = f"http://127.0.0.1:{self.server.server_address[1]}/"
                body = (body.replace(b"@WEB_URL@", escape(web_url).encode("utf-8"))
                        .replace(b"@DOWNLOAD_URL@", escape(own).encode("utf-8")))
            kind = failures.take(path)
            if kind is None:
                log.write(path=path, status=200, failure=None)
                return self.answer(200, body)
            if kind == "short":
                log.write(path=path, status=200, failure=kind)
                return self.answer(200, body[:len(body) // 2], length=len(body))
            if kind == "wrong":
                log.write(path=path, status=200, failure=kind)
                return self.answer(200, bytes(b ^ 0x5A for b in body))
            log.write(path=path, status=int(kind), failure=kind)
            return self.answer(int(kind), f"status {kind}".encode())

    return Handler


def serve(handler, port_file, lifetime):
    """Serves on 127.0.0.1 port 0, reports the port, stops with the parent or the lifetime."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    port = server.server_address[1]
    if port_file:
        temporary = port_file + ".tmp"
        Path(temporary).write_text(f"{port}\n")
        os.replace(temporary, port_file)  # readers never see a half-written file
    print(port, flush=True)  # after the file, so that a reader of either finds both
    parent = os.getppid()
    deadline = time.monotonic() + lifetime
    threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.1}, daemon=True).start()
    while os.getppid() == parent and time.monotonic() < deadline:
        time.sleep(0.1)
    server.shutdown()


def main(argv=None):
    parser = argparse.ArgumentParser(description="Stand-in download server on 127.0.0.1.")
    parser.add_argument("folder", help="the folder release.py made")
    parser.add_argument("--web-url", default="http://127.0.0.1:8601/", help="the web service's address")
    parser.add_argument("--fail", type=failure, action="append", default=[], help="PATH=KIND[xN]")
    parser.add_argument("--log", help="JSON lines, one per request")
    parser.add_argument("--port-file", help="also write the port here")
    parser.add_argument("--lifetime", type=float, default=600.0, help="seconds before the server exits")
    args = parser.parse_args(argv)
    web_url = args.web_url if args.web_url.endswith("/") else args.web_url + "/"
    handler = make_handler(Path(args.folder), web_url, Failures(args.fail), Log(args.log))
    serve(handler, args.port_file, args.lifetime)


if __name__ == "__main__":
    sys.exit(main())
