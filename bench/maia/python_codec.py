#!/usr/bin/env python3
"""Times Python's xmlrpc.client loads/dumps on one response document (best round of each).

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
    # The best round of each: the machine is shared, the slower rounds are other work.
    decode = encode = float("inf")
    for _ in range(rounds):
        start = time.perf_counter()
        params, _ = xmlrpc.client.loads(document)
        decode = min(decode, time.perf_counter() - start)
    for _ in range(rounds):
        start = time.perf_counter()
        own = xmlrpc.client.dumps(params, methodresponse=True)
        encode = min(encode, time.perf_counter() - start)
    print("%.6f %.6f %d" % (decode, encode, len(own.encode("utf-8"))))


if __name__ == "__main__":
    main()
