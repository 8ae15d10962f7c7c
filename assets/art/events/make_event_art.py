#!/usr/bin/env python3
"""Draws the events' pictures: calendar tiles, gift boxes, stickers, the race podium, the quest and race
buttons, the reward card and the clock. Run it in this folder; it rewrites the SVG files beside it."""

SHADOW = '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>'


def svg(name, w, h, comment, defs, body):
    with open(name + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(f"  <!-- {comment} -->\n  <defs>\n    {SHADOW}\n")
        for d in defs:
            f.write(f"    {d}\n")
        f.write("  </defs>\n")
        for b in body:
            f.write(f"  {b}\n")
        f.write("</svg>\n")


def lin(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


# Calendar tiles: cream for other days, honey for today.
for name, top, bottom, edge in (("day_tile", "#fffaf0", "#f3e2bb", "#c79a5e"),
                                ("day_tile_today", "#fff1b8", "#ffc23d", "#b8730f")):
    svg(name, 120, 170, "A day of the login calendar.", [lin("f", top, bottom)], [
        '<rect x="8" y="14" width="104" height="150" rx="18" fill="#3b2a1c" opacity="0.25" filter="url(#soft)"/>',
        f'<rect x="6" y="6" width="108" height="150" rx="18" fill="url(#f)" stroke="{edge}" stroke-width="5"/>',
        f'<rect x="6" y="6" width="108" height="40" rx="18" fill="{edge}" opacity="0.35"/>',
        '<path d="M22 18 H98" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>',
    ])


def gift(name, box_top, box_bottom, edge, ribbon, ribbon_edge, open_):
    lid_y = 20 if open_ else 58
    lid_rot = ' transform="rotate(-18 40 60)"' if open_ else ""
    body = [
        '<ellipse cx="80" cy="148" rx="60" ry="9" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>',
        f'<rect x="26" y="74" width="108" height="70" rx="10" fill="url(#b)" stroke="{edge}" stroke-width="5"/>',
        f'<rect x="70" y="74" width="20" height="70" fill="{ribbon}" stroke="{ribbon_edge}" stroke-width="3"/>',
    ]
    if open_:
        body += [
            '<ellipse cx="80" cy="76" rx="50" ry="10" fill="#fff7c0"/>',
            '<path d="M80 72 L52 18 M80 72 L80 8 M80 72 L110 18" stroke="#ffe680" stroke-width="8" '
            'stroke-linecap="round" opacity="0.8"/>',
            '<circle cx="52" cy="18" r="5" fill="#ffffff"/><circle cx="110" cy="18" r="5" fill="#ffffff"/>',
        ]
    body += [
        f'<g{lid_rot}><rect x="18" y="{lid_y}" width="124" height="24" rx="8" fill="url(#b)" stroke="{edge}" '
        f'stroke-width="5"/>'
        f'<rect x="70" y="{lid_y}" width="20" height="24" fill="{ribbon}" stroke="{ribbon_edge}" stroke-width="3"/>'
        f'<path d="M80 {lid_y} C60 {lid_y - 30} 40 {lid_y - 10} 62 {lid_y} M80 {lid_y} C100 {lid_y - 30} '
        f'120 {lid_y - 10} 98 {lid_y}" fill="{ribbon}" stroke="{ribbon_edge}" stroke-width="4"/>'
        f'<path d="M28 {lid_y + 6} H132" stroke="#ffffff" stroke-width="4" opacity="0.45" stroke-linecap="round"/></g>',
    ]
    svg(name, 160, 160, "A gift box, " + ("open" if open_ else "shut") + ".", [lin("b", box_top, box_bottom)], body)


gift("gift_closed", "#ef7480", "#d9434e", "#8e2430", "#ffc23d", "#b8730f", False)
gift("gift_open", "#ef7480", "#d9434e", "#8e2430", "#ffc23d", "#b8730f", True)
gift("gift_gold_closed", "#ffe07a", "#ffc23d", "#b8730f", "#d9434e", "#8e2430", False)
gift("gift_gold_open", "#ffe07a", "#ffc23d", "#b8730f", "#d9434e", "#8e2430", True)
gift("gift_green_closed", "#6fc27a", "#3f8f4a", "#23512f", "#fff4d9", "#c79a5e", False)
gift("gift_green_open", "#6fc27a", "#3f8f4a", "#23512f", "#fff4d9", "#c79a5e", True)

# The sticker: a round honey sticker with a fern-green star; the empty slot a dashed ring.
svg("sticker", 120, 120, "A daily-win sticker.", [lin("s", "#fff1b8", "#ffc23d"), lin("g", "#6fc27a", "#3f8f4a")], [
    '<circle cx="60" cy="64" r="50" fill="#3b2a1c" opacity="0.3" filter="url(#soft)"/>',
    '<circle cx="60" cy="58" r="50" fill="url(#s)" stroke="#b8730f" stroke-width="5"/>',
    '<circle cx="60" cy="58" r="40" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="6 6" opacity="0.7"/>',
    '<path d="M60 26 L69 47 L92 49 L74 64 L80 87 L60 75 L40 87 L46 64 L28 49 L51 47 Z" fill="url(#g)" '
    'stroke="#23512f" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M36 30 Q60 14 84 30" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.6" stroke-linecap="round"/>',
])
svg("sticker_slot", 120, 120, "An empty place for a sticker.", [], [
    '<circle cx="60" cy="60" r="48" fill="#e9d6ac" stroke="#c79a5e" stroke-width="5" stroke-dasharray="10 7"/>',
    '<circle cx="60" cy="60" r="30" fill="#f3e2bb"/>',
])

# The race podium: three wooden steps, each with a cream plate bearing its medal and number (gold 1 in the middle,
# silver 2 on the left, bronze 3 on the right) and laurel sprigs beside the winner's step.
# The places' avatars stand on the steps' tops, laid over by the panel.
PODIUM_DIGITS = {1: "M-5 -9 L1 -14 V14", 2: "M-8 -7 C-8 -12 -4 -14 0 -14 C5 -14 8 -11 8 -7 C8 -1 2 3 -8 13 H9",
                 3: "M-8 -10 C-6 -13 -3 -14 0 -14 C5 -14 8 -11 8 -7.5 C8 -4 5 -1.5 0 -1.5 C5 -1.5 9 1.5 9 5.5 "
                    "C9 10 5 13 0 13 C-4 13 -7 11.5 -8.5 9"}


def podium_step(x, top, w, medal, rim, digit):
    cx = x + w / 2
    plate_y = top + 22
    ph = min(66, 196 - top - 34)
    my, r = plate_y + ph / 2, min(23, ph / 2 + 4)
    return [
        f'<rect x="{x}" y="{top}" width="{w}" height="{196 - top}" rx="10" fill="url(#w)" stroke="#6b4020" stroke-width="5"/>',
        f'<path d="M{x + 10} {top + 8} H{x + w - 10}" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.35"/>',
        f'<rect x="{x + 14}" y="{plate_y}" width="{w - 28}" height="{ph}" rx="9" fill="url(#c)" stroke="#9a6234" stroke-width="3"/>',
        f'<circle cx="{cx}" cy="{my}" r="{r}" fill="{medal}" stroke="{rim}" stroke-width="4"/>',
        f'<circle cx="{cx - 6}" cy="{my - 8}" r="7" fill="#ffffff" opacity="0.45"/>',
        f'<path d="{PODIUM_DIGITS[digit]}" transform="translate({cx} {my + 1}) scale({r / 23:.2f})" fill="none" stroke="#3b2a1c" '
        f'stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round"/>',
    ]


def laurel(x, flip):
    leaves = []
    for i in range(4):
        y = 150 - i * 18
        leaves.append(f'<ellipse cx="{x + flip * (6 + i * 2)}" cy="{y}" rx="9" ry="4.5" transform="rotate({flip * -40} '
                      f'{x + flip * (6 + i * 2)} {y})" fill="#6cc35f" stroke="#23512f" stroke-width="2"/>')
    return [f'<path d="M{x} 170 Q{x + flip * 14} 120 {x + flip * 4} 84" fill="none" stroke="#23512f" stroke-width="3"/>'] + leaves


svg("podium", 360, 220, "The weekly race's podium: three wooden steps with their medals and numbers, and laurels.", [lin("w", "#d9a064", "#9a6234"), lin("c", "#fffaf0", "#f3e2bb")], [
    '<ellipse cx="180" cy="204" rx="172" ry="10" fill="#3b2a1c" opacity="0.3" filter="url(#soft)"/>',
    *podium_step(12, 96, 110, "#e4e8ee", "#8a94a3", 2),
    *podium_step(238, 118, 110, "#e0965a", "#8e5426", 3),
    *podium_step(124, 66, 112, "#ffc23d", "#b8730f", 1),
    *laurel(118, -1),
    *laurel(242, 1),
])

# The quest button's face: a scroll with a tick.
svg("icon_quest", 96, 96, "Quests.", [lin("p", "#fffaf0", "#f3e2bb")], [
    '<rect x="18" y="14" width="60" height="72" rx="8" fill="url(#p)" stroke="#9a6234" stroke-width="5"/>',
    '<rect x="12" y="8" width="72" height="14" rx="7" fill="#d9a064" stroke="#9a6234" stroke-width="4"/>',
    '<rect x="12" y="78" width="72" height="14" rx="7" fill="#d9a064" stroke="#9a6234" stroke-width="4"/>',
    '<path d="M30 36 H66 M30 48 H58" stroke="#c79a5e" stroke-width="5" stroke-linecap="round"/>',
    '<path d="M34 62 l10 10 l20 -22" fill="none" stroke="#3f8f4a" stroke-width="8" stroke-linecap="round" '
    'stroke-linejoin="round"/>',
])
# The race button's face: a flag on a pole over a trophy cup.
svg("icon_race", 96, 96, "The weekly race.", [lin("g", "#ffe07a", "#ffc23d")], [
    '<path d="M30 20 Q24 50 48 56 Q72 50 66 20 Z" fill="url(#g)" stroke="#b8730f" stroke-width="5" stroke-linejoin="round"/>',
    '<path d="M30 28 Q14 28 18 40 Q22 50 34 48 M66 28 Q82 28 78 40 Q74 50 62 48" fill="none" stroke="#b8730f" stroke-width="5"/>',
    '<rect x="42" y="56" width="12" height="14" fill="#ffc23d" stroke="#b8730f" stroke-width="4"/>',
    '<rect x="28" y="70" width="40" height="14" rx="5" fill="#9a6234" stroke="#6b4020" stroke-width="4"/>',
    '<path d="M38 26 Q48 22 52 34" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6" stroke-linecap="round"/>',
])
# The card behind a reward, and the clock of a quest whose time is up.
svg("reward_card", 140, 170, "The card of one reward.", [lin("c", "#fffaf0", "#f3e2bb")], [
    '<rect x="10" y="16" width="120" height="148" rx="18" fill="#3b2a1c" opacity="0.3" filter="url(#soft)"/>',
    '<rect x="8" y="8" width="124" height="148" rx="18" fill="url(#c)" stroke="#9a6234" stroke-width="6"/>',
    '<rect x="20" y="20" width="100" height="96" rx="12" fill="#9fd8ef" opacity="0.45"/>',
    '<path d="M24 18 H116" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>',
])
svg("icon_clock", 96, 96, "A clock whose time is up.", [lin("c", "#fffaf0", "#f3e2bb")], [
    '<circle cx="48" cy="52" r="36" fill="url(#c)" stroke="#d9434e" stroke-width="7"/>',
    '<path d="M48 52 V30 M48 52 L64 60" stroke="#3b2a1c" stroke-width="6" stroke-linecap="round"/>',
    '<rect x="38" y="6" width="20" height="10" rx="4" fill="#d9434e"/>',
    '<circle cx="48" cy="52" r="5" fill="#d9434e"/>',
])
