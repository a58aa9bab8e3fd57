#!/usr/bin/env python3
"""Python's SimpleXMLRPCServer with the bench's two methods, for the server rows.

  python_server.py   prints its port, serves until its standard input closes.
"""
import os
import sys
import threading
from xmlrpc.server import SimpleXMLRPCServer


def main():
    server = SimpleXMLRPCServer(("127.0.0.1", 0), logRequests=False, allow_none=True)
    server.register_function(lambda a, b: a + b, "add")
    server.register_function(lambda items: len(items), "size")
    print(server.server_address[1], flush=True)

    def stop_when_stdin_closes():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_when_stdin_closes, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
