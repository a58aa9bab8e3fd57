#!/usr/bin/env python3
"""Draws the control bar pictures (48 x 48 SVG). Run again after changing a shape."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# state suffix -> (disc colour, symbol colour)
STATES = {
    "": ("#2f6fb5", "#ffffff"),
    "_hover": ("#4f9be0", "#ffffff"),
    "_gris": ("#c8c8c8", "#f4f4f4"),
}

SYMBOLS = {
    "play": '<polygon points="19,14 35,24 19,34" fill="{s}"/>',
    "pause": '<rect x="16" y="14" width="6" height="20" fill="{s}"/><rect x="26" y="14" width="6" height="20" fill="{s}"/>',
    "stop": '<rect x="15" y="15" width="18" height="18" fill="{s}"/>',
    "previous": '<rect x="13" y="14" width="4" height="20" fill="{s}"/><polygon points="34,14 18,24 34,34" fill="{s}"/>',
    "next": '<rect x="31" y="14" width="4" height="20" fill="{s}"/><polygon points="14,14 30,24 14,34" fill="{s}"/>',
    "rec": '<circle cx="24" cy="24" r="9" fill="#e02020" stroke="{s}" stroke-width="2"/>',
    "magnif": '<circle cx="21" cy="21" r="8" fill="none" stroke="{s}" stroke-width="3"/><line x1="27" y1="27" x2="35" y2="35" stroke="{s}" stroke-width="4" stroke-linecap="round"/>',
    "hp": '<polygon points="13,20 19,20 26,13 26,35 19,28 13,28" fill="{s}"/><path d="M30,18 Q34,24 30,30" fill="none" stroke="{s}" stroke-width="2.5"/><path d="M33,14 Q40,24 33,34" fill="none" stroke="{s}" stroke-width="2.5"/>',
    "casque": '<path d="M13,28 V23 A11,11 0 0 1 35,23 V28" fill="none" stroke="{s}" stroke-width="3"/><rect x="11" y="26" width="7" height="10" rx="2" fill="{s}"/><rect x="30" y="26" width="7" height="10" rx="2" fill="{s}"/>',
    "hide": '<polyline points="15,20 24,29 33,20" fill="none" stroke="{s}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>',
    "plus": '<rect x="14" y="22" width="20" height="4" fill="{s}"/><rect x="22" y="14" width="4" height="20" fill="{s}"/>',
    "minus": '<rect x="14" y="22" width="20" height="4" fill="{s}"/>',
}

# plus and minus have no disabled picture
NO_DISABLED = {"plus", "minus"}


def svg(disc, symbol):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
            f'<circle cx="24" cy="24" r="22" fill="{disc}"/>{symbol}</svg>\n')


def main():
    for name, shape in SYMBOLS.items():
        for suffix, (disc, sym) in STATES.items():
            if suffix == "_gris" and name in NO_DISABLED:
                continue
            with open(os.path.join(HERE, name + suffix + ".svg"), "w") as f:
                f.write(svg(disc, shape.format(s=sym)))


if __name__ == "__main__":
    main()
