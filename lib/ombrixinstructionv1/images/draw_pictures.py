#!/usr/bin/env python3
"""Draws the instruction box button pictures (48 x 48 SVG)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

STATES = {
    "": ("#2f6fb5", "#ffffff"),
    "Hover": ("#4f9be0", "#ffffff"),
    "Pressed": ("#1d4f85", "#ffffff"),
    "Disabled": ("#c8c8c8", "#f4f4f4"),
}

SYMBOLS = {
    "micro": '<rect x="19" y="10" width="10" height="18" rx="5" fill="{s}"/>'
             '<path d="M14,23 A10,10 0 0 0 34,23" fill="none" stroke="{s}" stroke-width="3"/>'
             '<rect x="22.5" y="32" width="3" height="6" fill="{s}"/><rect x="17" y="37" width="14" height="3" fill="{s}"/>',
    "delete": '<rect x="15" y="17" width="18" height="20" rx="2" fill="{s}"/><rect x="13" y="12" width="22" height="3" fill="{s}"/>'
              '<rect x="21" y="9" width="6" height="3" fill="{s}"/>',
    "initialize": '<path d="M33,24 A9,9 0 1 1 30,17" fill="none" stroke="{s}" stroke-width="3.5" stroke-linecap="round"/>'
                  '<polygon points="25,12 35,13 32,22" fill="{s}"/>',
}


def main():
    for name, shape in SYMBOLS.items():
        for suffix, (disc, sym) in STATES.items():
            with open(os.path.join(HERE, name + suffix + ".svg"), "w") as f:
                f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                        '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
                        f'<circle cx="24" cy="24" r="22" fill="{disc}"/>{shape.format(s=sym)}</svg>\n')


if __name__ == "__main__":
    main()
