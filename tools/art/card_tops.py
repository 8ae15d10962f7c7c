#!/usr/bin/env python3
"""Writes the card overlays that come in families, so every member is drawn alike:
top_key_*.svg and top_lock_*.svg (one per colour, each colour with its own emblem on the key's bow
and on the lock's face), top_leaves_1.svg to top_leaves_5.svg (the leaf heap for 1 to 5 layers),
top_chain_1.svg to top_chain_5.svg (the wrapped chain for 1 to 5 moves left) and top_add.svg and
top_subtract.svg (the arrow cards). All share the card's 110 x 150 canvas and keep clear of the corner
(above y 62), where the rank and suit are.

    tools/art/card_tops.py            (rewrites the files; edit the shapes here, not in the files)"""
import math
import pathlib
import random

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "cards"

# colour: (light, mid, dark, outline, emblem name)
METALS = {
    "gray": ("#eef1f4", "#aab3bb", "#7a848e", "#454d55", "circle"),
    "blue": ("#b8e6f8", "#4a90d0", "#2a62a0", "#173a66", "star"),
    "green": ("#b8eb98", "#4f9f55", "#2c6438", "#173a21", "leaf"),
    "red": ("#ffa0a6", "#d9434e", "#a82a36", "#5e1420", "heart"),
    "purple": ("#dcc0f4", "#9a66cc", "#6a3f9a", "#3a1f5c", "moon"),
}

# Emblems drawn about (0, 0), about 20 units across; cream with the metal's outline.
EMBLEMS = {
    "circle": '<circle r="7"/>',
    "star": '<path d="M0 -9.5 L2.8 -3.6 L9 -3 L4.4 1.3 L5.6 7.8 L0 4.6 L-5.6 7.8 L-4.4 1.3 L-9 -3 L-2.8 -3.6 Z"/>',
    "leaf": '<path d="M-7 8 C-9 -2 -3 -8 8 -9 C9 2 3 8 -7 8 Z"/>',
    "heart": '<path d="M0 8 C-4 5 -9 1.5 -9 -3 C-9 -6.5 -6.5 -8.5 -4 -8.5 C-2.2 -8.5 -0.6 -7.4 0 -5.6 C0.6 -7.4 2.2 -8.5 4 -8.5 C6.5 -8.5 9 -6.5 9 -3 C9 1.5 4 5 0 8 Z"/>',
    "moon": '<path d="M3 -8.8 C-3.5 -8.5 -8.5 -4 -8.5 1 C-8.5 6 -4 9.5 1 9.5 C4.5 9.5 7.5 7.5 9 4.8 C2.5 6.5 -2.8 2 -2.5 -3 C-2.3 -5.8 -0.3 -7.8 3 -8.8 Z"/>',
}
EMBLEM_VEIN = {"leaf": '<path d="M-5 6 C-1 1 2 -2 6 -6.5" fill="none" stroke-width="1"/>'}

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="110" height="150" viewBox="0 0 110 150">'
SOFT = '''    <filter id="soft" x="-30%" y="-30%" width="160%" height="160%">
      <feGaussianBlur stdDeviation="2"/>
    </filter>'''


def metal(light, mid, dark, y0, y1, name="metal"):
    return f'''    <linearGradient id="{name}" x1="0" y1="{y0}" x2="0" y2="{y1}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.5" stop-color="{mid}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>'''


def emblem(kind, outline, x, y, scale):
    vein = EMBLEM_VEIN.get(kind, "")
    return (f'  <g transform="translate({x} {y}) scale({scale})" fill="#fff8e6" stroke="{outline}" stroke-width="1.6" '
            f'stroke-linejoin="round">{EMBLEMS[kind]}{vein}</g>')


def key(colour):
    light, mid, dark, outline, kind = METALS[colour]
    return f'''{HEAD}
  <!-- {colour.capitalize()} key: it opens every {colour} lock on the table. A {kind} on its bow, the same emblem
       as on the {colour} lock, so the pair also matches without its colour. Written by tools/art/card_tops.py. -->
  <defs>
{metal(light, mid, dark, 70, 136)}
{SOFT}
  </defs>
  <!-- soft shadow below -->
  <g transform="translate(2 5)" opacity="0.35" filter="url(#soft)" fill="#2a1c10">
    <circle cx="38" cy="92" r="19"/>
    <path d="M50 104 L92 134" stroke="#2a1c10" stroke-width="10" stroke-linecap="round"/>
  </g>
  <!-- a cream halo that lifts the key off any picture, then shaft and bit, then the round bow,
       each outlined in a darker shade -->
  <g stroke-linecap="round" stroke-linejoin="round">
    <path d="M48 102 L90 132 M79 124 L71 135 M88 131 L80 141" stroke="#fff8e6" stroke-width="17"/>
    <circle cx="38" cy="92" r="22" fill="#fff8e6"/>
    <path d="M48 102 L90 132" stroke="{outline}" stroke-width="12"/>
    <path d="M79 124 L71 135 M88 131 L80 141" stroke="{outline}" stroke-width="12"/>
    <path d="M48 102 L90 132" stroke="url(#metal)" stroke-width="7.5"/>
    <path d="M79 124 L71 135 M88 131 L80 141" stroke="url(#metal)" stroke-width="7.5"/>
    <path d="M52 101.5 L88 127.5" stroke="#ffffff" stroke-width="2" opacity="0.5"/>
    <circle cx="38" cy="92" r="18.5" fill="url(#metal)" stroke="{outline}" stroke-width="2.5"/>
    <circle cx="38" cy="92" r="13" fill="{dark}" opacity="0.35"/>
    <path d="M25 86 C27 79 32 75.5 38.5 75" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.6"/>
  </g>
{emblem(kind, outline, 38, 92, 1.05)}
</svg>
'''


def lock(colour):
    light, mid, dark, outline, kind = METALS[colour]
    return f'''{HEAD}
  <!-- {colour.capitalize()} lock: the card is held until a {colour} key is played. The {kind} on its face is the
       emblem of the {colour} key's bow. Written by tools/art/card_tops.py. -->
  <defs>
{metal(light, mid, dark, 84, 136)}
{metal("#f4f6f8", "#b5bdc4", "#7a848e", 62, 96, "steel")}
{SOFT}
  </defs>
  <!-- a faint veil over the centre: this card waits -->
  <rect x="9" y="62" width="92" height="76" rx="10" fill="{outline}" opacity="0.12"/>
  <ellipse cx="56" cy="139" rx="30" ry="4" fill="#2a1c10" opacity="0.35" filter="url(#soft)"/>
  <!-- the steel shackle, then the body in the lock's colour -->
  <path d="M39 92 V80 C39 69.5 46 63 55 63 C64 63 71 69.5 71 80 V92" fill="none" stroke="#454d55" stroke-width="13" stroke-linecap="round"/>
  <path d="M39 92 V80 C39 69.5 46 63 55 63 C64 63 71 69.5 71 80 V92" fill="none" stroke="url(#steel)" stroke-width="8" stroke-linecap="round"/>
  <path d="M37.6 84 V80 C37.6 72 42 66 49 63.6" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.6"/>
  <rect x="26" y="86" width="58" height="50" rx="12" fill="url(#metal)" stroke="{outline}" stroke-width="2.6"/>
  <rect x="30" y="89" width="50" height="13" rx="6.5" fill="#ffffff" opacity="0.3"/>
  <path d="M30 127 Q31 132 38 132.5 H72 Q79 132 80 127" fill="none" stroke="{outline}" stroke-width="2" opacity="0.35" stroke-linecap="round"/>
{emblem(kind, outline, 55, 106, 1.15)}
  <!-- the keyhole below the emblem -->
  <path d="M55 119.5 a2.6 2.6 0 0 1 1.4 4.8 L57.3 129 H52.7 L53.6 124.3 A2.6 2.6 0 0 1 55 119.5 Z" fill="{outline}"/>
</svg>
'''


LEAF = "M0 0 C4 -7 14 -9 24 -3 C22 3 18 7 12 8 C7 8.5 3 6 0 0 Z"
LEAF_VEIN = "M1.5 0.5 C8 -1 15 -1.6 21 -2.6"
LEAF_COLOURS = [  # light, dark, outline: fern, moss, honey, wood, leaf green
    ("#b8eb98", "#5cae5f", "#23512f"), ("#8fcf74", "#3f8f4a", "#173a21"), ("#ffe28a", "#e39a1e", "#9a6234"),
    ("#f0b070", "#c06a2c", "#6b3a16"), ("#d6f0a0", "#8fc65e", "#4a6f22")]


def leaves(layers):
    rng = random.Random(7)
    rows = []
    for layer in range(5):  # every layer is laid out, so the lower rows never change as the heap grows
        base = 146 - layer * 16
        row = []
        for i in range(7):
            x = 2 + i * 17 + rng.uniform(-3, 3)
            y = base + rng.uniform(-3, 3)
            angle = rng.uniform(-160, -20) if i % 2 else rng.uniform(-200, -100) + 180
            size = rng.uniform(1.15, 1.45)
            colour = rng.randrange(len(LEAF_COLOURS))
            row.append((x, y, angle, size, colour))
        rows.append(row)
    uses = []
    for layer in reversed(range(layers)):  # the top of the heap behind, the lowest row in front
        for x, y, angle, size, colour in rows[layer]:
            uses.append(f'    <use xlink:href="#leaf{colour}" transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f}) scale({size:.2f})"/>')
    defs = []
    for n, (light, dark, outline) in enumerate(LEAF_COLOURS):
        defs.append(f'''    <linearGradient id="shade{n}" x1="0" y1="-8" x2="0" y2="8" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
    <g id="leaf{n}" stroke="{outline}" stroke-linejoin="round" stroke-linecap="round">
      <path d="{LEAF}" fill="url(#shade{n})" stroke-width="1.3"/>
      <path d="{LEAF_VEIN}" fill="none" stroke-width="1"/>
    </g>''')
    top = 146 - (layers - 1) * 16 - 12
    return f'''{HEAD}
  <!-- Leaves, {layers} layer{"s" if layers > 1 else ""} left: a heap of fallen leaves over the lower card, a row for each
       layer, so the heap sinks as the player clears it. Written by tools/art/card_tops.py. -->
  <defs>
{chr(10).join(defs)}
{SOFT}
  </defs>
  <clipPath id="card"><rect x="0" y="0" width="110" height="150" rx="13"/></clipPath>
  <g clip-path="url(#card)">
    <path d="M0 {top + 8} C20 {top} 40 {top + 4} 55 {top + 2} C72 {top} 92 {top + 4} 110 {top + 8} V150 H0 Z" fill="#2a1c10" opacity="0.18" filter="url(#soft)"/>
{chr(10).join(uses)}
  </g>
</svg>
'''


def chain_band(y, tilt, name):
    """One strand of chain wrapped across the card's body: flat links and edge-on links in turn, running
    past both edges as if the chain went round the card."""
    parts = []
    x = -6.0
    flat = True
    while x < 118:
        parts.append(f'    <use xlink:href="#{"flat" if flat else "edge"}" transform="translate({x:.1f} 0)"/>')
        x += 13
        flat = not flat
    halo = f'    <path d="M6 0 H104" stroke="#fff8e6" stroke-width="28" opacity="0.85"/>'
    shadow = f'    <path d="M-10 5 H120" stroke="#2a1c10" stroke-width="24" opacity="0.3" filter="url(#soft)"/>'
    body = "\n".join(parts)
    return f'''  <g id="{name}" transform="translate(0 {y}) rotate({tilt} 55 0)">
{shadow}
{halo}
{body}
  </g>'''


def chain(links):
    # the clasp's rivets: one for each table move still needed, laid out as on a die
    pips = {1: [(0, 0)], 2: [(-6, -6), (6, 6)], 3: [(-7, -7), (0, 0), (7, 7)],
            4: [(-6, -6), (6, -6), (-6, 6), (6, 6)], 5: [(-7, -7), (7, -7), (0, 0), (-7, 7), (7, 7)]}[links]
    rivets = "\n".join(f'    <circle cx="{55 + x}" cy="{103 + y}" r="3.6" fill="url(#honey)" stroke="#6b4122" stroke-width="1.4"/>'
                        for x, y in pips)
    return f'''{HEAD}
  <!-- Chain, {links} move{"s" if links > 1 else ""} left: two heavy steel chains wrapped round the card's body,
       joined by an iron clasp whose rivets count the table moves still needed. The corner with the rank
       stays clear. Written by tools/art/card_tops.py. -->
  <defs>
{metal("#f4f6f8", "#aab3bb", "#5e6872", -10, 10, "steel")}
{metal("#fff1b8", "#ffc23d", "#c98a16", 92, 114, "honey")}
{metal("#8a949e", "#5e6872", "#3a4148", 84, 122, "iron")}
    <g id="flat">
      <rect x="-10" y="-8.5" width="20" height="17" rx="8.5" fill="none" stroke="#2e343a" stroke-width="9"/>
      <rect x="-10" y="-8.5" width="20" height="17" rx="8.5" fill="none" stroke="url(#steel)" stroke-width="5.4"/>
      <path d="M-5 -8.5 H5" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.9"/>
    </g>
    <g id="edge">
      <rect x="-9" y="-3.6" width="18" height="7.2" rx="3.6" fill="url(#steel)" stroke="#2e343a" stroke-width="2.2"/>
      <path d="M-5 -1.6 H5" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round" opacity="0.85"/>
    </g>
{SOFT}
  </defs>
{chain_band(80, -6, "upper")}
{chain_band(126, 5, "lower")}
  <!-- the clasp that holds both chains, over the middle of the card -->
  <circle cx="56" cy="106" r="21" fill="#2a1c10" opacity="0.35" filter="url(#soft)"/>
  <rect x="34" y="81" width="42" height="44" rx="12" fill="url(#iron)" stroke="#23282d" stroke-width="2.6"/>
  <rect x="38.5" y="85.5" width="33" height="35" rx="8.5" fill="none" stroke="#aab3bb" stroke-width="1.6" opacity="0.8"/>
  <path d="M42 85 H68" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.55"/>
{rivets}
</svg>
'''


def arrows(up):
    """Add (green, pointing up) or Subtract (berry, pointing down): two tall arrows flanking the centre pip
    and a sign bead between their feet, so the card reads as one that changes rank at every draw."""
    light, mid, dark, outline = ("#b8eb98", "#4f9f55", "#2c6438", "#173a21") if up else \
        ("#ffa0a6", "#d9434e", "#a82a36", "#5e1420")
    sign = "M49.5 137 H60.5 M55 131.5 V142.5" if up else "M49.5 137 H60.5"
    # one arrow about x = 0, pointing up from y 142 to y 66; Subtract mirrors it top to bottom within the body
    shape = "M0 66 L13 84 H6 V142 H-6 V84 H-13 Z"
    flip = "" if up else " translate(0 208) scale(1 -1)"
    name, rule = ("Add", "up by one at every stock draw (King to Ace)") if up else \
        ("Subtract", "down by one at every stock draw (Ace to King)")
    arrow = "\n".join(
        f'''  <g transform="translate({x} 0){flip}">
    <path d="{shape}" transform="translate(1.5 3)" fill="#2a1c10" opacity="0.3" filter="url(#soft)"/>
    <path d="{shape}" fill="url(#arrow)" stroke="{outline}" stroke-width="2.4" stroke-linejoin="round"/>
    <path d="M-8 83 L0 72 M-2.5 88 V138" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.7"/>
  </g>''' for x in (15, 95))
    return f'''{HEAD}
  <!-- {name}: the card's rank steps {rule}. Two tall arrows beside the centre pip and a sign bead;
       the corner with the rank stays clear. Written by tools/art/card_tops.py. -->
  <defs>
{metal(light, mid, dark, 66, 142, "arrow")}
{SOFT}
  </defs>
{arrow}
  <circle cx="55" cy="137" r="9.5" fill="url(#arrow)" stroke="{outline}" stroke-width="2.2"/>
  <path d="{sign}" stroke="#ffffff" stroke-width="3.4" stroke-linecap="round"/>
</svg>
'''


def main():
    for colour in METALS:
        (OUT / f"top_key_{colour}.svg").write_text(key(colour))
        (OUT / f"top_lock_{colour}.svg").write_text(lock(colour))
    for n in range(1, 6):
        (OUT / f"top_leaves_{n}.svg").write_text(leaves(n))
        (OUT / f"top_chain_{n}.svg").write_text(chain(n))
    (OUT / "top_add.svg").write_text(arrows(True))
    (OUT / "top_subtract.svg").write_text(arrows(False))


if __name__ == "__main__":
    main()
