#!/usr/bin/env python3
"""Draws the editor's button and tab pictures (48 x 48 SVG): try, save to disk,
publish to the media library, take a picture from it."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

DISC = '<circle cx="24" cy="24" r="22" fill="{ground}"/>'

ICONS = {
    # a play triangle: the unit runs as the pupils will see it
    "try": ("#2e9d4f", '<polygon points="18,13 36,24 18,35" fill="#ffffff" stroke="#ffffff" '
                       'stroke-width="2" stroke-linejoin="round"/>'),
    # a floppy disk
    "disk": ("#2f6fb5", '<rect x="12" y="12" width="24" height="24" rx="3" fill="#ffffff"/>'
                        '<rect x="17" y="12" width="13" height="8" fill="#2f6fb5"/>'
                        '<rect x="25" y="13.5" width="3" height="5" fill="#ffffff"/>'
                        '<rect x="16" y="25" width="16" height="9" rx="1" fill="#2f6fb5"/>'),
    # a cloud with an arrow going up
    "mediathequeUp": ("#e07b1f", '<path d="M15,31 A6,6 0 0 1 15,19 A8,8 0 0 1 30,16 A7,7 0 0 1 33,31 Z" '
                                 'fill="#ffffff"/>'
                                 '<polygon points="24,19 30,26 26,26 26,33 22,33 22,26 18,26" fill="#e07b1f"/>'),
    # a cloud with an arrow coming down
    "dataDown": ("#7a4fb5", '<path d="M15,31 A6,6 0 0 1 15,19 A8,8 0 0 1 30,16 A7,7 0 0 1 33,31 Z" '
                            'fill="#ffffff"/>'
                            '<polygon points="24,34 30,27 26,27 26,19 22,19 22,27 18,27" fill="#7a4fb5"/>'),
}


def main():
    for name, (ground, shape) in ICONS.items():
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
                    + DISC.format(ground=ground) + shape + '</svg>\n')


if __name__ == "__main__":
    main()
