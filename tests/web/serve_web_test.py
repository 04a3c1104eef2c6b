#!/usr/bin/python3
"""scripts/serve-web.py under odd and heavy use, on the loopback address: the
requests it must refuse, the answers' headers, clients that send too slowly
and more connections than it keeps open."""

import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web.py")
TIMEOUT = 1  # the server's request timeout here, in seconds
LIMIT = 6  # the connections it keeps open here


class ServeWeb(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.TemporaryDirectory()
        with open(os.path.join(cls.site.name, "index.html"), "w") as f:
            f.write("<!doctype html><title>Zelto</title>" * 20)
        cls.server = subprocess.Popen(
            [sys.executable, SERVE, cls.site.name, "--port", "0", "--request-timeout", str(TIMEOUT),
             "--max-connections", str(LIMIT)],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env={**os.environ, "ZELTO_SERVE_QUIET": "1"})
        line = cls.server.stdout.readline().decode()
        cls.port = int(line.rstrip().rstrip("/").rsplit(":", 1)[1])

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        _, errors = cls.server.communicate()
        cls.site.cleanup()
        # Nothing a client did is a traceback of the server's.
        assert b"Traceback" not in errors, errors.decode()

    def connect(self):
        s = socket.create_connection(("127.0.0.1", self.port), timeout=10)
        self.addCleanup(s.close)
        return s

    def exchange(self, raw):
        """What the server sends for raw: until it closes, or its first answer
        to a GET is whole while it keeps the connection."""
        s = self.connect()
        s.sendall(raw)
        got = b""
        while chunk := s.recv(65536):
            got += chunk
            head, _, body = got.partition(b"\r\n\r\n")
            if _ and b"onnection: close" not in head:
                length = [int(line.split(b":")[1]) for line in head.split(b"\r\n")
                          if line.lower().startswith(b"content-length:")]
                if head.startswith(b"HTTP/1.1 304 ") or (length and len(body) >= length[0]):
                    break
        return got

    def etag(self):
        head = self.exchange(b"HEAD / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n").decode()
        return next(line.split(":", 1)[1].strip() for line in head.split("\r\n") if line.lower().startswith("etag:"))

    def test_answers(self):
        etag = self.etag()
        cases = [
            # what is asked, the status of the answer
            (b"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 200),
            (b"GET /index.html HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 200),
            (b"GET /nothing.html HTTP/1.1\r\nHost: x\r\n\r\n", 404),
            (b"GET /%00 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /index.html%00.png HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /a%0d%0aSet-Cookie:%20x HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /%ff%fe HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /caf\xc3\xa9 HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET /..%5c..%5cetc%5cpasswd HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET http://elsewhere/ HTTP/1.1\r\nHost: x\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400),
            (b"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nContent-Length: 0\r\n\r\nhello", 400),
            (b"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nab", 400),
            (b"DELETE / HTTP/1.1\r\nHost: x\r\n\r\n", 501),
            (b"GET / HTTP/1.1\r\nHost: x\r\nIf-None-Match: *\r\n\r\n", 304),
            (b"GET / HTTP/1.1\r\nHost: x\r\nIf-None-Match: W/" + etag.encode() + b"\r\n\r\n", 304),
            (b"GET / HTTP/1.1\r\nHost: x\r\nIf-None-Match: \"other\", " + etag.encode() + b"\r\n\r\n", 304),
            (b"GET / HTTP/1.1\r\nHost: x\r\nIf-None-Match: \"other\"\r\n\r\n", 200),
        ]
        for raw, status in cases:
            with self.subTest(raw=raw):
                answer = self.exchange(raw).decode("latin-1")
                self.assertTrue(answer.startswith(f"HTTP/1.1 {status} "), answer[:200])
                headers = answer.split("\r\n\r\n", 1)[0].lower()
                self.assertIn("x-content-type-options: nosniff", headers)
                if status >= 400:
                    self.assertIn("connection: close", headers)

    def test_a_body_is_never_read_as_the_next_request(self):
        hidden = b"GET /nothing.html HTTP/1.1\r\nHost: x\r\n\r\n"
        raw = b"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: %d\r\n\r\n" % len(hidden) + hidden
        answer = self.exchange(raw)
        self.assertEqual(answer.count(b"HTTP/1.1 "), 1, answer)
        self.assertTrue(answer.startswith(b"HTTP/1.1 400 "))

    def closed(self, s, patience):
        """Whether the server closes s while it is given patience tries."""
        s.settimeout(0.2)
        for _ in range(patience):
            try:
                if s.recv(4096) == b"":
                    return True
            except TimeoutError:
                pass
            except ConnectionResetError:
                return True
        return False

    def test_slow_clients_are_dropped(self):
        silent = self.connect()
        started = self.connect()
        started.sendall(b"GET / HTTP/1.1\r\n")
        trickling = self.connect()
        for name, s in [("silent", silent), ("a request begun", started)]:
            self.assertTrue(self.closed(s, patience=TIMEOUT * 20), name)
        # A byte now and then does not keep the connection open either.
        dropped = False
        for byte in b"GET / HTTP/1.1\r\nHost: x\r\nUser-Agent: " + b"x" * 200:
            try:
                trickling.send(bytes([byte]))
            except (BrokenPipeError, ConnectionResetError):
                dropped = True
                break
            if self.closed(trickling, patience=1):
                dropped = True
                break
        self.assertTrue(dropped, "a client sending a byte every 0.2 s")
        # After an answer, an idle keep-alive connection goes too.
        idle = self.connect()
        idle.sendall(b"HEAD / HTTP/1.1\r\nHost: x\r\n\r\n")
        self.assertTrue(idle.recv(4096).startswith(b"HTTP/1.1 200 "))
        self.assertTrue(self.closed(idle, patience=TIMEOUT * 20), "idle after an answer")

    def test_more_connections_than_kept_open(self):
        idle = [self.connect() for _ in range(LIMIT * 3)]
        for s in idle:
            s.sendall(b"GET / HTTP/1.1\r\n")
        time.sleep(0.2)
        # A new client is answered: the connections that waited longest made room.
        answer = self.exchange(b"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
        self.assertTrue(answer.startswith(b"HTTP/1.1 200 "), answer[:200])
        self.assertTrue(self.closed(idle[0], patience=5), "the oldest waiting connection")


if __name__ == "__main__":
    unittest.main()
