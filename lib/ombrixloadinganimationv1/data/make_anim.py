#!/usr/bin/env python3
"""Draws the waiting animation (anim2.gif, 83 x 80, 15 frames of 200 ms, looping).
Run again after changing the shape. Standard library only: the frames are stored
with a fixed 8-bit LZW code width (a clear code before the table would grow)."""
import math
import os
import struct

W, H, FRAMES, DELAY_CS = 83, 80, 15, 20
HERE = os.path.dirname(os.path.abspath(__file__))

# 0 transparent, 1..15 dots from pale to strong blue
PALETTE = [(255, 255, 255)]
for i in range(1, 16):
    t = i / 15.0
    PALETTE.append((int(220 - 170 * t), int(235 - 120 * t), int(250 - 50 * t)))
PALETTE += [(0, 0, 0)] * (128 - len(PALETTE))


def frame(n):
    px = bytearray(W * H)
    cx, cy, ring = W / 2.0, H / 2.0, 28.0
    for d in range(FRAMES):
        ang = 2 * math.pi * d / FRAMES - math.pi / 2
        shade = 1 + ((d - n) % FRAMES)
        dx, dy = cx + ring * math.cos(ang), cy + ring * math.sin(ang)
        r = 3.0 + 3.0 * shade / 15.0
        for y in range(int(dy - r) - 1, int(dy + r) + 2):
            for x in range(int(dx - r) - 1, int(dx + r) + 2):
                if 0 <= x < W and 0 <= y < H and (x - dx) ** 2 + (y - dy) ** 2 <= r * r:
                    px[y * W + x] = 16 - shade
    return bytes(px)


def lzw_fixed(pixels, min_size=7):
    clear, end = 1 << min_size, (1 << min_size) + 1
    codes, out, acc, bits = [], bytearray(), 0, 0
    run = 0
    codes.append(clear)
    for p in pixels:
        if run == 120:
            codes.append(clear)
            run = 0
        codes.append(p)
        run += 1
    codes.append(end)
    for c in codes:
        acc |= c << bits
        bits += min_size + 1
        while bits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            bits -= 8
    if bits:
        out.append(acc & 0xFF)
    return out


def blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return out


def main():
    g = bytearray(b"GIF89a")
    g += struct.pack("<HHBBB", W, H, 0xF6, 0, 0)  # global table of 128 colours
    for rgb in PALETTE:
        g += bytes(rgb)
    g += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for n in range(FRAMES):
        g += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x09, DELAY_CS, 0, 0)
        g += b"\x2C" + struct.pack("<HHHHB", 0, 0, W, H, 0)
        g += b"\x07" + blocks(lzw_fixed(frame(n)))
    g += b"\x3B"
    with open(os.path.join(HERE, "anim2.gif"), "wb") as f:
        f.write(g)


if __name__ == "__main__":
    main()
