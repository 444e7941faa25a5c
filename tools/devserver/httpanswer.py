"""How the stand-in HTTP servers answer: a status and a whole body, then the connection closes.

Shared by downloadserver.py, webservice.py and the engine tests' web server
(src/engine/testdata/webserver.py), so that every stand-in frames an answer the same way.
"""


def answer(handler, status, body, content_type="application/octet-stream", length=None):
    """Sends status and body on a BaseHTTPRequestHandler and closes its connection.

    length, when given, is the Content-Length announced instead of the body's own: a short answer.
    """
    handler.send_response(status)
    handler.send_header("Content-Type", content_type)
    handler.send_header("Content-Length", str(len(body) if length is None else length))
    handler.send_header("Connection", "close")
    handler.end_headers()
    handler.wfile.write(body)
    handler.wfile.flush()
    handler.close_connection = True
