#!/usr/bin/env python3
"""Python's xmlrpc.client loads/dumps on one response document, one round per command.

  python_codec.py FILE   prints the size of the document as Python writes it, then reads
                         commands from its standard input: "decode" or "encode" times one
                         round and prints its seconds; the end of the input ends it.
"""
import sys
import time
import xmlrpc.client


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        document = f.read()
    params, _ = xmlrpc.client.loads(document)
    own = xmlrpc.client.dumps(params, methodresponse=True)
    print(len(own.encode("utf-8")), flush=True)
    for command in sys.stdin:
        command = command.strip()
        start = time.perf_counter()
        if command == "decode":
            params, _ = xmlrpc.client.loads(document)
        elif command == "encode":
            own = xmlrpc.client.dumps(params, methodresponse=True)
        else:
            continue
        print("%.6f" % (time.perf_counter() - start), flush=True)


if __name__ == "__main__":
    main()
