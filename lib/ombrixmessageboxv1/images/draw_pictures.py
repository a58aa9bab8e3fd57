#!/usr/bin/env python3
"""Draws the message box pictures: two 92 x 92 faces and nine 120 x 50 button pictures (SVG)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'

FACE = ('<circle cx="46" cy="46" r="42" fill="#ffd23f" stroke="#c98a00" stroke-width="3"/>')

FACES = {
    # surprised: round eyes, round mouth
    "oups": FACE + '<circle cx="32" cy="36" r="6" fill="#333"/><circle cx="60" cy="36" r="6" fill="#333"/>'
                   '<ellipse cx="46" cy="64" rx="9" ry="11" fill="#7a2e00"/>',
    # smiling and winking: one eye closed, a wide smile
    "wink": FACE + '<circle cx="32" cy="36" r="6" fill="#333"/>'
                   '<path d="M53,37 Q60,31 67,37" fill="none" stroke="#333" stroke-width="4" stroke-linecap="round"/>'
                   '<path d="M26,56 Q46,78 66,56" fill="none" stroke="#7a2e00" stroke-width="5" stroke-linecap="round"/>',
}

# symbol drawn in the 40-pixel strip at the left end; the rest stays transparent
SYMBOLS = {
    "cancel": '<path d="M30,34 Q30,16 16,16 L12,16" fill="none" stroke="{c}" stroke-width="5" stroke-linecap="round"/>'
              '<polygon points="6,16 15,8 15,24" fill="{c}"/>',
    "close": '<path d="M11,14 L29,36 M29,14 L11,36" stroke="{c}" stroke-width="6" stroke-linecap="round"/>',
    "ok": '<path d="M8,26 L17,35 L33,13" fill="none" stroke="{c}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>',
}
COLOURS = {"cancel": "#f07800", "close": "#f07800", "ok": "#2ca02c"}
STATES = {"": 1.0, "Hover": 0.8, "Pressed": 0.6}


def shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(int(v * factor) for v in (r, g, b))


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(text + "</svg>\n")


def main():
    for name, body in FACES.items():
        write(name, HEAD.format(w=92, h=92) + body)
    for name, body in SYMBOLS.items():
        for suffix, factor in STATES.items():
            write(name + suffix, HEAD.format(w=120, h=50) + body.format(c=shade(COLOURS[name], factor)))


if __name__ == "__main__":
    main()
