#!/usr/bin/env python3
"""Lays out the start scene as the game shows it (sky, clouds, hills, edge ferns, the logo rig and
the loading bar) in a window of the given size in design units, and renders it to a PNG.

    tools/art/start_preview.py OUT.png [--size 1280x720] [--anim standby --time 0] [--progress 0.6]

The positions follow the start scene's layout."""
import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from rig_preview import image, rasterise, rig_parts, render  # noqa: E402

ART = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--size", default="1280x720")
    ap.add_argument("--anim", default="standby")
    ap.add_argument("--time", type=float, default=0.0)
    ap.add_argument("--progress", type=float, default=0.6)
    args = ap.parse_args()
    w, h = (int(v) for v in args.size.split("x"))

    parts = []
    # scene layers cover the window, keeping their 16:9 proportions
    k = max(w / 1920, h / 1080)
    lw, lh = 1920 * k, 1080 * k

    def layer(name):
        return image(rasterise(ART / f"{name}.svg", lw, lh, 1), -lw / 2, -lh / 2, lw, lh)

    parts.append(layer("start_sky"))
    parts.append(layer("start_hills_far"))
    # clouds: (file, centre x, centre y in y-down screen units, scale)
    for name, cx, cy, s in (("cloud_large", -420, -250, 0.8), ("cloud_small", 380, -290, 0.8),
                            ("cloud_small", 40, -120, 0.5), ("cloud_large", 720, -140, 0.6)):
        cw, ch = (440, 200) if name == "cloud_large" else (280, 130)
        parts.append(image(rasterise(ART / f"{name}.svg", cw * s, ch * s, 1), cx - cw * s / 2, cy - ch * s / 2, cw * s, ch * s))
    parts.append(layer("start_hills_mid"))
    # edge ferns: 300 x 720 strips kept to the window's left and right edges
    fw, fh = 300, 720
    parts.append(image(rasterise(ART / "fern_edge_left.svg", fw, fh, 1), -w / 2, -fh / 2, fw, fh))
    parts.append(image(rasterise(ART / "fern_edge_right.svg", fw, fh, 1), w / 2 - fw, -fh / 2, fw, fh))
    parts += rig_parts(ART.parent / "rigs" / "logo.xml", args.anim, args.time, 0.0, 110.0)
    # loading bar: a 560 x 60 frame with a 536 x 40 fill, centred 190 below the middle
    bw, bh = 560, 60
    parts.append(image(rasterise(ART / "loading_bar_frame.svg", bw, bh, 1), -bw / 2, 190 - bh / 2, bw, bh,
                       'preserveAspectRatio="none" '))
    fill_w = max(40, 536 * args.progress)
    parts.append(image(rasterise(ART / "loading_bar_fill.svg", fill_w, 40, 1), -268, 190 - 20, fill_w, 40,
                       'preserveAspectRatio="none" '))
    render(parts, args.out, w, h)


if __name__ == "__main__":
    main()
