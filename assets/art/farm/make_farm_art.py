#!/usr/bin/env python3
"""Writes the farm's pictures: plot beds for fields, flowers, orchards and pens, the locked and cleared plots,
the upgrade board, the cycle ring, the flying sickle, the day slots, the bee pack, the booster badge, the rain
cloud and the guide's finger. Run it from this folder after a change; the SVG files are what the game reads."""

SOFT = '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>'


def svg(name, w, h, comment, body, defs=""):
    with open(name + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
        f.write(f"  <!-- {comment} -->\n  <defs>{SOFT}{defs}</defs>\n{body}</svg>\n")


def grad(id_, top, bottom, x2="0", y2="1"):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def fence(w, h, rail="#9a6234", dark="#5a3418"):
    """A low picket fence along the bottom and the sides of a card w x h."""
    out = [f'  <rect x="10" y="{h-34}" width="{w-20}" height="8" rx="4" fill="{rail}" stroke="{dark}" stroke-width="2"/>']
    for x in range(14, w - 10, 26):
        out.append(f'  <path d="M{x} {h-14} L{x} {h-44} L{x+5} {h-50} L{x+10} {h-44} L{x+10} {h-14} Z" '
                   f'fill="{rail}" stroke="{dark}" stroke-width="2.5" stroke-linejoin="round"/>')
        out.append(f'  <path d="M{x+3} {h-42} L{x+3} {h-20}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>')
    return "\n".join(out) + "\n"


def card(ground_id, ground, rim):
    w, h = 196, 186
    return (f'  <ellipse cx="98" cy="178" rx="88" ry="8" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>\n'
            f'  <rect x="8" y="14" width="{w-16}" height="{h-26}" rx="26" fill="{rim}"/>\n'
            f'  <rect x="12" y="10" width="{w-24}" height="{h-28}" rx="24" fill="url(#{ground_id})" '
            f'stroke="{rim}" stroke-width="4"/>\n'
            f'  <path d="M30 22 C70 14 126 14 166 22" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5" '
            f'stroke-linecap="round" fill="none"/>\n'), w, h


def bed_field():
    body, w, h = card("g", None, "#5a3418")
    rows = ""
    for i, y in enumerate(range(40, 140, 24)):
        rows += (f'  <path d="M26 {y} C70 {y-6} 126 {y-6} 170 {y}" stroke="#4a2c14" stroke-width="12" '
                 f'stroke-linecap="round" fill="none"/>\n'
                 f'  <path d="M28 {y-4} C70 {y-10} 126 {y-10} 168 {y-4}" stroke="#b07a4a" stroke-width="3" '
                 f'stroke-linecap="round" fill="none" opacity="0.6"/>\n')
    svg("bed_field", w, h, "A plot of ploughed soil in furrows: the bed of vegetables and grain.",
        body + rows + fence(w, h), grad("g", "#8a5a30", "#6b4220"))


def bed_flowers():
    body, w, h = card("g", None, "#2f6b38")
    dots = ""
    for i, (x, y) in enumerate([(40, 50), (80, 38), (130, 46), (160, 70), (52, 92), (112, 84), (150, 118), (70, 126)]):
        c = ["#f6a5c0", "#fff4d9", "#ffc23d", "#d9434e"][i % 4]
        dots += f'  <circle cx="{x}" cy="{y}" r="6" fill="{c}" stroke="#23512f" stroke-width="1.5" opacity="0.8"/>\n'
    svg("bed_flowers", w, h, "A flower bed: grass with small blossoms scattered over it.",
        body + dots + fence(w, h, "#fff4d9", "#9a6234"), grad("g", "#6fb85a", "#3f8f4a"))


def bed_orchard():
    body, w, h = card("g", None, "#2f6b38")
    trees = ""
    for x, y in [(44, 58), (152, 58), (44, 118), (152, 118)]:
        trees += (f'  <ellipse cx="{x}" cy="{y+20}" rx="20" ry="6" fill="#23512f" opacity="0.4"/>\n'
                  f'  <circle cx="{x}" cy="{y}" r="18" fill="#3f8f4a" stroke="#23512f" stroke-width="3"/>\n'
                  f'  <circle cx="{x-5}" cy="{y-6}" r="6" fill="#7cc35e" opacity="0.7"/>\n')
    svg("bed_orchard", w, h, "An orchard: a meadow with four small fruit trees at its corners.",
        body + trees + fence(w, h), grad("g", "#8fcf6a", "#4f9a45"))


def bed_pen():
    body, w, h = card("g", None, "#7a4a22")
    straw = ""
    for x, y in [(40, 40), (100, 60), (150, 44), (60, 110), (130, 120), (90, 90)]:
        straw += (f'  <path d="M{x-12} {y} L{x+12} {y-4} M{x-10} {y+5} L{x+10} {y+1}" stroke="#f1cf6b" '
                  f'stroke-width="3" stroke-linecap="round"/>\n')
    trough = ('  <rect x="120" y="128" width="50" height="16" rx="6" fill="#9a6234" stroke="#5a3418" stroke-width="3"/>\n'
              '  <rect x="125" y="130" width="40" height="5" rx="2" fill="#9fd8ef"/>\n')
    svg("bed_pen", w, h, "An animal pen: trodden earth with straw and a water trough, behind a rail fence.",
        body + straw + trough + fence(w, h), grad("g", "#c99a5c", "#a0733e"))


def plot_locked():
    body, w, h = card("g", None, "#23512f")
    weeds = ""
    for x, y in [(36, 60), (70, 40), (120, 52), (160, 40), (48, 118), (96, 100), (150, 110), (110, 140)]:
        weeds += (f'  <path d="M{x} {y+14} C{x-10} {y} {x-6} {y-8} {x-2} {y-10} M{x} {y+14} C{x+2} {y-4} {x+8} {y-10} '
                  f'{x+12} {y-8}" stroke="#23512f" stroke-width="4" fill="none" stroke-linecap="round"/>\n')
    sign = ('  <rect x="60" y="66" width="76" height="46" rx="8" fill="#b07a4a" stroke="#5a3418" stroke-width="4"/>\n'
            '  <path d="M98 112 L98 144" stroke="#5a3418" stroke-width="8" stroke-linecap="round"/>\n'
            '  <path d="M68 74 L128 74" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>\n')
    svg("plot_locked", w, h, "A locked plot: overgrown with weeds, a blank wooden sign in the middle.",
        body + weeds + sign, grad("g", "#5e9a4c", "#3d7436"))


def plot_soil():
    body, w, h = card("g", None, "#5a3418")
    pegs = ""
    for x, y in [(22, 22), (174, 22), (22, 150), (174, 150)]:
        pegs += f'  <circle cx="{x}" cy="{y}" r="7" fill="#ffc23d" stroke="#9a6234" stroke-width="3"/>\n'
    svg("plot_soil", w, h, "A plot cleared and staked out, ready to be opened.", body + pegs,
        grad("g", "#a87446", "#7f5128"))


def upgrade_board():
    w, h = 196, 186
    body = ('  <ellipse cx="98" cy="178" rx="88" ry="8" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>\n'
            '  <rect x="8" y="12" width="180" height="162" rx="22" fill="#5a3418"/>\n'
            '  <rect x="12" y="8" width="172" height="160" rx="20" fill="url(#g)" stroke="#5a3418" stroke-width="4"/>\n'
            '  <rect x="22" y="18" width="152" height="140" rx="14" fill="#fff4d9" opacity="0.92"/>\n'
            '  <path d="M34 24 C70 18 126 18 162 24" stroke="#ffffff" stroke-width="4" stroke-linecap="round" fill="none"/>\n')
    svg("upgrade_board", w, h, "The upgrade board over a plot in upgrade mode: wood with a cream face.", body,
        grad("g", "#c48a55", "#8a5427"))


def ring():
    body = ('  <circle cx="32" cy="32" r="26" fill="none" stroke="#3b2a1c" stroke-opacity="0.45" stroke-width="10"/>\n'
            '  <circle cx="32" cy="32" r="26" fill="none" stroke="#fff4d9" stroke-opacity="0.35" stroke-width="5"/>\n')
    svg("ring_track", 64, 64, "The groove of a plot's cycle ring.", body)
    body = ('  <circle cx="32" cy="32" r="26" fill="none" stroke="url(#g)" stroke-width="8"/>\n'
            '  <circle cx="32" cy="32" r="26" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="2"/>\n')
    svg("ring_fill", 64, 64, "The cycle ring's fill, drawn radially as the cycle passes.", body,
        grad("g", "#ffe28a", "#ffc23d"))


def sickle_flying():
    body = ('  <path d="M18 96 C34 60 70 40 110 44" stroke="#fff4d9" stroke-opacity="0.55" stroke-width="16" '
            'stroke-linecap="round" fill="none" filter="url(#soft)"/>\n'
            '  <path d="M70 82 C46 80 30 60 34 38 C38 18 60 8 82 12 C104 16 120 34 120 54 C112 38 98 28 82 28 '
            'C64 28 52 42 54 58 C56 70 62 76 74 78 Z" fill="url(#g)" stroke="#4a565d" stroke-width="5" '
            'stroke-linejoin="round"/>\n'
            '  <path d="M46 40 C50 26 64 18 80 18" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n'
            '  <path d="M72 80 L52 112" stroke="#5a3418" stroke-width="18" stroke-linecap="round"/>\n'
            '  <path d="M72 80 L52 112" stroke="#c48a55" stroke-width="11" stroke-linecap="round"/>\n'
            '  <path d="M68 86 L76 74" stroke="#4a565d" stroke-width="12" stroke-linecap="round"/>\n')
    svg("sickle_flying", 128, 128, "The harvesting sickle in flight, with the swish of its swing.", body,
        grad("g", "#eef4f6", "#6c7b84", "1", "1"))


def day_slots():
    for name, top, bottom, rim, comment in [
            ("day_slot", "#fff4d9", "#f1dcae", "#c9a46a", "A day of the farm login still to come."),
            ("day_slot_current", "#ffe28a", "#ffc23d", "#9a6234", "A day of the farm login that is reached.")]:
        body = ('  <ellipse cx="64" cy="148" rx="54" ry="6" fill="#3b2a1c" opacity="0.3" filter="url(#soft)"/>\n'
                f'  <rect x="6" y="8" width="116" height="136" rx="20" fill="url(#g)" stroke="{rim}" stroke-width="5"/>\n'
                '  <path d="M22 18 C50 12 78 12 106 18" stroke="#ffffff" stroke-width="4" stroke-linecap="round" fill="none"/>\n')
        svg(name, 128, 152, comment, body, grad("g", top, bottom))


def bee_pack():
    body = ('  <ellipse cx="80" cy="150" rx="56" ry="8" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>\n'
            '  <path d="M40 50 L120 50 L126 140 C126 148 120 152 112 152 L48 152 C40 152 34 148 34 140 Z" '
            'fill="url(#g)" stroke="#9a6234" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <rect x="34" y="32" width="92" height="24" rx="10" fill="#d9434e" stroke="#8c1f2a" stroke-width="4"/>\n'
            '  <path d="M50 70 C60 64 100 64 110 70" stroke="#ffffff" stroke-opacity="0.6" stroke-width="5" '
            'stroke-linecap="round" fill="none"/>\n'
            '  <path d="M44 100 C70 112 90 112 116 100 L118 118 C90 130 70 130 42 118 Z" fill="#e39a1e" opacity="0.7"/>\n'
            '  <ellipse cx="118" cy="36" rx="12" ry="9" fill="#ffffff" opacity="0.8" stroke="#9fd8ef" stroke-width="2"/>\n'
            '  <ellipse cx="104" cy="38" rx="12" ry="9" fill="#ffffff" opacity="0.8" stroke="#9fd8ef" stroke-width="2"/>\n'
            '  <ellipse cx="112" cy="48" rx="14" ry="10" fill="#ffc23d" stroke="#3b2a1c" stroke-width="3"/>\n'
            '  <path d="M106 40 L106 56 M114 39 L114 57" stroke="#3b2a1c" stroke-width="4"/>\n')
    svg("bee_pack", 160, 160, "A bee pack: a jar of honey with a ribboned lid and a bee on it.", body,
        grad("g", "#ffe28a", "#e39a1e"))


def booster_badge():
    body = ('  <ellipse cx="48" cy="88" rx="34" ry="5" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>\n'
            '  <circle cx="48" cy="46" r="38" fill="url(#g)" stroke="#6e2027" stroke-width="4"/>\n'
            '  <path d="M52 16 L30 52 L46 52 L40 78 L66 40 L50 40 Z" fill="#ffc23d" stroke="#8a5427" '
            'stroke-width="3" stroke-linejoin="round"/>\n'
            '  <path d="M24 32 A28 24 0 0 1 72 30" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" fill="none" '
            'stroke-linecap="round"/>\n')
    svg("booster_badge", 96, 96, "A farm booster: a honey lightning bolt on a berry badge.", body,
        grad("g", "#ee6b74", "#b32c38"))


def rain_cloud():
    body = ('  <ellipse cx="64" cy="108" rx="44" ry="6" fill="#3b2a1c" opacity="0.25" filter="url(#soft)"/>\n'
            '  <path d="M30 80 C14 80 12 58 28 54 C26 36 48 28 58 40 C64 24 92 24 96 44 C114 42 120 64 106 72 '
            'C108 82 98 86 90 84 Z" fill="url(#g)" stroke="#5d8fa8" stroke-width="4" stroke-linejoin="round"/>\n'
            '  <path d="M36 52 C42 44 52 42 58 46" stroke="#ffffff" stroke-width="4" stroke-linecap="round" fill="none"/>\n'
            '  <path d="M42 92 L36 106 M64 92 L58 106 M86 92 L80 106" stroke="#3f8fd0" stroke-width="6" '
            'stroke-linecap="round"/>\n')
    svg("rain_cloud", 128, 116, "Rain: a soft blue cloud letting fall three drops.", body,
        grad("g", "#ffffff", "#bfe3f4"))


def guide_finger():
    body = ('  <ellipse cx="50" cy="112" rx="30" ry="5" fill="#3b2a1c" opacity="0.3" filter="url(#soft)"/>\n'
            '  <path d="M40 10 C48 10 52 16 52 24 L52 56 L74 60 C84 62 88 70 86 80 L80 102 C78 108 72 112 66 112 '
            'L42 112 C36 112 32 108 30 102 L20 74 C18 66 26 60 32 66 L34 70 L28 24 C28 16 32 10 40 10 Z" '
            'fill="url(#g)" stroke="#9a6234" stroke-width="4" stroke-linejoin="round"/>\n'
            '  <path d="M36 18 C40 14 46 16 46 22" stroke="#ffffff" stroke-width="3" stroke-linecap="round" fill="none"/>\n'
            '  <path d="M52 56 L52 74 M66 60 L66 76" stroke="#9a6234" stroke-opacity="0.6" stroke-width="3" '
            'stroke-linecap="round"/>\n')
    svg("guide_finger", 100, 120, "The guide's pointing hand, fingertip at the top.", body,
        grad("g", "#fff4d9", "#f1cf9b"))


def bottom_bar():
    body = ('  <ellipse cx="240" cy="92" rx="230" ry="8" fill="#3b2a1c" opacity="0.35" filter="url(#soft)"/>\n'
            '  <rect x="6" y="14" width="468" height="72" rx="30" fill="#5a3418"/>\n'
            '  <rect x="8" y="10" width="464" height="70" rx="28" fill="url(#g)" stroke="#5a3418" stroke-width="4"/>\n'
            '  <path d="M30 22 L450 22" stroke="#ffffff" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>\n'
            '  <path d="M60 50 L140 52 M200 48 L300 50 M340 52 L420 50" stroke="#5a3418" stroke-opacity="0.35" '
            'stroke-width="3" stroke-linecap="round"/>\n')
    svg("bottom_bar", 480, 96, "The farm's tool shelf: a wooden plank the tool buttons sit on.", body,
        grad("g", "#c48a55", "#8a5427"))


if __name__ == "__main__":
    for make in (bed_field, bed_flowers, bed_orchard, bed_pen, plot_locked, plot_soil, upgrade_board, ring,
                 sickle_flying, day_slots, bee_pack, booster_badge, rain_cloud, guide_finger, bottom_bar):
        make()
