#!/usr/bin/env python3
"""Composes sample cards from the layers under assets/art/cards, with the layout that the game
uses (assets/art/cards/README.md), and renders them into one contact sheet: every rank of every
suit, the backs, every special kind, every overlay on a card, each at 100 % and at 60 % of the
level scale, and a small board. Sizes are screen pixels for a 1280 x 720 window unless --px
says otherwise (1.5 for 1920 x 1080).

    tools/art/cards_sheet.py [OUT.png] [--px 1.0] [--only ranks,specials,overlays,board]"""
import argparse
import base64
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CARDS = ROOT / "assets" / "art" / "cards"
ART = ROOT / "assets" / "art"
CARD_SCALE = 48 / 55  # the card object's scale for a level scale of 1

# The card layout in card units: (x, y, width, height) from the card's top-left corner, y down.
CARD_W, CARD_H = 110, 150
RANK_BOX = (8, 7, 50, 56)
CORNER_SUIT_BOX = (57, 10, 36, 36)
RANK_BOX_10 = (6, 7, 62, 56)  # "10" is wider and moves the corner suit aside
CORNER_SUIT_BOX_10 = (68, 12, 32, 32)
CENTRE_SUIT_BOX = (21, 69, 68, 68)
ACE_SUIT_BOX = (17, 66, 76, 76)
ACE_WREATH_BOX = (9, 60, 92, 84)
COURT_BOX = (12, 62, 86, 76)
SHADOW_BOX = (-10, -8, 130, 170)
GLOW_BOX = (-20, -20, 150, 190)

KINDS = ["spade", "heart", "club", "diamond"]
TOPS = ["bandage", "key_gray", "key_blue", "key_green", "key_red", "lock_gray", "lock_blue", "lock_green",
        "lock_red", "moss_green", "moss_red", "vine_green", "vine_red", "leaves", "chain", "add", "subtract",
        "lucky", "upper_triangle", "lower_triangle", "remove_letter", "letter", "spade", "heart", "club",
        "diamond", "remove_letter_red", "letter_red", "key_purple", "lock_purple"]

_cache = {}


def raster(path, w, h):
    key = (path, round(w), round(h))
    if key not in _cache:
        png = subprocess.run(["rsvg-convert", "--width", str(max(1, round(w))), "--height", str(max(1, round(h))),
                              str(path)], check=True, capture_output=True).stdout
        _cache[key] = base64.b64encode(png).decode()
    return _cache[key]


def layer(name, box, k, ox, oy, extra=""):
    """One layer `name` (a file under cards/ or art/) placed at `box` card units, scale k px/unit."""
    path = CARDS / f"{name}.svg"
    if not path.exists():
        path = ART / f"{name}.svg"
    x, y, w, h = box
    return (f'<image x="{ox + x * k:.2f}" y="{oy + y * k:.2f}" width="{round(w * k)}" height="{round(h * k)}" {extra}'
            f'xlink:href="data:image/png;base64,{raster(path, w * k, h * k)}"/>')


def card(k, ox, oy, kind=None, number=None, ctype="normal", tops=(), face_up=True, leaves=0, chains=0,
         select=False, hint=False):
    """The layers of one card, composed as the card object draws it."""
    out = [layer("card_shadow", SHADOW_BOX, k, ox, oy)]
    if select:
        out.append(layer("card_select", GLOW_BOX, k, ox, oy))
    if hint:
        out.append(layer("card_hint", GLOW_BOX, k, ox, oy))
    full = (0, 0, CARD_W, CARD_H)
    triangle = "upper_triangle" in tops or "lower_triangle" in tops
    if ctype in ("joker", "turnover") or ctype.startswith("lucky"):
        out.append(layer(f"{ctype}_face" if face_up else "card_back", full, k, ox, oy))
        return out
    if not face_up and not triangle and "letter" not in tops and "letter_red" not in tops:
        out.append(layer("card_back" if ctype == "normal" else f"card_back_{ctype}", full, k, ox, oy))
        return out
    if not triangle:
        out.append(layer("card_face" if ctype == "normal" else f"card_face_{ctype}", full, k, ox, oy))
        red = KINDS.index(kind) % 2 == 1
        if number is not None:
            out.append(layer(f"rank_{'red' if red else 'black'}_{number:02}",
                             RANK_BOX_10 if number == 10 else RANK_BOX, k, ox, oy))
        out.append(layer(f"suit_{kind}", CORNER_SUIT_BOX_10 if number == 10 else CORNER_SUIT_BOX, k, ox, oy))
        if number == 1:
            out.append(layer("ace_wreath", ACE_WREATH_BOX, k, ox, oy))
            out.append(layer(f"suit_{kind}", ACE_SUIT_BOX, k, ox, oy))
        elif number in (11, 12, 13):
            out.append(layer({11: "court_jack", 12: "court_queen", 13: "court_king"}[number], COURT_BOX, k, ox, oy))
        else:
            out.append(layer(f"suit_{kind}", CENTRE_SUIT_BOX, k, ox, oy))
    for top in TOPS:  # overlays in CardTop order, the later above the earlier
        if top not in tops:
            continue
        if top == "leaves":
            if leaves > 0:
                out.append(layer(f"top_leaves_{leaves}", full, k, ox, oy))
        elif top == "chain":
            if chains > 0:
                out.append(layer(f"top_chain_{chains}", full, k, ox, oy))
        else:
            out.append(layer(f"top_{top}", full, k, ox, oy))
    return out


class Sheet:
    def __init__(self, px):
        self.px = px
        self.parts = []
        self.y = 16
        self.width = 0

    def title(self, text):
        self.y += 8
        self.parts.append(f'<text x="16" y="{self.y + 16}" font-family="sans-serif" font-weight="bold" '
                          f'font-size="18" fill="#3b2a1c">{text}</text>')
        self.y += 28

    def row(self, cards, scale, label=None):
        """Cards as keyword dicts, laid out left to right at `scale` of the level scale."""
        k = self.px * CARD_SCALE * scale
        gap = 12 * k + 6
        x = 16
        for spec in cards:
            self.parts.extend(card(k, x + 10 * k, self.y + 10 * k, **spec))
            x += CARD_W * k + gap
        self.width = max(self.width, x)
        self.y += CARD_H * k + 24 * k + 8

    def svg(self):
        h = self.y + 16
        w = max(self.width + 16, 400)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{w:.0f}" height="{h:.0f}" viewBox="0 0 {w:.0f} {h:.0f}">'
                f'<rect width="100%" height="100%" fill="#5d9a55"/>' + "".join(self.parts) + "</svg>")


def plain(kind, number, **more):
    return dict(kind=kind, number=number, **more)


def sections(sheet, only):
    if "ranks" in only:
        for scale in (1.0, 0.6):
            sheet.title(f"Every rank of every suit, {round(scale * 100)} %")
            for kind in KINDS:
                sheet.row([plain(kind, n) for n in range(1, 14)], scale)
    if "specials" in only:
        specials = [
            dict(kind="spade", face_up=False), dict(kind="spade", ctype="gold", face_up=False),
            dict(kind="spade", ctype="blue", face_up=False),
            plain("heart", 7, ctype="gold"), plain("club", 12, ctype="gold"), plain("diamond", 10, ctype="blue"),
            plain("spade", 1, ctype="blue"), dict(ctype="joker"), dict(ctype="turnover"),
            dict(ctype="lucky_black"), dict(ctype="lucky_red"), dict(ctype="lucky_spade"),
            dict(ctype="lucky_heart"), dict(ctype="lucky_club"), dict(ctype="lucky_diamond")]
        for scale in (1.0, 0.6):
            sheet.title(f"Backs, gold, blue, joker, turnover and lucky cards, {round(scale * 100)} %")
            sheet.row(specials, scale)
    if "overlays" in only:
        samples = []
        suits = ["spade", "heart", "club", "diamond"]
        for i, top in enumerate(TOPS):
            spec = plain(suits[i % 4], [10, 7, 12, 3, 1, 8, 13, 5][i % 8], tops=(top,))
            if top == "leaves":
                spec["leaves"] = 3
            if top == "chain":
                spec["chains"] = 5
            samples.append(spec)
        counts = ([plain("heart", 9, tops=("leaves",), leaves=n) for n in range(1, 6)]
                  + [plain("spade", 4, tops=("chain",), chains=n) for n in range(1, 6)])
        combos = [plain("club", 6, ctype="gold", tops=("lock_blue",)), plain("heart", 11, tops=("add", "moss_green")),
                  plain("diamond", 2, tops=("subtract", "vine_red")), plain("spade", 13, ctype="blue", tops=("lucky",)),
                  plain("heart", 5, ctype="gold", tops=("chain",), chains=3),
                  plain("club", 9, tops=("spade", "club")), plain("diamond", 12, tops=("heart", "diamond"))]
        for scale in (1.0, 0.6):
            sheet.title(f"Every overlay on a card, {round(scale * 100)} %")
            sheet.row(samples[:15], scale)
            sheet.row(samples[15:], scale)
            sheet.row(counts, scale)
            sheet.row(combos, scale)
    if "board" in only:
        sheet.title("The board view in a 1280 x 720 window, level scale 1 and 0.7")
        board(sheet, 1.0)
        board(sheet, 0.7)


def board(sheet, level_scale=1.0):
    """A 1280 x 720 window of the board view: the backdrop, the cloth, three peaks laid out as the
    deal lays them out (50 units a column, 70 a row, y up from the window's centre), the stock
    and the waste on their markers, a selected card and a hinted one."""
    px = sheet.px
    fw, fh = 1280 * px, 720 * px
    ox, oy = 16, sheet.y
    cover = fw / 1920
    for name in ("backdrop_sky", "backdrop_hills", "backdrop_valley", "board_table"):
        path = CARDS / f"{name}.svg" if (CARDS / f"{name}.svg").exists() else ART / f"{name}.svg"
        sheet.parts.append(f'<image x="{ox}" y="{oy}" width="{fw:.0f}" height="{fh:.0f}" '
                           f'xlink:href="data:image/png;base64,{raster(path, 1920 * cover, 1080 * cover)}"/>')
    k = px * CARD_SCALE * level_scale

    def at(x, y):  # layout position (centre, y up) to the card box's top-left corner on the sheet
        return ox + fw / 2 + x * px - CARD_W / 2 * k, oy + fh / 2 - y * px - CARD_H / 2 * k

    x_count, y_count = 20, 4
    rows = [[3, 9, 15], [2, 4, 8, 10, 14, 16], [1, 3, 5, 7, 9, 11, 13, 15, 17], list(range(0, 20, 2))]
    faces = [("spade", 4), ("heart", 5, "key_blue"), ("club", 6), ("diamond", 7), ("heart", 1), ("spade", 12, "vine_green"),
             ("club", 9), ("diamond", 13), ("spade", 10, "moss_green"), ("heart", 11)]
    n = 0
    for r, cols in enumerate(rows):
        for c in cols:
            x = level_scale * 50 * (c - x_count * 0.5 + 1)
            y = level_scale * 70 * (y_count * 0.5 - r + 0.5) - 51
            spec = dict(kind="spade", face_up=False)
            if r == 3:
                kind, number, *tops = faces[n % len(faces)]
                spec = dict(kind=kind, number=number, tops=tuple(tops), hint=(n == 4))
                n += 1
            if (r, c) == (1, 8):
                spec = dict(kind="club", ctype="gold", face_up=False)
            sheet.parts.extend(card(k, *at(x - 50 * level_scale, y), **spec))
    sheet.parts.append(layer("stock_marker", (-10, -10, 130, 170), k, *at(-420, -250)))
    sheet.parts.append(layer("waste_marker", (-10, -10, 130, 170), k, *at(-60, -250)))
    for i in range(6):
        sheet.parts.extend(card(k, *at(-300 - 5 * i, -250), kind="heart", face_up=False))
    sheet.parts.extend(card(k, *at(-60, -250), kind="club", number=8))
    sheet.parts.extend(card(k, *at(-60, -240), kind="diamond", number=9, select=True))
    sheet.width = max(sheet.width, 16 + fw)
    sheet.y += fh + 16


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out", nargs="?", default=str(ROOT / "build" / "art" / "cards_sheet.png"))
    ap.add_argument("--px", type=float, default=1.0)
    ap.add_argument("--only", default="ranks,specials,overlays,board")
    a = ap.parse_args()
    sheet = Sheet(a.px)
    sections(sheet, a.only.split(","))
    out = pathlib.Path(a.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    svg = out.with_suffix(".svg")
    svg.write_text(sheet.svg())
    subprocess.run(["rsvg-convert", str(svg), "-o", str(out)], check=True)
    svg.unlink()
    print(out)


if __name__ == "__main__":
    sys.exit(main())
