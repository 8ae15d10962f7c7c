#!/usr/bin/env python3
"""Writes the badges of the farm boosters, one per factor, so each offer of the booster panel shows its own
picture: 2x a green badge with one bolt, 4x a blue one with two, 10x an orange one with three, 50x a berry one
with three bolts under a crown; and the heap of seed sacks of the larger instant-cash offer. Run it from this
folder after a change; the SVG files are what the game reads."""

SOFT = '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>'

# factor: (light, dark, outline, bolts, crown)
TIERS = {
    "2x": ("#8fdc7e", "#3f8f4a", "#23512f", 1, False),
    "4x": ("#9fd8ef", "#3f86c0", "#1d4a70", 2, False),
    "10x": ("#ffb870", "#d9641e", "#7a3412", 3, False),
    "50x": ("#ee6b74", "#b32c38", "#6e2027", 3, True),
}

BOLT = "M4 -30 L-14 4 L-1 4 L-6 30 L15 -6 L2 -6 Z"


def write(name, w, h, comment, defs, body):
    with open(name + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(f"  <!-- {comment} Written by make_booster_art.py. -->\n  <defs>{SOFT}{defs}</defs>\n{body}</svg>\n")


def badge(factor):
    light, dark, outline, bolts, crown = TIERS[factor]
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>'
            f'<path id="bolt" d="{BOLT}" fill="#fff4d9" stroke="{outline}" stroke-width="3" stroke-linejoin="round"/>')
    places = {1: [(48, 50, 1.0, 0)], 2: [(38, 52, 0.8, -10), (60, 50, 0.8, 10)],
              3: [(28, 54, 0.62, -16), (48, 50, 0.72, 0), (68, 54, 0.62, 16)]}[bolts]
    body = [f'  <ellipse cx="48" cy="90" rx="34" ry="5" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>',
            f'  <circle cx="48" cy="50" r="38" fill="url(#g)" stroke="{outline}" stroke-width="4"/>',
            f'  <circle cx="48" cy="50" r="31" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2.5"/>']
    body += [f'  <use xlink:href="#bolt" transform="translate({x} {y}) rotate({r}) scale({s})"/>' for x, y, s, r in places]
    body.append('  <path d="M24 36 A28 24 0 0 1 72 34" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" '
                'fill="none" stroke-linecap="round"/>')
    if crown:
        body.append(f'  <path d="M28 18 L32 2 L42 12 L48 0 L54 12 L64 2 L68 18 Z" fill="#ffc23d" stroke="#8a5427" '
                    f'stroke-width="3" stroke-linejoin="round"/>')
        body.append('  <circle cx="48" cy="12" r="3" fill="#d9434e"/>')
    write(f"booster_{factor}", 96, 96,
          f"A {factor} farm booster: {bolts} bolt{'s' if bolts > 1 else ''} on its badge{', under a crown' if crown else ''}.",
          defs, "\n".join(body) + "\n")


def cash_heap():
    defs = ('<radialGradient id="sack" cx="0.38" cy="0.35" r="0.8"><stop offset="0" stop-color="#f5d9a6"/>'
            '<stop offset="0.6" stop-color="#d8aa68"/><stop offset="1" stop-color="#a87440"/></radialGradient>'
            '<g id="s"><path d="M-14 -30 C-15 -24 -12 -21 -11 -20 C-27 -14 -36 -2 -34 8 C-32 16 -18 19 0 19 '
            'C18 19 32 16 34 8 C36 -2 27 -14 11 -20 C12 -21 15 -24 14 -30 C6 -27 -6 -27 -14 -30 Z" fill="url(#sack)" '
            'stroke="#7a4823" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M-12 -20 C-4 -17 4 -17 12 -20" fill="none" stroke="#d9434e" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M0 -30 V-40 M0 -36 C-5 -44 -14 -45 -18 -42 C-15 -35 -7 -33 0 -36 Z M0 -38 C5 -46 14 -47 18 -44 '
            'C15 -37 7 -35 0 -38 Z" fill="#6cc35f" stroke="#23512f" stroke-width="3" stroke-linejoin="round"/></g>')
    body = ('  <ellipse cx="64" cy="118" rx="54" ry="7" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>\n'
            '  <use xlink:href="#s" transform="translate(36 96) scale(0.9)"/>\n'
            '  <use xlink:href="#s" transform="translate(92 96) scale(0.9)"/>\n'
            '  <use xlink:href="#s" transform="translate(64 72) scale(1.05)"/>\n'
            '  <circle cx="22" cy="112" r="9" fill="#ffc23d" stroke="#8a5427" stroke-width="3"/>\n'
            '  <circle cx="106" cy="112" r="9" fill="#ffc23d" stroke="#8a5427" stroke-width="3"/>\n')
    write("cash_heap", 128, 128, "Farm cash by the heap: three tied sacks of seed, each sprouting, and two coins.",
          defs, body)


if __name__ == "__main__":
    for f in TIERS:
        badge(f)
    cash_heap()
