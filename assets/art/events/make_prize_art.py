#!/usr/bin/env python3
"""Draws the jackpot's and the wheels' pictures: three wheel faces, the pointer and hub, the pinball board,
ball, pegs, spinner bar, slot cups, and the map icons. Run it from this folder; it rewrites the SVG files."""
import math

SOFT = '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="{s}"/></filter>'


def svg(name, w, h, body, defs="", note=""):
    with open(name, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        if note:
            f.write(f"  <!-- {note} -->\n")
        f.write(f"  <defs>{defs}</defs>\n{body}</svg>\n")


def wheel(name, colours, note):
    c, r = 256, 236
    defs = SOFT.format(s=8)
    defs += ('<radialGradient id="shine" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff" '
             'stop-opacity="0.35"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>')
    for i, (light, dark) in enumerate(colours):
        defs += (f'<radialGradient id="s{i}" cx="0.5" cy="0.5" r="0.5" gradientUnits="objectBoundingBox">'
                 f'<stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></radialGradient>')
    body = f'  <circle cx="{c}" cy="{c + 10}" r="{r + 14}" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>\n'
    body += f'  <circle cx="{c}" cy="{c}" r="{r + 14}" fill="#9a6234" stroke="#6b4020" stroke-width="6"/>\n'
    inner = r - 6
    for i in range(8):
        # Segment i is centred i x 45 degrees clockwise of twelve o'clock (SVG y points down).
        a0 = math.radians(-90 + i * 45 - 22.5)
        a1 = math.radians(-90 + i * 45 + 22.5)
        x0, y0 = c + inner * math.cos(a0), c + inner * math.sin(a0)
        x1, y1 = c + inner * math.cos(a1), c + inner * math.sin(a1)
        fill = f"url(#s{i % len(colours)})" if i < 7 else "url(#star)"
        body += (f'  <path d="M{c} {c} L{x0:.1f} {y0:.1f} A{inner} {inner} 0 0 1 {x1:.1f} {y1:.1f} Z" '
                 f'fill="{fill}" stroke="#fff4d9" stroke-width="5" stroke-linejoin="round"/>\n')
    defs += ('<radialGradient id="star" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff7c0"/>'
             '<stop offset="1" stop-color="#ffc23d"/></radialGradient>')
    # The eighth segment carries the wheel's own star.
    a = math.radians(-90 + 7 * 45)
    sx, sy = c + 150 * math.cos(a), c + 150 * math.sin(a)
    pts = []
    for k in range(10):
        rr = 34 if k % 2 == 0 else 15
        t = math.radians(-90 + k * 36)
        pts.append(f"{sx + rr * math.cos(t):.1f},{sy + rr * math.sin(t):.1f}")
    body += f'  <polygon points="{" ".join(pts)}" fill="#fff4d9" stroke="#d08a16" stroke-width="4" stroke-linejoin="round"/>\n'
    body += f'  <circle cx="{c}" cy="{c}" r="{inner}" fill="url(#shine)"/>\n'
    for i in range(16):
        t = math.radians(i * 22.5 - 90 + 11.25)
        x, y = c + (r + 6) * math.cos(t), c + (r + 6) * math.sin(t)
        body += f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="6" fill="#ffe28a" stroke="#b8730f" stroke-width="2"/>\n'
    svg(name, 512, 512, body, defs, note)


wheel("wheel_daily.svg", [("#8fd39a", "#3f8f4a"), ("#fff4d9", "#f1d9a6"), ("#bfe8f7", "#6fb8d8"),
                          ("#fff4d9", "#f1d9a6")], "The daily booster wheel: fern, cream and sky segments.")
wheel("wheel_moves.svg", [("#ff9aa0", "#d9434e"), ("#fff4d9", "#f1d9a6")],
      "The win-moves wheel: berry and cream segments.")
wheel("wheel_lucky.svg", [("#ffe28a", "#ffc23d"), ("#c9a3ec", "#7a4fb0"), ("#bfe8f7", "#6fb8d8"),
                          ("#8fd39a", "#3f8f4a"), ("#ff9aa0", "#d9434e"), ("#ffe28a", "#ffc23d"),
                          ("#c9a3ec", "#7a4fb0")], "The lucky wheel: a segment of its own colour for each prize.")

svg("wheel_pointer.svg", 96, 120, """  <path d="M48 112 L14 40 A36 36 0 1 1 82 40 Z" fill="#3b2a1c" opacity="0.3" transform="translate(0 6)"/>
  <path d="M48 112 L14 40 A36 36 0 1 1 82 40 Z" fill="url(#p)" stroke="#8f2630" stroke-width="5" stroke-linejoin="round"/>
  <circle cx="48" cy="34" r="12" fill="#fff4d9" stroke="#8f2630" stroke-width="3"/>
  <path d="M26 26 A26 22 0 0 1 64 14" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.45" stroke-linecap="round"/>
""", '<linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff7a83"/><stop offset="1" stop-color="#d9434e"/></linearGradient>',
    "The pointer over a wheel, tip down.")

svg("wheel_hub.svg", 120, 120, """  <circle cx="60" cy="64" r="46" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>
  <circle cx="60" cy="60" r="46" fill="url(#h)" stroke="#6b4020" stroke-width="6"/>
  <path d="M30 46 A34 28 0 0 1 90 46" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.5" stroke-linecap="round"/>
""", SOFT.format(s=4) + '<radialGradient id="h" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#ffe28a"/><stop offset="1" stop-color="#c98a1e"/></radialGradient>',
    "The wooden hub in the middle of a wheel.")

svg("pinball_board.svg", 520, 600, """  <rect x="6" y="10" width="508" height="584" rx="34" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>
  <rect x="4" y="4" width="512" height="584" rx="34" fill="#9a6234" stroke="#6b4020" stroke-width="6"/>
  <rect x="20" y="20" width="480" height="552" rx="22" fill="url(#sky)"/>
  <path d="M20 330 Q140 280 260 320 T500 300 V572 H20 Z" fill="#8fd39a" opacity="0.45"/>
  <path d="M20 420 Q160 380 300 410 T500 400 V572 H20 Z" fill="#3f8f4a" opacity="0.35"/>
  <rect x="20" y="20" width="480" height="552" rx="22" fill="none" stroke="#23512f" stroke-opacity="0.3" stroke-width="3"/>
  <path d="M46 40 H474" stroke="#ffffff" stroke-width="6" opacity="0.35" stroke-linecap="round"/>
""", SOFT.format(s=8) + '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d7f0fa"/><stop offset="1" stop-color="#9fd8ef"/></linearGradient>',
    "The pinball's board: a sky over soft fern hills in a wooden frame.")

svg("pinball_ball.svg", 64, 64, """  <circle cx="32" cy="36" r="26" fill="#3b2a1c" opacity="0.3" filter="url(#soft)"/>
  <circle cx="32" cy="32" r="26" fill="url(#b)" stroke="#8a5427" stroke-width="3"/>
  <ellipse cx="24" cy="22" rx="10" ry="7" fill="#ffffff" opacity="0.75"/>
""", SOFT.format(s=3) + '<radialGradient id="b" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#fff7c0"/><stop offset="0.6" stop-color="#ffc23d"/><stop offset="1" stop-color="#d08a16"/></radialGradient>',
    "The golden pinball.")

for name, light, dark, note in (("pinball_peg.svg", "#fff4d9", "#c9a36a", "A peg, not yet touched."),
                                ("pinball_peg_lit.svg", "#fff7c0", "#ffb020", "A peg the ball has touched, glowing.")):
    glow = '  <circle cx="24" cy="24" r="22" fill="#ffe28a" opacity="0.55" filter="url(#soft)"/>\n' if "lit" in name else ""
    svg(name, 48, 48, glow + f"""  <circle cx="24" cy="26" r="13" fill="#3b2a1c" opacity="0.3"/>
  <circle cx="24" cy="24" r="13" fill="url(#g)" stroke="#8a5427" stroke-width="3"/>
  <circle cx="20" cy="19" r="4" fill="#ffffff" opacity="0.8"/>
""", SOFT.format(s=3) + f'<radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></radialGradient>', note)

svg("pinball_spinner.svg", 100, 16, """  <rect x="2" y="2" width="96" height="12" rx="6" fill="url(#w)" stroke="#6b4020" stroke-width="3"/>
  <circle cx="50" cy="8" r="4" fill="#ffc23d" stroke="#6b4020" stroke-width="2"/>
""", '<linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d9a064"/><stop offset="1" stop-color="#9a6234"/></linearGradient>',
    "A turning wooden bar of the pinball field.")

svg("pinball_divider.svg", 12, 100, """  <rect x="1.5" y="1.5" width="9" height="97" rx="4.5" fill="url(#w)" stroke="#6b4020" stroke-width="3"/>
""", '<linearGradient id="w" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#d9a064"/><stop offset="1" stop-color="#9a6234"/></linearGradient>',
    "A wooden wall between two prize slots.")

for name, light, dark, note in (("pinball_slot.svg", "#fff4d9", "#e8c98c", "The floor of a prize slot."),
                                ("pinball_jackpot.svg", "#ff9aa0", "#d9434e", "The sliding jackpot cup.")):
    svg(name, 96, 32, f"""  <rect x="3" y="5" width="90" height="24" rx="10" fill="#3b2a1c" opacity="0.3"/>
  <rect x="3" y="3" width="90" height="24" rx="10" fill="url(#g)" stroke="#6b4020" stroke-width="3"/>
  <path d="M14 9 H82" stroke="#ffffff" stroke-width="3" opacity="0.5" stroke-linecap="round"/>
""", f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>', note)

svg("icon_jackpot.svg", 64, 64, """  <rect x="8" y="6" width="48" height="52" rx="10" fill="#9fd8ef" stroke="#23512f" stroke-width="4"/>
  <circle cx="20" cy="20" r="4" fill="#fff4d9" stroke="#8a5427" stroke-width="2"/>
  <circle cx="44" cy="20" r="4" fill="#fff4d9" stroke="#8a5427" stroke-width="2"/>
  <circle cx="32" cy="32" r="4" fill="#fff4d9" stroke="#8a5427" stroke-width="2"/>
  <circle cx="32" cy="16" r="7" fill="#ffc23d" stroke="#b8730f" stroke-width="2"/>
  <rect x="12" y="44" width="40" height="10" rx="4" fill="#d9434e" stroke="#8f2630" stroke-width="2"/>
""", "", "The jackpot's map icon: a little pinball board with its ball.")

svg("icon_powerups.svg", 64, 64, """  <path d="M32 4 L39 22 L58 23 L43 35 L48 54 L32 43 L16 54 L21 35 L6 23 L25 22 Z" fill="#ffc23d" stroke="#b8730f" stroke-width="4" stroke-linejoin="round"/>
  <path d="M34 14 L30 30 H38 L30 46" fill="none" stroke="#d9434e" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""", "", "The power-ups hub's map icon: a star with a bolt.")

svg("icon_wheel.svg", 64, 64, """  <circle cx="32" cy="34" r="26" fill="#9a6234" stroke="#6b4020" stroke-width="3"/>
  <path d="M32 34 L32 10 A24 24 0 0 1 56 34 Z" fill="#3f8f4a"/><path d="M32 34 L56 34 A24 24 0 0 1 32 58 Z" fill="#fff4d9"/>
  <path d="M32 34 L32 58 A24 24 0 0 1 8 34 Z" fill="#d9434e"/><path d="M32 34 L8 34 A24 24 0 0 1 32 10 Z" fill="#ffc23d"/>
  <circle cx="32" cy="34" r="6" fill="#ffe28a" stroke="#6b4020" stroke-width="2"/>
  <path d="M32 2 L26 12 H38 Z" fill="#d9434e" stroke="#8f2630" stroke-width="2" stroke-linejoin="round"/>
""", "", "A little prize wheel with its pointer.")

svg("icon_calendar.svg", 64, 64, """  <rect x="8" y="12" width="48" height="44" rx="8" fill="#fff4d9" stroke="#9a6234" stroke-width="4"/>
  <rect x="8" y="12" width="48" height="14" rx="6" fill="#d9434e" stroke="#9a6234" stroke-width="4"/>
  <rect x="18" y="6" width="6" height="12" rx="3" fill="#6b4020"/><rect x="40" y="6" width="6" height="12" rx="3" fill="#6b4020"/>
  <path d="M20 40 L28 48 L44 32" fill="none" stroke="#3f8f4a" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
""", "", "The login calendar's icon.")

svg("hub_sticker_slot.svg", 48, 48, """  <circle cx="24" cy="24" r="19" fill="#f1d9a6" stroke="#c9a36a" stroke-width="3" stroke-dasharray="5 4"/>
""", "", "An empty place for a daily-win sticker.")

svg("hub_sticker.svg", 48, 48, """  <circle cx="24" cy="25" r="19" fill="#3b2a1c" opacity="0.25"/>
  <circle cx="24" cy="23" r="19" fill="#ffc23d" stroke="#b8730f" stroke-width="3"/>
  <path d="M24 11 L27.5 19.5 L36.5 20 L29.5 25.5 L32 34 L24 29 L16 34 L18.5 25.5 L11.5 20 L20.5 19.5 Z" fill="#fff4d9" stroke="#d08a16" stroke-width="2" stroke-linejoin="round"/>
""", "", "A daily-win sticker.")

svg("card_slot.svg", 220, 380, """  <rect x="6" y="12" width="208" height="362" rx="26" fill="#3b2a1c" opacity="0.25" filter="url(#soft)"/>
  <rect x="4" y="4" width="212" height="362" rx="26" fill="url(#c)" stroke="#c9a36a" stroke-width="5"/>
  <path d="M26 22 H194" stroke="#ffffff" stroke-width="6" opacity="0.7" stroke-linecap="round"/>
""", SOFT.format(s=6) + '<linearGradient id="c" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#f6e3b8"/></linearGradient>',
    "One event's card in the power-ups hub.")

svg("badge_count.svg", 48, 48, """  <circle cx="24" cy="26" r="20" fill="#3b2a1c" opacity="0.3"/>
  <circle cx="24" cy="24" r="20" fill="url(#r)" stroke="#fff4d9" stroke-width="4"/>
  <ellipse cx="18" cy="16" rx="7" ry="4" fill="#ffffff" opacity="0.5"/>
""", '<radialGradient id="r" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#ff7a83"/><stop offset="1" stop-color="#c2323d"/></radialGradient>',
    "A round berry badge that carries a count.")

svg("countdown_plate.svg", 140, 40, """  <rect x="2" y="4" width="136" height="34" rx="17" fill="#3b2a1c" opacity="0.3"/>
  <rect x="2" y="2" width="136" height="34" rx="17" fill="#23512f" stroke="#fff4d9" stroke-width="3"/>
""", "", "The small plate under a map button's countdown.")
