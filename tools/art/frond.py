#!/usr/bin/env python3
"""Prints the SVG of one fern frond, for pasting into a picture: a stem along a quadratic curve
and a pair of leaflets at each step, each a <use> of a leaflet drawn one unit long along +x
(the pictures define it as "#pinna" or a variant). Leaflets shrink towards the tip.

    tools/art/frond.py BASE_X BASE_Y CTRL_X CTRL_Y TIP_X TIP_Y [--pairs 16] [--length 60]
                       [--spread 55] [--leaf '#pinna'] [--stem '#23512f'] [--indent 4]"""
import argparse
import math


def point(p0, p1, p2, t):
    return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(p0, p1, p2))


def tangent(p0, p1, p2, t):
    return tuple(2 * (1 - t) * (b - a) + 2 * t * (c - b) for a, b, c in zip(p0, p1, p2))


def frond(base, ctrl, tip, pairs=16, length=60.0, spread=55.0, leaf="#pinna", stem="#23512f", indent="    "):
    width = max(2.5, length * 0.07)
    lines = [f'{indent}<path d="M{base[0]:.0f} {base[1]:.0f} Q{ctrl[0]:.0f} {ctrl[1]:.0f} {tip[0]:.0f} {tip[1]:.0f}" '
             f'fill="none" stroke="{stem}" stroke-width="{width:.1f}" stroke-linecap="round"/>']
    for i in range(pairs):
        t = 0.05 + 0.92 * i / (pairs - 1)
        x, y = point(base, ctrl, tip, t)
        dx, dy = tangent(base, ctrl, tip, t)
        heading = math.degrees(math.atan2(dy, dx))
        # longest a third of the way up, tapering to the tip
        size = length * ((1 - t) ** 0.6 * (0.65 + 0.35 * min(1.0, t * 3)) + 0.1)
        for side in (1, -1):
            lines.append(f'{indent}<use xlink:href="{leaf}" transform="translate({x:.1f} {y:.1f}) '
                         f'rotate({heading + side * spread:.1f}) scale({size:.1f} {side * size:.1f})"/>')
    dx, dy = tangent(base, ctrl, tip, 1.0)
    size = length * 0.16
    lines.append(f'{indent}<use xlink:href="{leaf}" transform="translate({tip[0]:.1f} {tip[1]:.1f}) '
                 f'rotate({math.degrees(math.atan2(dy, dx)):.1f}) scale({size:.1f} {size:.1f})"/>')
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser()
    for name in ("base_x", "base_y", "ctrl_x", "ctrl_y", "tip_x", "tip_y"):
        ap.add_argument(name, type=float)
    ap.add_argument("--pairs", type=int, default=16)
    ap.add_argument("--length", type=float, default=60.0)
    ap.add_argument("--spread", type=float, default=55.0)
    ap.add_argument("--leaf", default="#pinna")
    ap.add_argument("--stem", default="#23512f")
    ap.add_argument("--indent", type=int, default=4)
    a = ap.parse_args()
    print(frond((a.base_x, a.base_y), (a.ctrl_x, a.ctrl_y), (a.tip_x, a.tip_y), a.pairs, a.length, a.spread,
                a.leaf, a.stem, " " * a.indent))


if __name__ == "__main__":
    main()
