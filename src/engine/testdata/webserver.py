"""A small HTTP server for the web request tests: serves a folder, plus paths that fail.

Usage: webserver.py FOLDER
Binds 127.0.0.1 port 0 and prints "PORT <n>" on standard output. Besides the folder's files:
  /status/<code>   answers with that status
  /short           announces 1000 bytes and sends 100, then closes
  /hang            never answers
  /slow/<file>     sends the file in 8 parts with pauses
  GET /echo        answers the path as sent, query included
  POST /echo       answers "<content type>\n<body>"
  POST /echo/<any> answers "<path>\n<content type>\n<body>"
  POST /reply/<f>  answers the folder's file f (404 when absent) and keeps the body as f.request
  other POSTs      answered as GETs of their path (files, /status/<code>, /hang)
Exits by itself when its parent goes away, or after two minutes at most.
"""

import http.server
import os
import sys
import threading
import time
from pathlib import Path

# The stand-ins' answer writer, found from this file's place in the tree; no cache left beside it.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "devserver"))
import httpanswer  # noqa: E402

STOP = threading.Event()


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, code, body, length=None):
        httpanswer.answer(self, code, body, length=length)

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path.startswith("/status/"):
            code = int(path[len("/status/"):])
            return self.send_body(code, ("status %d" % code).encode())
        if path == "/echo":
            return self.send_body(200, self.path.encode())
        if path == "/short":
            return self.send_body(200, b"x" * 100, length=1000)
        if path == "/hang":
            while not STOP.wait(0.1):
                pass
            self.close_connection = True
            return None
        if path.startswith("/slow/"):
            name = os.path.join(self.directory, path[len("/slow/"):])
            with open(name, "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Connection", "close")
            self.end_headers()
            step = max(1, (len(data) + 7) // 8)
            for at in range(0, len(data), step):
                self.wfile.write(data[at:at + step])
                self.wfile.flush()
                time.sleep(0.03)
            self.close_connection = True
            return None
        return super().do_GET()

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        if self.path == "/echo":
            return self.send_body(200, (self.headers.get("Content-Type", "") + "\n").encode() + body)
        if self.path.startswith("/echo/"):
            head = self.path + "\n" + self.headers.get("Content-Type", "") + "\n"
            return self.send_body(200, head.encode() + body)
        if self.path.startswith("/reply/"):
            name = os.path.join(self.directory, os.path.basename(self.path[len("/reply/"):]))
            with open(name + ".request.part", "wb") as f:
                f.write(body)
            os.replace(name + ".request.part", name + ".request")
            if not os.path.isfile(name):
                return self.send_body(404, b"no such reply")
            with open(name, "rb") as f:
                return self.send_body(200, f.read())
        return self.do_GET()


def watchdog(parent):
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline and os.getppid() == parent:
        time.sleep(0.2)
    STOP.set()
    os._exit(0)


def main(argv):
    folder = argv[1]

    def handler(*args, **kwargs):
        return Handler(*args, directory=folder, **kwargs)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=watchdog, args=(os.getppid(),), daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever(poll_interval=0.1)
    finally:
        STOP.set()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
