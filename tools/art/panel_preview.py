#!/usr/bin/env python3
"""Builds a mock panel from the shared interface pieces, stretched by their nine-slice insets
(assets/art/slices.txt), over the game backdrop with the dim mask, and renders it to a PNG.
It shows at a glance whether the pieces fit together and stretch cleanly.

    tools/art/panel_preview.py OUT.png"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from rig_preview import image, rasterise, render  # noqa: E402

ART = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art"
SCALE = 2  # rasterise pieces at twice their size so stretched corners stay sharp


def slices():
    table = {}
    for line in (ART / "slices.txt").read_text().splitlines():
        if line.strip():
            name, *insets = line.split()
            table[name] = tuple(float(v) for v in insets)
    return table


def native_size(name):
    import xml.etree.ElementTree as ET
    root = ET.parse(ART / f"{name}.svg").getroot()
    return float(root.get("width")), float(root.get("height"))


def nine(name, x, y, w, h):
    """The piece `name` stretched to the box (x, y, w, h), screen units with y down."""
    left, top, right, bottom = slices()[name]
    sw, sh = native_size(name)
    # a box smaller than the insets draws its corners smaller, by the same factor for all four
    k = min(1.0, h / (top + bottom + 1), w / (left + right + 1))
    data = rasterise(ART / f"{name}.svg", sw, sh, SCALE)
    L, T, R, B = left * k, top * k, right * k, bottom * k
    cols = [(0, left, x, L), (left, sw - left - right, x + L, w - L - R), (sw - right, right, x + w - R, R)]
    rows = [(0, top, y, T), (top, sh - top - bottom, y + T, h - T - B), (sh - bottom, bottom, y + h - B, B)]
    out = []
    for sx, sw_, dx, dw in cols:
        for sy, sh_, dy, dh in rows:
            out.append(f'<svg x="{dx}" y="{dy}" width="{dw}" height="{dh}" viewBox="{sx * SCALE} {sy * SCALE} {sw_ * SCALE} {sh_ * SCALE}" '
                       f'preserveAspectRatio="none" overflow="hidden">'
                       f'<image width="{sw * SCALE}" height="{sh * SCALE}" xlink:href="data:image/png;base64,{data}"/></svg>')
    return out


def sprite(name, cx, cy, w, h=None):
    sw, sh = native_size(name)
    h = h or w * sh / sw
    return image(rasterise(ART / f"{name}.svg", w, h, 1), cx - w / 2, cy - h / 2, w, h)


def main():
    out = sys.argv[1]
    p = []
    for layer in ("backdrop_sky", "backdrop_hills", "backdrop_valley", "backdrop_foreground"):
        p.append(image(rasterise(ART / f"{layer}.svg", 1920, 1080, 1), -960, -540, 1920, 1080))
    # top bar counters
    for i, (icon, cx) in enumerate((("icon_coin", -420), ("icon_gem", -140), ("icon_heart", 140))):
        p += nine("counter_plaque", cx - 100, -330, 220, 60)
        p.append(sprite(icon, cx - 92, -302, 76))
        p.append(sprite("plus_badge", cx + 112, -302, 64))
    p.append(sprite("button_icon", 560, -300, 80))
    # dim mask and the glow behind the reward
    p.append('<rect x="-960" y="-540" width="1920" height="1080" fill="#1f120a" opacity="0.55"/>')
    p.append(sprite("glow_soft", 0, -20, 420))
    # the panel
    p += nine("panel_body", -300, -210, 600, 420)
    p += nine("panel_frame", -330, -240, 660, 486)
    p += nine("title_ribbon", -280, -300, 560, 120)
    p.append(sprite("button_close", 318, -222, 88))
    for i, name in enumerate(("star_filled", "star_filled", "star_empty")):
        p.append(sprite(name, -110 + i * 110, -120 - (14 if i == 1 else 0), 100 if i == 1 else 86))
    for i, name in enumerate(("icon_coin", "icon_gem", "icon_points", "icon_cash")):
        p.append(sprite(name, -210 + i * 140, -10, 80))
    p += nine("progress_track", -220, 50, 440, 44)
    p += nine("progress_fill", -212, 56, 300, 32)
    p += nine("button_secondary", -260, 120, 220, 100)
    p += nine("button_main", -20, 120, 280, 100)
    # loose pieces along the bottom
    p.append(sprite("toggle_on", -520, 300, 120))
    p.append(sprite("toggle_off", -380, 300, 120))
    p += nine("input_field", -280, 270, 300, 70)
    p += nine("button_main_pressed", 60, 262, 200, 90)
    p += nine("button_main_disabled", 280, 262, 200, 90)
    p.append(sprite("badge_padlock", 460, 270, 56))
    for i, name in enumerate(("icon_tick", "icon_lock", "icon_arrow", "icon_pick", "icon_shovel", "icon_sickle")):
        p.append(sprite(name, -560 + i * 70, 190, 60))
    render(p, out)


if __name__ == "__main__":
    main()
