#!/usr/bin/env python3
"""Draws the exercise framework's pictures (PNG with transparency) into the resource tree.

Plain Python, no imaging library: shapes are drawn from distance functions with a one-pixel
soft edge. Run it from anywhere; it writes next to this script's parent folder:
    python3 lib/ombrixexercicev1/artwork/make_pictures.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def blend(self, x, y, rgba, cov):
        if cov <= 0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        r, g, b, a = rgba
        a = a / 255.0 * min(cov, 1.0)
        i = (y * self.w + x) * 4
        dr, dg, db, da = self.px[i], self.px[i + 1], self.px[i + 2], self.px[i + 3] / 255.0
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        self.px[i] = int((r * a + dr * da * (1 - a)) / out_a + 0.5)
        self.px[i + 1] = int((g * a + dg * da * (1 - a)) / out_a + 0.5)
        self.px[i + 2] = int((b * a + db * da * (1 - a)) / out_a + 0.5)
        self.px[i + 3] = int(out_a * 255 + 0.5)

    def shape(self, box, sdf, rgba):
        """Fills where sdf(x, y) < 0 (pixel centres), soft over one pixel."""
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            cy = y + 0.5
            for x in range(max(0, int(x0) - 1), min(self.w, int(x1) + 2)):
                d = sdf(x + 0.5, cy)
                if d < 0.5:
                    self.blend(x, y, rgba, 0.5 - d if d > -0.5 else 1.0)

    def rounded_rect(self, x0, y0, x1, y1, radius, rgba):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hw, hh = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

        def sdf(x, y):
            qx, qy = abs(x - cx) - hw, abs(y - cy) - hh
            outside = math.hypot(max(qx, 0), max(qy, 0))
            return outside + min(max(qx, qy), 0) - radius
        # Interior rows are filled directly: far faster on the large panels.
        inner_top, inner_bottom = int(y0 + radius) + 1, int(y1 - radius) - 1
        inner_left, inner_right = int(x0) + 2, int(x1) - 2
        for y in range(max(0, inner_top), min(self.h, inner_bottom)):
            for x in range(max(0, inner_left), min(self.w, inner_right)):
                self.blend(x, y, rgba, 1.0)
        for y in range(max(0, int(y0) - 1), min(self.h, int(y1) + 2)):
            xs = range(max(0, int(x0) - 1), min(self.w, int(x1) + 2))
            interior_row = inner_top <= y < inner_bottom
            for x in xs:
                if interior_row and inner_left <= x < inner_right:
                    continue
                d = sdf(x + 0.5, y + 0.5)
                if d < 0.5:
                    self.blend(x, y, rgba, 0.5 - d if d > -0.5 else 1.0)

    def circle(self, cx, cy, r, rgba):
        self.shape((cx - r, cy - r, cx + r, cy + r), lambda x, y: math.hypot(x - cx, y - cy) - r, rgba)

    def ring(self, cx, cy, r, width, rgba):
        self.shape((cx - r - width, cy - r - width, cx + r + width, cy + r + width),
                   lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2, rgba)

    def polyline(self, pts, width, rgba):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        half = width / 2

        def sdf(x, y):
            best = 1e9
            for (ax, ay), (bx, by) in zip(pts, pts[1:]):
                vx, vy = bx - ax, by - ay
                t = ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy or 1)
                t = max(0.0, min(1.0, t))
                best = min(best, math.hypot(x - ax - t * vx, y - ay - t * vy))
            return best - half
        self.shape((min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half), sdf, rgba)

    def polygon(self, pts, rgba):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def sdf(x, y):
            inside = False
            best = 1e9
            n = len(pts)
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
                vx, vy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy or 1)))
                best = min(best, math.hypot(x - ax - t * vx, y - ay - t * vy))
            return -best if inside else best
        self.shape((min(xs), min(ys), max(xs), max(ys)), sdf, rgba)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = b''.join(b'\x00' + bytes(self.px[y * self.w * 4:(y + 1) * self.w * 4]) for y in range(self.h))

        def chunk(kind, data):
            c = struct.pack('>I', len(data)) + kind + data
            return c + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
        png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(png)


BLUE = (47, 94, 170, 255)
LIGHT = (246, 250, 255, 255)


def panel(w, h, radius, border, fill=LIGHT, edge=BLUE):
    c = Canvas(w, h)
    c.rounded_rect(1, 1, w - 1, h - 1, radius, edge)
    c.rounded_rect(1 + border, 1 + border, w - 1 - border, h - 1 - border, max(radius - border, 1), fill)
    return c


def star(cx, cy, r_out, r_in, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def button_icon(c, name, h, colour):
    """An icon in a disc at the left of a transparent strip."""
    r = min(h * 0.36, 44)
    cx, cy = 35 + r + 8, h / 2
    c.circle(cx, cy, r, colour)
    white = (255, 255, 255, 255)
    s = r / 30.0
    if name == 'btnVerifier':
        c.polyline([(cx - 14 * s, cy + 1 * s), (cx - 4 * s, cy + 11 * s), (cx + 15 * s, cy - 12 * s)], 7 * s, white)
    elif name == 'btnSuivant':
        c.polyline([(cx - 14 * s, cy), (cx + 10 * s, cy)], 7 * s, white)
        c.polygon([(cx + 16 * s, cy), (cx + 2 * s, cy - 13 * s), (cx + 2 * s, cy + 13 * s)], white)
    elif name == 'btnRefaire':
        c.polyline([(cx - 13 * s, cy - 13 * s), (cx - 13 * s, cy + 13 * s)], 6 * s, white)
        c.polygon([(cx - 8 * s, cy), (cx + 4 * s, cy - 12 * s), (cx + 4 * s, cy + 12 * s)], white)
        c.polygon([(cx + 3 * s, cy), (cx + 15 * s, cy - 12 * s), (cx + 15 * s, cy + 12 * s)], white)
    elif name == 'btnAide':
        c.circle(cx, cy - 13 * s, 4.5 * s, white)
        c.polyline([(cx, cy - 3 * s), (cx, cy + 15 * s)], 8 * s, white)
    elif name == 'btnCorriger':
        c.polygon(star(cx, cy, 17 * s, 7 * s), white)
    elif name == 'btnQuitter':
        c.polyline([(cx - 11 * s, cy - 11 * s), (cx + 11 * s, cy + 11 * s)], 7 * s, white)
        c.polyline([(cx + 11 * s, cy - 11 * s), (cx - 11 * s, cy + 11 * s)], 7 * s, white)


BUTTONS = {  # name: (height, colour)
    'btnVerifier': (129, (58, 156, 74, 255)),
    'btnSuivant': (118, (47, 110, 196, 255)),
    'btnRefaire': (149, (231, 140, 35, 255)),
    'btnAide': (138, (142, 82, 176, 255)),
    'btnCorriger': (124, (222, 178, 30, 255)),
    'btnQuitter': (116, (206, 60, 52, 255)),
}


def lighter(rgba, k=0.35):
    return tuple(int(v + (255 - v) * k) for v in rgba[:3]) + (255,)


def face(size, state, current):
    c = Canvas(size, size)
    frame = (250, 206, 70, 255) if current else (120, 150, 200, 255)
    back = (255, 249, 225, 255) if current else (255, 255, 255, 255)
    c.rounded_rect(2, 2, size - 2, size - 2, 18, frame)
    c.rounded_rect(7, 7, size - 7, size - 7, 14, back)
    skin = (200, 200, 200, 255) if state == 'attente' else (255, 214, 170, 255)
    ink = (110, 110, 110, 255) if state == 'attente' else (70, 45, 30, 255)
    hair = (150, 150, 150, 255) if state == 'attente' else (120, 72, 40, 255)
    cx, cy, r = size / 2, size / 2 + 4, size * 0.33
    c.circle(cx, cy - r * 0.35, r * 0.92, hair)
    c.circle(cx, cy, r, skin)
    ex, ey = r * 0.38, cy - r * 0.18
    if state == 'rien':
        c.polyline([(cx - ex - 6, ey), (cx - ex + 6, ey)], 3, ink)
        c.polyline([(cx + ex - 6, ey), (cx + ex + 6, ey)], 3, ink)
    else:
        c.circle(cx - ex, ey, 4.2, ink)
        c.circle(cx + ex, ey, 4.2, ink)
    my, mw = cy + r * 0.42, r * 0.5
    bend = {'tresbien': 12, 'bien': 6, 'moyen': 0, 'mal': -8, 'attente': 0, 'rien': 0}[state]
    if state == 'rien':
        c.ring(cx, my, 4.5, 3, ink)
    else:
        pts = [(cx - mw + 2 * mw * i / 12, my + bend * (1 - ((i - 6) / 6.0) ** 2) - bend / 2) for i in range(13)]
        c.polyline(pts, 3.5, ink)
    if state == 'tresbien':
        c.polygon(star(size - 22, 22, 11, 4.5), (250, 190, 30, 255))
    return c


def main():
    out = lambda *p: os.path.join(ROOT, *p)
    panel(498, 1100, 40, 6).save(out('fonds', 'telecommande'))
    panel(1550, 1100, 48, 8).save(out('fonds', 'airedetravail'))
    panel(869, 530, 44, 6, fill=(248, 252, 244, 255)).save(out('fonds', 'fondmessagegrand'))
    panel(868, 327, 40, 6, fill=(248, 252, 244, 255)).save(out('fonds', 'fondmessagepetit'))

    Canvas(498, 60).save(out('boutons', 'top'))
    sep = Canvas(20, 9)
    sep.circle(10, 4.5, 3, BLUE)
    sep.save(out('fonds', 'lblCustom'))
    for k in (1, 2):
        line = Canvas(498, 8)
        line.rounded_rect(30, 2, 468, 6, 2, BLUE)
        line.save(out('fonds', 'imageLblCustom%d' % k))

    # The level picture is scaled to the column's width but placed at the column's unscaled
    # left gap (35): its drawing keeps to the left 86 % so that it stays inside the column
    # down to a display ratio of 0.5.
    for level in range(1, 6):
        c = Canvas(440, 172)
        c.rounded_rect(4, 22, 376, 150, 60, (255, 244, 214, 255))
        for i in range(5):
            colour = (244, 170, 20, 255) if i < level else (214, 214, 214, 255)
            c.polygon(star(50 + i * 70, 88, 30, 12), colour)
        c.save(out('niveaux', str(level)))

    for name, (h, colour) in BUTTONS.items():
        for suffix, col in (('', colour), ('Over', lighter(colour)), ('Disabled', (185, 185, 185, 255))):
            c = Canvas(498, h)
            button_icon(c, name, h, col)
            c.save(out('boutons', name + suffix))

    for state in ('tresbien', 'bien', 'moyen', 'mal', 'attente', 'rien'):
        face(115, state, False).save(out('evaluation', state))
        face(115, state, True).save(out('current', state))


if __name__ == '__main__':
    main()
