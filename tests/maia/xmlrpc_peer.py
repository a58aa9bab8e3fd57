#!/usr/bin/env python3
"""Independent XML-RPC peer for the interoperability tests (standard library only).

  xmlrpc_peer.py serve [--user U --password P] [--lifetime S] [--keep-alive]
      Serves on 127.0.0.1 at a free port, prints the port on the first line,
      and stops after S seconds or when its standard input closes.
      Paths containing "/private/" and paths ending in "login.php" require
      HTTP Basic authentication with U and P.

  xmlrpc_peer.py call URL
      Calls the server at URL with a table of values; prints one line per
      failed case and exits with the number of failures.
"""

import argparse
import base64
import math
import os
import socketserver
import sys
import threading
import xmlrpc.client
from xmlrpc.server import SimpleXMLRPCRequestHandler, SimpleXMLRPCServer


class Handler(SimpleXMLRPCRequestHandler):
    rpc_paths = ()  # any path, "/index.php" and "login.php" among them
    user = None
    password = None
    current = {}

    def log_message(self, *args):
        pass

    def protected(self):
        return self.user is not None and ("/private/" in self.path or self.path.endswith("login.php"))

    def do_POST(self):
        auth = self.headers.get("Authorization", "")
        seen_user = ""
        if auth.startswith("Basic "):
            try:
                seen_user, _, seen_password = base64.b64decode(auth[6:]).decode("utf-8").partition(":")
            except ValueError:
                seen_user, seen_password = "", ""
        else:
            seen_password = ""
        if self.protected() and (seen_user != self.user or seen_password != self.password):
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="peer"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        Handler.current = {
            "path": self.path,
            "userAgent": self.headers.get("User-Agent", ""),
            "contentType": self.headers.get("Content-Type", ""),
            "authorizedUser": seen_user,
        }
        super().do_POST()


# A client opens several connections at once: with the default backlog of 5, a loaded
# machine drops their SYNs and the retries take seconds each.
class PlainServer(SimpleXMLRPCServer):
    request_queue_size = 64


class ThreadingServer(socketserver.ThreadingMixIn, PlainServer):
    daemon_threads = True


def serve(args):
    Handler.user = args.user
    Handler.password = args.password
    if args.keep_alive:
        # Connections stay open between requests, as most web servers keep them.
        Handler.protocol_version = "HTTP/1.1"
        server = ThreadingServer(("127.0.0.1", 0), requestHandler=Handler, logRequests=False,
                                 allow_none=True, use_builtin_types=False)
    else:
        server = PlainServer(("127.0.0.1", 0), requestHandler=Handler, logRequests=False,
                                    allow_none=True, use_builtin_types=False)
    server.register_function(lambda value: value, "echo")
    server.register_function(lambda value: type(value).__name__, "typeName")

    def fail(code, text):
        raise xmlrpc.client.Fault(code, text)

    server.register_function(fail, "fail")
    server.register_function(lambda: dict(Handler.current), "requestInfo")
    server.register_function(lambda *values: len(values), "count")
    server.register_function(lambda value: value == 0 and math.copysign(1.0, value) < 0, "isNegativeZero")
    # The sign-on: a fault would be a refusal.
    server.register_function(lambda: {}, "ombrix.sso.login")

    print(server.server_address[1], flush=True)

    def stop_when_stdin_closes():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    threading.Timer(args.lifetime, lambda: os._exit(0)).start()
    server.serve_forever()


def call(args):
    proxy = xmlrpc.client.ServerProxy(args.url, use_builtin_types=False)
    when = xmlrpc.client.DateTime("20261218T08:30:05")
    cases = [
        ("int", "echo", 2147483647),
        ("negative int", "echo", -2147483648),
        ("true", "echo", True),
        ("false", "echo", False),
        ("double", "echo", 0.1),
        ("double third", "echo", 1.0 / 3.0),
        ("double large", "echo", 1e300),
        ("double small", "echo", -2.5e-10),
        ("ascii string", "echo", "hello"),
        ("empty string", "echo", ""),
        ("blank string", "echo", "  \t "),
        ("latin-1 string", "echo", "d\u00e9j\u00e0 \u00e9t\u00e9 \u00ff"),
        ("oe ligature", "echo", "c\u0153ur"),
        ("euro", "echo", "5 \u20ac"),
        ("beyond the BMP", "echo", "smile \U0001F600"),
        ("markup characters", "echo", "a < b & c > d"),
        ("base64", "echoBinary", xmlrpc.client.Binary(bytes(range(256)))),
        ("datetime", "echo", when),
        ("empty array", "echo", []),
        ("array", "echo", [1, "two", 3.5, [True, []]]),
        ("struct", "echo", {"name": "\u00e9l\u00e8ve", "age": 8, "nested": {"list": [1, 2], "when": when}}),
    ]
    failures = 0
    for label, method, value in cases:
        try:
            back = getattr(proxy, method)(value)
        except Exception as error:  # report every case, not just the first
            print("FAIL %s: %r" % (label, error))
            failures += 1
            continue
        if back != value or type(back) is not type(value):
            print("FAIL %s: sent %r, got %r" % (label, value, back))
            failures += 1

    fault_cases = [
        ("fault from a slot", "fail", (7, "\u00e9chec \u20ac"), 7, "\u00e9chec \u20ac"),
        ("unknown method", "noSuchMethod", (), -32601, "server error: requested method not found"),
        ("wrong parameters", "echoBinary", (1,), -32602, "server error: invalid method parameters"),
    ]
    for label, method, params, code, text in fault_cases:
        try:
            getattr(proxy, method)(*params)
            print("FAIL %s: no fault" % label)
            failures += 1
        except xmlrpc.client.Fault as fault:
            if fault.faultCode != code or fault.faultString != text:
                print("FAIL %s: got %r %r" % (label, fault.faultCode, fault.faultString))
                failures += 1
        except Exception as error:
            print("FAIL %s: %r" % (label, error))
            failures += 1
    print("done, %d failure(s)" % failures, flush=True)
    sys.exit(min(failures, 100))


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="mode", required=True)
    s = sub.add_parser("serve")
    s.add_argument("--user")
    s.add_argument("--password")
    s.add_argument("--lifetime", type=float, default=120.0)
    s.add_argument("--keep-alive", action="store_true")
    c = sub.add_parser("call")
    c.add_argument("url")
    args = parser.parse_args()
    serve(args) if args.mode == "serve" else call(args)


if __name__ == "__main__":
    main()
