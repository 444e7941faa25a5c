"""Stand-in web service for tests and the demo: for now it answers 404 to every request.

Usage: webservice.py [--port-file FILE] [--lifetime SECONDS]
Binds 127.0.0.1 on a free port and prints the port as the first line of standard output (and
writes it to --port-file); exits when its parent process goes away or after --lifetime seconds.
"""

import argparse
import http.server
import sys

import downloadserver


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def not_found(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        self.send_response(404)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "9")
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(b"not found")
        self.close_connection = True

    do_GET = do_POST = not_found


def main(argv=None):
    parser = argparse.ArgumentParser(description="Stand-in web service on 127.0.0.1.")
    parser.add_argument("--port-file", help="also write the port here")
    parser.add_argument("--lifetime", type=float, default=600.0, help="seconds before the server exits")
    args = parser.parse_args(argv)
    downloadserver.serve(Handler, args.port_file, args.lifetime)


if __name__ == "__main__":
    sys.exit(main())
