#!/usr/bin/python3
"""Serves the built page on this machine, as a real web server should serve it.

    scripts/serve-web.py SITE_DIR [--port 8080] [--bind 127.0.0.1]

Each file goes out with its type, compressed when the type gains from it:
Brotli when the browser takes it and Debian's python3-brotli is there
(Debian's Python, which scripts/install-deps.sh gives it), gzip otherwise;
with an ETag and "Cache-Control: no-cache" (the browser asks again each
visit and gets "304 Not Modified" while nothing changed; the service worker
keeps the page for offline starts). Port 0 takes a free port; the first line
printed names the address. Python's standard library, and python3-brotli
where it is installed.

It answers as a server on a network must: a request target it does not take
(not a plain path, a NUL or another control byte, no UTF-8) gets 400, and so
does a GET or HEAD with a body (which a proxy in front could take for a second
request); a client that has not sent a whole request within --request-timeout
seconds (10) is dropped, and at --max-connections (64) open connections the
one that has waited longest for its request makes room for the new one.
"""

import argparse
import gzip
import hashlib
import http.server
import os
import socket
import sys
import threading
import time
from urllib.parse import unquote

try:
    import brotli
except ImportError:
    brotli = None

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".ttf": "font/ttf",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".txt": "text/plain; charset=utf-8",
}
# PNG is compressed already; everything else of the site shrinks.
STORED = {"image/png", "font/woff2"}
# The site is a few hundred kilobytes; anything far larger is no file of it.
MAX_FILE_BYTES = 64 << 20


def content_type(path):
    base = os.path.basename(path)
    if base == "LICENSE":
        return "text/plain; charset=utf-8"
    return TYPES.get(os.path.splitext(base)[1].lower(), "application/octet-stream")


def accepted(header):
    """The codings the browser takes, of its Accept-Encoding header."""
    codings = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        quality = 1.0
        for f in fields[1:]:
            if f.startswith("q="):
                try:
                    quality = float(f[2:])
                except ValueError:
                    quality = 0.0
        if fields[0] and quality > 0:
            codings.add(fields[0].lower())
    if "*" in codings:
        codings |= {"br", "gzip"}
    return codings


class Files:
    """The site's files, read once per change and kept with their gzip form."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.kept = {}

    def resolve(self, url_path):
        """The file a request target names, None where there is none, or
        BadTarget where the target is no plain path."""
        target = url_path.split("?", 1)[0].split("#", 1)[0]
        if not target.startswith("/") or any(not 0x21 <= ord(c) <= 0x7E for c in target):
            return BadTarget
        try:
            path = unquote(target, errors="strict")
        except UnicodeDecodeError:
            return BadTarget
        if any(ord(c) < 0x20 or ord(c) == 0x7F for c in path) or "\\" in path:
            return BadTarget
        if path.endswith("/"):
            path += "index.html"
        full = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if full != self.root and not full.startswith(self.root + os.sep):
            return None
        return full if os.path.isfile(full) else None

    def get(self, full):
        info = os.stat(full)
        if info.st_size > MAX_FILE_BYTES:
            return None
        key = (info.st_mtime_ns, info.st_size)
        with self.lock:
            entry = self.kept.get(full)
            if entry and entry[0] == key:
                return entry[1]
        with open(full, "rb") as f:
            data = f.read(MAX_FILE_BYTES + 1)
        kind = content_type(full)
        packed = {}
        if kind not in STORED:
            packed["gzip"] = gzip.compress(data, compresslevel=9, mtime=0)
            if brotli:
                packed["br"] = brotli.compress(data, quality=11)
        value = {
            "type": kind,
            "data": data,
            "packed": {k: v for k, v in packed.items() if len(v) < len(data)},
            "etag": hashlib.sha256(data).hexdigest()[:16],
        }
        with self.lock:
            self.kept[full] = (key, value)
        return value


BadTarget = object()


def none_match(header, etag):
    """Whether If-None-Match names the ETag (weakly compared, as it is for
    this header) or is "*"."""
    tags = [t.strip() for t in header.split(",")]
    return "*" in tags or etag in [t[2:] if t.startswith("W/") else t for t in tags]


class Watch:
    """The connections open and those waiting for a request, with the time by
    which it must be whole; a thread drops those that are late, and a new
    connection beyond the limit drops the one that has waited longest."""

    def __init__(self, timeout, limit):
        self.timeout = timeout
        self.limit = limit
        self.lock = threading.Lock()
        self.open = set()
        self.waiting = {}  # socket -> the time its request must be whole by
        threading.Thread(target=self.reap, daemon=True).start()

    def admit(self, sock):
        """Whether there is room for one more connection, made if need be."""
        with self.lock:
            if len(self.open) >= self.limit and self.waiting:
                oldest = min(self.waiting, key=self.waiting.get)
                self.drop(oldest)
                # Its room is taken at once: its handler may not have seen the
                # shutdown yet, and the newcomer must not be turned away for it.
                self.open.discard(oldest)
            if len(self.open) >= self.limit:
                return False
            self.open.add(sock)
            return True

    def leave(self, sock):
        with self.lock:
            self.open.discard(sock)
            self.waiting.pop(sock, None)

    def wait(self, sock):
        with self.lock:
            if sock in self.open:
                self.waiting[sock] = time.monotonic() + self.timeout

    def whole(self, sock):
        with self.lock:
            self.waiting.pop(sock, None)

    def drop(self, sock):
        # Called with the lock held: the handler's read ends, and it closes.
        self.waiting.pop(sock, None)
        try:
            sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def reap(self):
        while True:
            time.sleep(min(0.25, self.timeout / 4))
            now = time.monotonic()
            with self.lock:
                for sock in [s for s, by in self.waiting.items() if by <= now]:
                    self.drop(sock)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    watch = None

    def process_request(self, request, client_address):
        if self.watch.admit(request):
            super().process_request(request, client_address)
            return
        # Every connection is busy answering: this one is told to come back.
        try:
            request.sendall(b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n"
                            b"X-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n")
        except OSError:
            pass
        self.shutdown_request(request)

    def shutdown_request(self, request):
        self.watch.leave(request)
        super().shutdown_request(request)

    def handle_error(self, request, client_address):
        # A client that went away, or was dropped, is no fault of the server's.
        if isinstance(sys.exc_info()[1], OSError):
            return
        super().handle_error(request, client_address)


class Handler(http.server.BaseHTTPRequestHandler):
    files = None
    server_version = "zelto-serve"
    protocol_version = "HTTP/1.1"
    # A client that does not read its answer holds the connection no longer than this.
    timeout = 30
    # The headers and the body go out at once, not the body after the
    # client's delayed acknowledgement of the headers (40 ms each answer).
    disable_nagle_algorithm = True

    def handle_one_request(self):
        self.server.watch.wait(self.connection)
        super().handle_one_request()

    def parse_request(self):
        whole = super().parse_request()
        self.server.watch.whole(self.connection)
        if not whole:
            return False
        # A body is no part of a GET or HEAD here: it is refused, not read as
        # the next request. Other methods are refused anyway.
        lengths = self.headers.get_all("Content-Length") or []
        if self.headers.get("Transfer-Encoding") is not None or len(lengths) > 1 or \
                any(n.strip() != "0" for n in lengths):
            self.send_error(400, "A request with a body")
            return False
        if self.request_version == "HTTP/1.1" and self.headers.get("Host") is None:
            self.send_error(400, "No Host header")
            return False
        return True

    def send_response(self, code, message=None):
        # No "Server" header: it tells nothing a client needs, on every answer
        # of the first visit.
        self.log_request(code)
        self.send_response_only(code, message)
        self.send_header("Date", self.date_time_string())

    def end_headers(self):
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def do_HEAD(self):
        self.answer(with_body=False)

    def do_GET(self):
        self.answer(with_body=True)

    def answer(self, with_body):
        full = self.files.resolve(self.path)
        if full is BadTarget:
            self.send_error(400, "Not a path of this site")
            return
        value = self.files.get(full) if full else None
        if value is None:
            self.send_error(404, "Not Found")
            return
        codings = accepted(self.headers.get("Accept-Encoding"))
        coding = next((c for c in ("br", "gzip") if c in codings and c in value["packed"]), None)
        etag = '"' + value["etag"] + ("-" + coding if coding else "") + '"'
        if none_match(self.headers.get("If-None-Match") or "", etag):
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return
        body = value["packed"][coding] if coding else value["data"]
        self.send_response(200)
        self.send_header("Content-Type", value["type"])
        self.send_header("Content-Length", str(len(body)))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", etag)
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        if os.environ.get("ZELTO_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the built page, compressed.")
    parser.add_argument("site", help="the built site (build-web/site)")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--request-timeout", type=float, default=10.0,
                        help="seconds a client has for each whole request (10)")
    parser.add_argument("--max-connections", type=int, default=64, help="connections open at once (64)")
    options = parser.parse_args()
    if options.request_timeout <= 0 or options.max_connections < 1:
        sys.exit("serve-web: the request timeout and the connection limit are positive")
    if not os.path.isfile(os.path.join(options.site, "index.html")):
        sys.exit(f"serve-web: {options.site} holds no index.html (scripts/build-web.sh builds it)")
    Handler.files = Files(options.site)
    Server.watch = Watch(options.request_timeout, options.max_connections)
    server = Server((options.bind, options.port), Handler)
    host, port = server.server_address[:2]
    print(f"serving {options.site} on http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
