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
"""

import argparse
import gzip
import hashlib
import http.server
import os
import sys
import threading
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
        path = unquote(url_path.split("?", 1)[0].split("#", 1)[0])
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
            "etag": hashlib.sha256(data).hexdigest()[:32],
        }
        with self.lock:
            self.kept[full] = (key, value)
        return value


class Handler(http.server.BaseHTTPRequestHandler):
    files = None
    server_version = "zelto-serve"
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        self.answer(with_body=False)

    def do_GET(self):
        self.answer(with_body=True)

    def answer(self, with_body):
        full = self.files.resolve(self.path)
        value = self.files.get(full) if full else None
        if value is None:
            self.send_error(404, "Not Found")
            return
        codings = accepted(self.headers.get("Accept-Encoding"))
        coding = next((c for c in ("br", "gzip") if c in codings and c in value["packed"]), None)
        etag = '"' + value["etag"] + ("-" + coding if coding else "") + '"'
        if etag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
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
        self.send_header("X-Content-Type-Options", "nosniff")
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
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.site, "index.html")):
        sys.exit(f"serve-web: {options.site} holds no index.html (scripts/build-web.sh builds it)")
    Handler.files = Files(options.site)
    server = http.server.ThreadingHTTPServer((options.bind, options.port), Handler)
    server.daemon_threads = True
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
