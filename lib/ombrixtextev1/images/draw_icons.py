#!/usr/bin/env python3
"""Draws the nine 24 x 24 fallback tool bar pictures (PNG). Standard library only.
Run again after changing a shape."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
N = 24
INK = (40, 60, 90, 255)

# 5 x 7 letters, scaled by 2
LETTERS = {
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
}


def canvas():
    return [[(0, 0, 0, 0)] * N for _ in range(N)]


def rect(c, x0, y0, x1, y1, col=INK):
    for y in range(max(0, y0), min(N, y1)):
        for x in range(max(0, x0), min(N, x1)):
            c[y][x] = col


def letter(c, ch, slant=False, underline=False):
    rows = LETTERS[ch]
    for j, row in enumerate(rows):
        shift = (3 - j // 2) if slant else 0
        for i, bit in enumerate(row):
            if bit == "1":
                rect(c, 7 + 2 * i + shift, 3 + 2 * j, 9 + 2 * i + shift, 5 + 2 * j)
    if underline:
        rect(c, 5, 19, 19, 21)


def lines(c, align):
    widths = [18, 12, 18, 10, 18]
    for k, w in enumerate(widths):
        y = 3 + 4 * k
        if align == "justify":
            x0, w = 3, 18
        elif align == "left":
            x0 = 3
        elif align == "right":
            x0 = 21 - w
        else:
            x0 = 12 - w // 2
        rect(c, x0, y, x0 + w, y + 2)


def save(c):
    rect(c, 3, 3, 21, 21)
    rect(c, 7, 4, 17, 10, (230, 235, 245, 255))
    rect(c, 6, 13, 18, 20, (255, 255, 255, 255))


def printer(c):
    rect(c, 7, 2, 17, 9, (255, 255, 255, 255))
    rect(c, 2, 8, 22, 17)
    rect(c, 7, 14, 17, 22, (255, 255, 255, 255))
    rect(c, 8, 17, 16, 18)


def write_png(path, c):
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in c)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    pictures = {
        "filesave": save,
        "fileprint": printer,
        "textbold": lambda c: letter(c, "B"),
        "textitalic": lambda c: letter(c, "I", slant=True),
        "textunder": lambda c: letter(c, "U", underline=True),
        "textleft": lambda c: lines(c, "left"),
        "textcenter": lambda c: lines(c, "center"),
        "textright": lambda c: lines(c, "right"),
        "textjustify": lambda c: lines(c, "justify"),
    }
    for name, draw in pictures.items():
        c = canvas()
        draw(c)
        write_png(os.path.join(HERE, name + ".png"), c)


if __name__ == "__main__":
    main()
