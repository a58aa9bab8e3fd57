#!/usr/bin/env python3
"""Times Python's xmlrpc.client loads/dumps on one response document.

  python_codec.py FILE ROUNDS   prints: decode_seconds encode_seconds own_document_bytes
"""
import sys
import time
import xmlrpc.client


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        document = f.read()
    rounds = int(sys.argv[2])
    params, _ = xmlrpc.client.loads(document)
    start = time.perf_counter()
    for _ in range(rounds):
        params, _ = xmlrpc.client.loads(document)
    decode = (time.perf_counter() - start) / rounds
    start = time.perf_counter()
    for _ in range(rounds):
        own = xmlrpc.client.dumps(params, methodresponse=True)
    encode = (time.perf_counter() - start) / rounds
    print("%.6f %.6f %d" % (decode, encode, len(own.encode("utf-8"))))


if __name__ == "__main__":
    main()
