#!/usr/bin/env python3
"""Poses a cut-out rig at one moment of one animation and renders it to a PNG, so the rig's
layout and motion can be checked without the game.

    tools/art/rig_preview.py assets/rigs/logo.xml OUT.png [--anim into --time 0.7] [--under FILE.svg]

Sprites are rasterised with rsvg-convert and placed with the rig's own rules: design units, y up,
rotation counter-clockwise, bones relative to their parent, pivots from the lower-left corner.
Tracks are sampled with the same eases the engine offers. --under draws a full-screen scene layer
(1920 x 1080, centred) behind the rig."""
import argparse
import base64
import math
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

FRAME_W, FRAME_H = 1280, 720


def ease(name, t):
    c1 = 1.70158
    if name == "inSine":
        return 1 - math.cos(t * math.pi / 2)
    if name == "outSine":
        return math.sin(t * math.pi / 2)
    if name == "inOutSine":
        return -(math.cos(math.pi * t) - 1) / 2
    if name == "inQuad":
        return t * t
    if name == "outQuad":
        return 1 - (1 - t) * (1 - t)
    if name == "inOutQuad":
        return 2 * t * t if t < 0.5 else 1 - (-2 * t + 2) ** 2 / 2
    if name == "outBack":
        return 1 + (c1 + 1) * (t - 1) ** 3 + c1 * (t - 1) ** 2
    if name == "outBounce":
        n, d = 7.5625, 2.75
        if t < 1 / d:
            return n * t * t
        if t < 2 / d:
            t -= 1.5 / d
            return n * t * t + 0.75
        if t < 2.5 / d:
            t -= 2.25 / d
            return n * t * t + 0.9375
        t -= 2.625 / d
        return n * t * t + 0.984375
    return t


def sample(keys, ease_name, time):
    pairs = [tuple(float(v) for v in k.split(":")) for k in keys.split()]
    if time <= pairs[0][0]:
        return pairs[0][1]
    for (t0, v0), (t1, v1) in zip(pairs, pairs[1:]):
        if time <= t1:
            u = 0 if t1 == t0 else (time - t0) / (t1 - t0)
            return v0 + (v1 - v0) * ease(ease_name, u)
    return pairs[-1][1]


def rasterise(svg, w, h, scale):
    png = subprocess.run(["rsvg-convert", "--width", str(round(w * scale)), "--height", str(round(h * scale)), str(svg)],
                         check=True, capture_output=True).stdout
    return base64.b64encode(png).decode()


def image(data, x, y, w, h, extra=""):
    return (f'<image x="{x:.2f}" y="{y:.2f}" width="{w}" height="{h}" {extra}'
            f'xlink:href="data:image/png;base64,{data}"/>')


def rig_parts(rig, anim_name=None, time=0.0, root_x=0.0, root_y=0.0):
    """SVG elements (y down, origin at the screen centre) for the rig posed at `time`."""
    rig_path = pathlib.Path(rig)
    assets = rig_path.resolve().parent.parent
    root = ET.parse(rig_path).getroot()
    bones = {b.get("name"): b for b in root.findall("bone")}
    pose = {name: {"x": float(b.get("x", 0)), "y": float(b.get("y", 0)), "rotation": 0.0, "scale": 1.0,
                   "scaleX": 1.0, "scaleY": 1.0, "alpha": 1.0} for name, b in bones.items()}
    if anim_name:
        anim = next((a for a in root.findall("anim") if a.get("name") == anim_name), None)
        if anim is None:
            sys.exit(f"no anim {anim_name}")
        for tr in anim.findall("track"):
            pose[tr.get("bone")][tr.get("prop")] = sample(tr.get("keys"), tr.get("ease", "linear"), time)

    def transform(name):
        p, b = pose[name], bones[name]
        own = (f"translate({p['x']:.2f} {-p['y']:.2f}) rotate({-p['rotation']:.2f}) "
               f"scale({p['scale'] * p['scaleX']:.4f} {p['scale'] * p['scaleY']:.4f})")
        parent = b.get("parent")
        return (transform(parent) + " " if parent else "") + own

    def alpha(name):
        parent = bones[name].get("parent")
        return pose[name]["alpha"] * (alpha(parent) if parent else 1.0)

    parts = []
    drawn = sorted((b for b in bones.values() if b.get("sprite")), key=lambda b: float(b.get("z", 0)))
    for b in drawn:
        name, w, h = b.get("name"), float(b.get("width")), float(b.get("height"))
        px, py = float(b.get("pivotX", 0.5)), float(b.get("pivotY", 0.5))
        data = rasterise(assets / b.get("sprite"), w, h, 1.5)
        parts.append(f'<g transform="translate({root_x} {-root_y}) {transform(name)}" opacity="{alpha(name):.3f}">'
                     + image(data, -px * w, -(1 - py) * h, w, h) + '</g>')
    return parts


def render(parts, out, width=FRAME_W, height=FRAME_H):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{width}" height="{height}" viewBox="{-width / 2} {-height / 2} {width} {height}">'
           f'<rect x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" fill="#9fd8ef"/>'
           + "".join(parts) + "</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", f.name, "-o", out], check=True)
    pathlib.Path(f.name).unlink()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("rig")
    ap.add_argument("out")
    ap.add_argument("--anim")
    ap.add_argument("--time", type=float, default=0.0)
    ap.add_argument("--under", help="a full-screen SVG drawn behind the rig")
    ap.add_argument("--root-y", type=float, default=0.0, help="where the rig's root sits, design units above centre")
    args = ap.parse_args()
    parts = []
    if args.under:
        parts.append(image(rasterise(args.under, 1920, 1080, 1), -960, -540, 1920, 1080))
    render(parts + rig_parts(args.rig, args.anim, args.time, 0.0, args.root_y), args.out)


if __name__ == "__main__":
    main()
