#!/usr/bin/env python3
"""Draws the maps' pictures: the three level-map pages with their winding path, the level nodes, chests,
avatar frames and the map buttons' icons. Run it from anywhere; it rewrites the SVG files beside it and
prints the level buttons' places for templates/ViewMap.xml.

The path is one periodic curve over the three pages of a cycle (6144 units), so page 2's top meets page 0's
bottom and the pages can be recycled in any cycle."""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE_W, PAGE_H, CYCLE = 1600, 2048, 6144
AMP, PERIOD = 330.0, 1536.0
FERN, MOSS, SKY, CREAM, WOOD, HONEY, BERRY, INK = ("#3f8f4a", "#23512f", "#9fd8ef", "#fff4d9", "#9a6234",
                                                    "#ffc23d", "#d9434e", "#3b2a1c")


def path_x(h):
    return AMP * math.sin(2 * math.pi * h / PERIOD)


def button_heights():
    hs = [70 + i * PAGE_H / 18 for i in range(18)]
    hs += [PAGE_H + 70 + i * PAGE_H / 18 for i in range(18)]
    hs += [2 * PAGE_H + 70 + i * 128 for i in range(16)]
    return hs


def write(name, body, w, h, comment):
    with open(os.path.join(HERE, name), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(f"  <!-- {comment} -->\n")
        f.write(body)
        f.write("</svg>\n")


SOFT = ('    <filter id="soft" x="-30%" y="-30%" width="160%" height="160%">'
        '<feGaussianBlur stdDeviation="{s}"/></filter>\n')


def radial(id_, stops, cx=0.42, cy=0.32, r=0.75):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'    <radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>\n'


def linear(id_, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'    <linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>\n'


# ---------------------------------------------------------------- pages

def tree(x, y, r, rnd, kind):
    hue = rnd.choice([("#6fbf5e", FERN, MOSS), ("#8fcf63", "#4f9a3f", "#2f6a2f"), ("#5fae6a", "#347a44", MOSS)])
    out = f'  <ellipse cx="{x + r * 0.15:.0f}" cy="{y + r * 0.95:.0f}" rx="{r * 0.95:.0f}" ry="{r * 0.32:.0f}" fill="{INK}" opacity="0.28" filter="url(#soft)"/>\n'
    out += f'  <rect x="{x - r * 0.13:.0f}" y="{y + r * 0.3:.0f}" width="{r * 0.26:.0f}" height="{r * 0.65:.0f}" rx="{r * 0.08:.0f}" fill="{WOOD}" stroke="#6b4020" stroke-width="3"/>\n'
    if kind == "pine":
        for i, s in enumerate((1.0, 0.78, 0.55)):
            top = y - r * (0.9 + i * 0.38)
            base = y + r * (0.45 - i * 0.4)
            out += (f'  <path d="M{x:.0f} {top:.0f} L{x + r * s:.0f} {base:.0f} Q{x:.0f} {base + r * 0.18:.0f} {x - r * s:.0f} {base:.0f} Z" '
                    f'fill="url(#pine)" stroke="{hue[2]}" stroke-width="4" stroke-linejoin="round"/>\n')
        return out
    blobs = [(0, 0, 1.0), (-0.45, 0.15, 0.62), (0.48, 0.12, 0.6), (0.05, -0.42, 0.64)]
    for dx, dy, s in blobs:
        out += f'  <circle cx="{x + dx * r:.0f}" cy="{y + dy * r:.0f}" r="{r * s * 0.72:.0f}" fill="url(#leafy)" stroke="{hue[2]}" stroke-width="4"/>\n'
    out += f'  <ellipse cx="{x - r * 0.22:.0f}" cy="{y - r * 0.42:.0f}" rx="{r * 0.3:.0f}" ry="{r * 0.16:.0f}" fill="#ffffff" opacity="0.28"/>\n'
    if rnd.random() < 0.35:
        for _ in range(3):
            ax, ay = x + rnd.uniform(-0.5, 0.5) * r, y + rnd.uniform(-0.4, 0.3) * r
            out += f'  <circle cx="{ax:.0f}" cy="{ay:.0f}" r="{r * 0.08:.0f}" fill="{BERRY}" stroke="#9c2a33" stroke-width="2"/>\n'
    return out


def fern(x, y, s, rnd):
    out = f'  <ellipse cx="{x:.0f}" cy="{y + 8 * s:.0f}" rx="{34 * s:.0f}" ry="{9 * s:.0f}" fill="{INK}" opacity="0.2" filter="url(#soft)"/>\n'
    for a in (-60, -32, -8, 16, 40, 64):
        a += rnd.uniform(-6, 6)
        rad = math.radians(a - 90)
        ex, ey = x + math.cos(rad) * 48 * s, y + math.sin(rad) * 48 * s
        cx, cy = x + math.cos(rad + 0.5) * 30 * s, y + math.sin(rad + 0.5) * 30 * s
        out += (f'  <path d="M{x:.0f} {y:.0f} Q{cx:.0f} {cy:.0f} {ex:.0f} {ey:.0f}" fill="none" stroke="{MOSS}" stroke-width="{11 * s:.1f}" stroke-linecap="round"/>\n'
                f'  <path d="M{x:.0f} {y:.0f} Q{cx:.0f} {cy:.0f} {ex:.0f} {ey:.0f}" fill="none" stroke="#5aa852" stroke-width="{7 * s:.1f}" stroke-linecap="round" stroke-dasharray="{5 * s:.1f} {2 * s:.1f}"/>\n')
    return out


def flowers(x, y, rnd):
    out = ""
    col = rnd.choice([("#ffffff", HONEY), (BERRY, "#fff4d9"), ("#f7a8c4", HONEY), (HONEY, "#e8941a"), ("#b9a7ff", "#fff4d9")])
    for _ in range(rnd.randint(3, 6)):
        fx, fy, r = x + rnd.uniform(-30, 30), y + rnd.uniform(-18, 18), rnd.uniform(6, 9)
        for k in range(5):
            a = k * 2 * math.pi / 5
            out += f'  <circle cx="{fx + math.cos(a) * r:.1f}" cy="{fy + math.sin(a) * r:.1f}" r="{r * 0.62:.1f}" fill="{col[0]}"/>\n'
        out += f'  <circle cx="{fx:.1f}" cy="{fy:.1f}" r="{r * 0.5:.1f}" fill="{col[1]}"/>\n'
    return out


def rock(x, y, s):
    return (f'  <ellipse cx="{x + 4:.0f}" cy="{y + 14 * s:.0f}" rx="{30 * s:.0f}" ry="{8 * s:.0f}" fill="{INK}" opacity="0.25" filter="url(#soft)"/>\n'
            f'  <path d="M{x - 28 * s:.0f} {y + 10 * s:.0f} Q{x - 24 * s:.0f} {y - 18 * s:.0f} {x:.0f} {y - 20 * s:.0f} Q{x + 28 * s:.0f} {y - 16 * s:.0f} {x + 28 * s:.0f} {y + 10 * s:.0f} Z" fill="url(#stone)" stroke="#6e6a5e" stroke-width="3"/>\n'
            f'  <path d="M{x - 14 * s:.0f} {y - 10 * s:.0f} Q{x:.0f} {y - 17 * s:.0f} {x + 12 * s:.0f} {y - 12 * s:.0f}" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.5" stroke-linecap="round"/>\n')


def mushroom(x, y):
    return (f'  <rect x="{x - 5}" y="{y - 4}" width="10" height="16" rx="4" fill="{CREAM}" stroke="#c9b48c" stroke-width="2"/>\n'
            f'  <path d="M{x - 16} {y - 2} Q{x} {y - 26} {x + 16} {y - 2} Z" fill="{BERRY}" stroke="#9c2a33" stroke-width="2.5"/>\n'
            f'  <circle cx="{x - 5}" cy="{y - 10}" r="3" fill="#ffffff"/><circle cx="{x + 6}" cy="{y - 8}" r="2.4" fill="#ffffff"/>\n')


def page(k):
    rnd = random.Random(1000 + k)
    base = k * PAGE_H
    defs = "  <defs>\n" + SOFT.format(s=6)
    defs += linear("ground", [(0, ["#86c86b", "#7cc06a", "#8acb70"][k]), (0.5, "#75bb64"), (1, ["#7cc06a", "#8acb70", "#86c86b"][k])])
    defs += radial("leafy", [(0, "#a8dc7a"), (0.6, "#5fae58"), (1, "#3f8f4a")])
    defs += linear("pine", [(0, "#4f9f52"), (1, "#2f6a38")])
    defs += radial("stone", [(0, "#f1ede0"), (0.7, "#c9c3b0"), (1, "#a39c86")])
    defs += linear("water", [(0, "#8fd3ee"), (0.5, "#6cc1e4"), (1, "#8fd3ee")])
    defs += "  </defs>\n"
    out = defs + f'  <rect width="{PAGE_W}" height="{PAGE_H}" fill="url(#ground)"/>\n'
    # Soft patches of lighter and darker grass.
    for _ in range(34):
        x, y = rnd.uniform(0, PAGE_W), rnd.uniform(80, PAGE_H - 80)
        col = rnd.choice(["#9ad57c", "#6aae5a", "#a3db84"])
        out += f'  <ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(90, 200):.0f}" ry="{rnd.uniform(40, 80):.0f}" fill="{col}" opacity="0.35"/>\n'

    def sy(h):  # page height to SVG y
        return PAGE_H - (h - base)

    def free(x, h, margin=170):
        return abs(x - path_x(h)) > margin

    # Page features under the path.
    if k == 0:  # fields of the farm
        for side in (-1, 1):
            cx = side * 560
            for row in range(3):
                y0 = 360 + row * 520
                out += f'  <rect x="{cx + 800 - 150:.0f}" y="{y0}" width="300" height="360" rx="26" fill="#b98a52" stroke="#8a5a2c" stroke-width="5"/>\n'
                for r_ in range(6):
                    yy = y0 + 34 + r_ * 58
                    out += f'  <path d="M{cx + 800 - 124:.0f} {yy} H{cx + 800 + 124:.0f}" stroke="#9a6a3a" stroke-width="14" stroke-linecap="round"/>\n'
                    for j in range(6):
                        xx = cx + 800 - 110 + j * 44
                        col = [HONEY, "#6fbf5e", "#f08a3e"][row]
                        out += f'  <circle cx="{xx:.0f}" cy="{yy - 8}" r="11" fill="{col}" stroke="{MOSS}" stroke-width="2.5"/>\n'
    if k == 2:  # a river across the middle of the page
        rh = base + 1030
        pts = " ".join(f"{x:.0f},{sy(rh) + 40 * math.sin(x / 170):.0f}" for x in range(-40, PAGE_W + 80, 80))
        out += f'  <polyline points="{pts}" fill="none" stroke="#4f9fc4" stroke-width="190" stroke-linejoin="round" stroke-linecap="round"/>\n'
        out += f'  <polyline points="{pts}" fill="none" stroke="url(#water)" stroke-width="160" stroke-linejoin="round" stroke-linecap="round"/>\n'
        for j in range(14):
            x = rnd.uniform(0, PAGE_W)
            y = sy(rh) + 40 * math.sin(x / 170) + rnd.uniform(-45, 45)
            out += f'  <path d="M{x - 26:.0f} {y:.0f} Q{x:.0f} {y - 8:.0f} {x + 26:.0f} {y:.0f}" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.6" stroke-linecap="round"/>\n'
        for j in range(8):
            x = rnd.uniform(60, PAGE_W - 60)
            if not free(x - 800, rh, 200):
                continue
            y = sy(rh) + 40 * math.sin(x / 170) + rnd.uniform(-40, 40)
            out += f'  <ellipse cx="{x:.0f}" cy="{y:.0f}" rx="22" ry="14" fill="#5fae58" stroke="{MOSS}" stroke-width="3"/><circle cx="{x + 6:.0f}" cy="{y - 4:.0f}" r="6" fill="#f7a8c4"/>\n'
    # The path: a sandy track with a darker edge and stepping stones.
    hs = list(range(int(base) - 80, int(base) + PAGE_H + 81, 16))
    pts = " ".join(f"{path_x(h) + 800:.1f},{sy(h):.1f}" for h in hs)
    out += f'  <polyline points="{pts}" fill="none" stroke="#3b2a1c" stroke-opacity="0.18" stroke-width="96" stroke-linejoin="round" transform="translate(6 8)"/>\n'
    out += f'  <polyline points="{pts}" fill="none" stroke="#b98a52" stroke-width="92" stroke-linejoin="round"/>\n'
    out += f'  <polyline points="{pts}" fill="none" stroke="#e8c98f" stroke-width="74" stroke-linejoin="round"/>\n'
    out += f'  <polyline points="{pts}" fill="none" stroke="#f4dcaa" stroke-width="30" stroke-linejoin="round" opacity="0.7"/>\n'
    if k == 2:  # the bridge where the path crosses the river
        rh = base + 1030
        bx, by = path_x(rh) + 800, sy(rh)
        ang = math.degrees(math.atan2(path_x(rh + 1) - path_x(rh), 1))
        out += f'  <g transform="translate({bx:.0f} {by:.0f}) rotate({ang:.1f})">\n'
        out += f'    <rect x="-70" y="-130" width="140" height="260" rx="10" fill="#b47a45" stroke="#6b4020" stroke-width="6"/>\n'
        for j in range(9):
            out += f'    <path d="M-64 {-118 + j * 29} H64" stroke="#8a5427" stroke-width="4"/>\n'
        out += '    <rect x="-84" y="-140" width="16" height="280" rx="8" fill="#9a6234" stroke="#6b4020" stroke-width="4"/>\n'
        out += '    <rect x="68" y="-140" width="16" height="280" rx="8" fill="#9a6234" stroke="#6b4020" stroke-width="4"/>\n'
        out += "  </g>\n"
    stones = ""
    for h in range(int(base) - 40, int(base) + PAGE_H + 40, 38):
        x = path_x(h) + 800 + rnd.uniform(-18, 18)
        stones += f'  <ellipse cx="{x:.0f}" cy="{sy(h):.0f}" rx="{rnd.uniform(9, 14):.0f}" ry="{rnd.uniform(6, 9):.0f}" fill="#d9b97e" stroke="#b38a55" stroke-width="2"/>\n'
    out += stones
    # Scenery, away from the path and the page's top and bottom edges, drawn far to near.
    items = []
    want = {0: (10, 40, 16), 1: (34, 70, 10), 2: (16, 40, 14)}[k]
    for kind, n in (("tree", want[0]), ("fern", want[1]), ("flowers", want[2]), ("rock", 10), ("mush", 8)):
        tries = 0
        while n > 0 and tries < 500:
            tries += 1
            x, h = rnd.uniform(-780, 780), base + rnd.uniform(120, PAGE_H - 120)
            if not free(x, h, 200 if kind == "tree" else 150):
                continue
            if k == 2 and abs(h - (base + 1030)) < 150:
                continue
            if k == 0 and any(abs(x - s * 560) < 190 and 330 < (PAGE_H - (h - base)) < 1900 for s in (-1, 1)):
                continue
            if kind == "tree" and abs(x) < 120:
                continue
            items.append((sy(h), kind, x + 800))
            n -= 1
    for y, kind, x in sorted(items):
        if kind == "tree":
            out += tree(x, y, rnd.uniform(58, 88), rnd, "pine" if (k == 1 and rnd.random() < 0.5) else "round")
        elif kind == "fern":
            out += fern(x, y, rnd.uniform(0.8, 1.2), rnd)
        elif kind == "flowers":
            out += flowers(x, y, rnd)
        elif kind == "rock":
            out += rock(x, y, rnd.uniform(0.7, 1.2))
        else:
            out += mushroom(x, y)
    names = ["the farm's fields", "the fern wood", "the river and its bridge"]
    write(f"map_page_{k}.svg", out, PAGE_W, PAGE_H,
          f"Level map page {k} of each cycle: {names[k]}, the winding sandy path through it.")


# ---------------------------------------------------------------- nodes, chests, badges

def node(name, face, edge, rim, comment, locked=False):
    d = "  <defs>\n" + SOFT.format(s=4) + radial("face", face) + "  </defs>\n"
    b = d + f'  <ellipse cx="64" cy="116" rx="44" ry="9" fill="{INK}" opacity="0.35" filter="url(#soft)"/>\n'
    b += f'  <circle cx="64" cy="70" r="52" fill="{rim}"/>\n'
    b += f'  <circle cx="64" cy="62" r="52" fill="url(#face)" stroke="{edge}" stroke-width="6"/>\n'
    b += f'  <circle cx="64" cy="62" r="40" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>\n'
    b += '  <path d="M30 46 A38 30 0 0 1 98 46 A44 24 0 0 0 30 46 Z" fill="#ffffff" opacity="0.5"/>\n'
    if locked:
        b += (f'  <path d="M50 58 V48 A14 14 0 0 1 78 48 V58" fill="none" stroke="#6e6a5e" stroke-width="8" stroke-linecap="round"/>\n'
              f'  <rect x="42" y="56" width="44" height="34" rx="8" fill="#d8d2c0" stroke="#6e6a5e" stroke-width="5"/>\n'
              f'  <circle cx="64" cy="70" r="5" fill="#6e6a5e"/><rect x="61.5" y="70" width="5" height="10" rx="2" fill="#6e6a5e"/>\n')
    write(name, b, 128, 128, comment)


def chest(name, lid_open, star, comment):
    wood = ("#c98a4b", WOOD, "#6b4020")
    d = "  <defs>\n" + SOFT.format(s=5) + linear("wood", [(0, "#d9a064"), (1, "#9a6234")]) + radial("glow", [(0, "#fff7c0"), (0.6, "#ffc23d"), (1, "#ffc23d00")], 0.5, 0.5, 0.5) + "  </defs>\n"
    b = d + f'  <ellipse cx="80" cy="146" rx="62" ry="10" fill="{INK}" opacity="0.35" filter="url(#soft)"/>\n'
    if lid_open:
        b += '  <ellipse cx="80" cy="78" rx="58" ry="40" fill="url(#glow)"/>\n'
    b += f'  <rect x="22" y="74" width="116" height="68" rx="12" fill="url(#wood)" stroke="{wood[2]}" stroke-width="6"/>\n'
    b += f'  <rect x="22" y="96" width="116" height="12" fill="{HONEY}" stroke="#b8730f" stroke-width="3"/>\n'
    for x in (34, 120):
        b += f'  <rect x="{x}" y="74" width="8" height="68" fill="{HONEY}" stroke="#b8730f" stroke-width="2"/>\n'
    if lid_open:
        b += f'  <path d="M24 74 L34 26 Q80 8 126 26 L136 74 Q80 56 24 74 Z" fill="url(#wood)" stroke="{wood[2]}" stroke-width="6" stroke-linejoin="round"/>\n'
        for i, (x, y) in enumerate(((60, 70), (80, 62), (100, 70))):
            b += f'  <circle cx="{x}" cy="{y}" r="10" fill="{HONEY}" stroke="#b8730f" stroke-width="3"/>\n'
    else:
        b += f'  <path d="M22 80 V58 Q80 22 138 58 V80 Z" fill="url(#wood)" stroke="{wood[2]}" stroke-width="6" stroke-linejoin="round"/>\n'
        b += f'  <path d="M22 74 H138" stroke="{wood[2]}" stroke-width="5"/>\n'
        b += f'  <rect x="68" y="66" width="24" height="28" rx="6" fill="{HONEY}" stroke="#b8730f" stroke-width="4"/>\n'
        b += '  <path d="M34 50 Q80 26 126 50" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.45" stroke-linecap="round"/>\n'
    if star:
        b += ('  <path d="M80 100 L86 112 L99 114 L90 123 L92 136 L80 130 L68 136 L70 123 L61 114 L74 112 Z" '
              'fill="#ffe58a" stroke="#b8730f" stroke-width="3" stroke-linejoin="round"/>\n')
    write(name, b, 160, 160, comment)


def frames():
    palettes = [("#ffe28a", HONEY, "#b8730f"), ("#a8dc7a", FERN, MOSS), ("#c9ecfa", "#62b6dc", "#2f6f94"),
                ("#ffb3b8", BERRY, "#8c2730"), ("#e0c7ff", "#9b7ad8", "#5b3f96")]
    shapes = ["ring", "studs", "leaves", "scallop", "stars", "crown"]
    for i in range(30):
        shape, (hi, mid, dark) = shapes[i // 5], palettes[i % 5]
        d = "  <defs>\n" + SOFT.format(s=3) + radial("rim", [(0, hi), (0.7, mid), (1, dark)], 0.4, 0.3, 0.8) + "  </defs>\n"
        b = d + f'  <circle cx="64" cy="68" r="58" fill="{INK}" opacity="0.3" filter="url(#soft)"/>\n'
        b += f'  <circle cx="64" cy="64" r="53" fill="none" stroke="{dark}" stroke-width="16"/>\n'
        b += f'  <circle cx="64" cy="64" r="53" fill="none" stroke="url(#rim)" stroke-width="11"/>\n'
        b += f'  <path d="M24 40 A46 46 0 0 1 104 40" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.55" stroke-linecap="round"/>\n'
        if shape == "studs":
            for k in range(8):
                a = k * math.pi / 4
                b += f'  <circle cx="{64 + 53 * math.cos(a):.1f}" cy="{64 + 53 * math.sin(a):.1f}" r="6" fill="{hi}" stroke="{dark}" stroke-width="2.5"/>\n'
        elif shape == "leaves":
            for k in range(6):
                a = math.radians(200 + k * 28)
                x, y = 64 + 56 * math.cos(a), 64 - 56 * math.sin(a) * -1
                b += f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="11" ry="6" transform="rotate({math.degrees(a) + 90:.0f} {x:.1f} {y:.1f})" fill="#6fbf5e" stroke="{MOSS}" stroke-width="2.5"/>\n'
        elif shape == "scallop":
            for k in range(16):
                a = k * math.pi / 8
                b += f'  <circle cx="{64 + 58 * math.cos(a):.1f}" cy="{64 + 58 * math.sin(a):.1f}" r="6.5" fill="{mid}" stroke="{dark}" stroke-width="2.5"/>\n'
        elif shape == "stars":
            for k in range(5):
                a = -math.pi / 2 + k * 2 * math.pi / 5
                cx, cy = 64 + 53 * math.cos(a), 64 + 53 * math.sin(a)
                pts = " ".join(f"{cx + (9 if j % 2 == 0 else 4) * math.cos(-math.pi / 2 + j * math.pi / 5):.1f},{cy + (9 if j % 2 == 0 else 4) * math.sin(-math.pi / 2 + j * math.pi / 5):.1f}" for j in range(10))
                b += f'  <polygon points="{pts}" fill="#ffe58a" stroke="#b8730f" stroke-width="2" stroke-linejoin="round"/>\n'
        elif shape == "crown":
            b += (f'  <path d="M38 20 L46 4 L56 16 L64 0 L72 16 L82 4 L90 20 Z" fill="{HONEY}" stroke="#b8730f" stroke-width="3" stroke-linejoin="round"/>\n'
                  f'  <circle cx="64" cy="14" r="4" fill="{BERRY}"/>\n')
        write(f"frame_{i:02d}.svg", b, 128, 128, f"Avatar frame {i}: {shape} in one of five colours; the avatar shows through the middle.")


def icons():
    d = "  <defs>\n" + SOFT.format(s=2) + "  </defs>\n"
    gear = d + f'  <g transform="translate(48 48)">\n'
    teeth = " ".join(f'<rect x="-7" y="-40" width="14" height="16" rx="3" transform="rotate({a})"/>' for a in range(0, 360, 45))
    gear += f'    <g fill="#fff4d9" stroke="{INK}" stroke-width="4">{teeth}</g>\n'
    gear += f'    <circle r="28" fill="#fff4d9" stroke="{INK}" stroke-width="5"/><circle r="11" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>\n  </g>\n'
    write("icon_settings.svg", gear, 96, 96, "Settings: a cream cog.")
    mp = d + (f'  <path d="M12 22 L34 14 L62 24 L84 16 V74 L62 82 L34 72 L12 80 Z" fill="#fff4d9" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
              f'  <path d="M34 14 V72 M62 24 V82" stroke="{INK}" stroke-width="4"/>\n'
              f'  <path d="M20 64 Q34 46 48 58 T76 34" fill="none" stroke="{BERRY}" stroke-width="5" stroke-dasharray="7 5" stroke-linecap="round"/>\n'
              f'  <path d="M70 28 l10 10 m0 -10 l-10 10" stroke="{BERRY}" stroke-width="5" stroke-linecap="round"/>\n')
    write("icon_map.svg", mp, 96, 96, "The level map: a folded map with a dotted trail to a cross.")
    farm = d + (f'  <path d="M14 44 L48 16 L82 44 V82 H14 Z" fill="{BERRY}" stroke="#8c2730" stroke-width="5" stroke-linejoin="round"/>\n'
                f'  <path d="M8 46 L48 12 L88 46" fill="none" stroke="#fff4d9" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n'
                f'  <rect x="34" y="52" width="28" height="30" fill="#fff4d9" stroke="#8c2730" stroke-width="4"/>\n'
                f'  <path d="M34 52 L62 82 M62 52 L34 82" stroke="#8c2730" stroke-width="4"/>\n'
                f'  <circle cx="48" cy="34" r="6" fill="#fff4d9" stroke="#8c2730" stroke-width="3"/>\n')
    write("icon_farm.svg", farm, 96, 96, "The farm map: the red barn.")
    store = d + (f'  <path d="M22 34 H74 L80 84 H16 Z" fill="{FERN}" stroke="{MOSS}" stroke-width="5" stroke-linejoin="round"/>\n'
                 f'  <path d="M34 38 V28 A14 14 0 0 1 62 28 V38" fill="none" stroke="{MOSS}" stroke-width="6" stroke-linecap="round"/>\n'
                 f'  <path d="M48 48 L53 59 L65 60 L56 68 L59 80 L48 74 L37 80 L40 68 L31 60 L43 59 Z" fill="{HONEY}" stroke="#b8730f" stroke-width="3" stroke-linejoin="round"/>\n')
    write("icon_store.svg", store, 96, 96, "The booster store: a green shopping bag with a star.")
    rate = d + (f'  <path d="M48 10 L59 34 L85 37 L66 55 L71 81 L48 68 L25 81 L30 55 L11 37 L37 34 Z" fill="{HONEY}" stroke="#b8730f" stroke-width="5" stroke-linejoin="round"/>\n'
                f'  <path d="M48 62 C36 52 36 42 43 40 C46 39 48 42 48 44 C48 42 50 39 53 40 C60 42 60 52 48 62 Z" fill="{BERRY}" stroke="#8c2730" stroke-width="2.5"/>\n')
    write("icon_rate.svg", rate, 96, 96, "Rate us: a honey star holding a small heart.")


def misc():
    d = "  <defs>\n" + SOFT.format(s=4) + linear("wood", [(0, "#c98a4b"), (1, "#8a5427")]) + linear("cream", [(0, "#fffaf0"), (1, "#f3e2bb")]) + "  </defs>\n"
    plaque = d + (f'  <rect x="10" y="16" width="420" height="112" rx="40" fill="{INK}" opacity="0.3" filter="url(#soft)"/>\n'
                  f'  <rect x="8" y="8" width="424" height="112" rx="40" fill="url(#wood)" stroke="#6b4020" stroke-width="6"/>\n'
                  f'  <rect x="22" y="20" width="396" height="88" rx="30" fill="url(#cream)" stroke="#b98a52" stroke-width="3"/>\n'
                  f'  <path d="M44 30 H396" stroke="#ffffff" stroke-width="5" opacity="0.7" stroke-linecap="round"/>\n')
    write("badge_plaque.svg", plaque, 440, 136, "The rank badge's plaque: wood around a cream face.")
    row = d + (f'  <rect x="6" y="10" width="628" height="84" rx="24" fill="{INK}" opacity="0.2" filter="url(#soft)"/>\n'
               f'  <rect x="4" y="4" width="632" height="84" rx="24" fill="url(#cream)" stroke="#c9a46e" stroke-width="4"/>\n'
               f'  <path d="M30 14 H610" stroke="#ffffff" stroke-width="4" opacity="0.8" stroke-linecap="round"/>\n')
    write("rank_row.svg", row, 640, 96, "One row of the rank list: a cream plaque.")
    prow = row.replace("url(#cream)", "url(#hon)").replace("</defs>", linear("hon", [(0, "#ffe9a6"), (1, "#ffc23d")]) + "  </defs>").replace("#c9a46e", "#b8730f")
    write("rank_row_player.svg", prow, 640, 96, "The player's own row of the rank list, in honey.")
    d2 = "  <defs>\n" + SOFT.format(s=3) + radial("g", [(0, "#fff3b0"), (0.55, HONEY), (1, "#e8941a")]) + "  </defs>\n"
    badge = d2 + (f'  <path d="M48 6 L84 20 V50 Q84 78 48 92 Q12 78 12 50 V20 Z" fill="url(#g)" stroke="#b8730f" stroke-width="5" stroke-linejoin="round"/>\n'
                  f'  <path d="M24 26 L48 16 L72 26" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.7" stroke-linecap="round"/>\n')
    write("rank_badge.svg", badge, 96, 96, "The rank number's honey shield.")
    back = "  <defs>\n" + radial("b", [(0, "#ffffff"), (0.7, "#dff1fa"), (1, "#9fd8ef")]) + "  </defs>\n" + '  <circle cx="64" cy="64" r="60" fill="url(#b)"/>\n'
    write("avatar_back.svg", back, 128, 128, "Behind an avatar: a pale sky disc.")
    pin = d + (f'  <ellipse cx="64" cy="172" rx="22" ry="6" fill="{INK}" opacity="0.35" filter="url(#soft)"/>\n'
               f'  <path d="M64 170 L38 110 A52 52 0 1 1 90 110 Z" fill="{BERRY}" stroke="#8c2730" stroke-width="6" stroke-linejoin="round"/>\n'
               f'  <circle cx="64" cy="64" r="50" fill="#fff4d9" stroke="#8c2730" stroke-width="4"/>\n')
    write("avatar_pin.svg", pin, 128, 180, "The player's place on the level map: a berry pin holding the avatar.")
    ring = "  <defs>\n" + radial("r", [(0, "#ffc23d00"), (0.55, "#ffc23d00"), (0.72, "#ffe58acc"), (0.85, "#ffc23d88"), (1, "#ffc23d00")], 0.5, 0.5, 0.5) + "  </defs>\n" + '  <circle cx="96" cy="96" r="96" fill="url(#r)"/>\n'
    write("level_node_ring.svg", ring, 192, 192, "The glowing ring round the newest open level.")
    sign = d + (f'  <rect x="132" y="120" width="22" height="120" rx="6" fill="{WOOD}" stroke="#6b4020" stroke-width="5"/>\n'
                f'  <ellipse cx="143" cy="240" rx="50" ry="10" fill="{INK}" opacity="0.3" filter="url(#soft)"/>\n'
                f'  <path d="M16 24 H252 L276 72 L252 120 H16 Z" fill="url(#wood)" stroke="#6b4020" stroke-width="6" stroke-linejoin="round"/>\n'
                f'  <path d="M30 36 H244" stroke="#ffffff" stroke-width="4" opacity="0.4" stroke-linecap="round"/>\n')
    write("signpost.svg", sign, 290, 250, "The top of the ladder: a wooden signpost (the text goes on its board).")


if __name__ == "__main__":
    for k in range(3):
        page(k)
    node("level_node_open.svg", [(0, "#c9f0a8"), (0.6, "#6fbf5e"), (1, FERN)], MOSS, "#2f6a38", "An open level: a green disc.")
    node("level_node_first.svg", [(0, "#fff3b0"), (0.6, HONEY), (1, "#e8941a")], "#b8730f", "#9a5c10", "A level won at its first attempt: a honey disc.")
    node("level_node_locked.svg", [(0, "#f1ede0"), (0.7, "#c9c3b0"), (1, "#a39c86")], "#6e6a5e", "#5a564c", "A level not yet open: a grey stone with a padlock.", True)
    chest("chest_closed.svg", False, False, "A level chest, shut.")
    chest("chest_open.svg", True, False, "A level chest, open and glowing.")
    chest("chest_star.svg", False, True, "The star chest, shut.")
    chest("chest_star_open.svg", True, True, "The star chest, open and glowing.")
    frames()
    icons()
    misc()
    for i, h in enumerate(button_heights()):
        pg = 0 if i < 18 else 1 if i < 36 else 2
        print(f'{pg} B{i} {path_x(h):.0f} {h - pg * PAGE_H:.0f}')
