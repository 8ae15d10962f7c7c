#!/usr/bin/env python3
"""Writes the 26 rank glyphs of the cards, assets/art/cards/rank_black_01.svg to rank_red_13.svg
(01 Ace, 02 to 10, 11 Jack, 12 Queen, 13 King). Every glyph is one centre-line path, stroked thick
with round ends and joins: a cream halo, a dark outline, the inked stroke with a soft top-to-bottom
gradient and a highlight along its top. All 26 share one 50 x 56 canvas so they sit in the same
corner box whatever the rank, except "10", which has a wider 62 x 56 canvas of its own so its two
digits keep their room (the card moves its corner suit aside for it).

    tools/art/card_ranks.py            (rewrites the files; edit the shapes here, not in the files)"""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "art" / "cards"
W, H = 50, 56
W10 = 62  # the canvas of "10"

# Centre lines in the 50 x 56 canvas (62 x 56 for "10"); strokes are 9 wide.
SHAPES = {
    1: ("Ace", "M10 46 L25 7.5 L40 46 M16 33 H34"),
    2: ("2", "M12 16 C12 10 17.5 6.5 25 6.5 C33 6.5 38 11 38 17.5 C38 26 30 31 12 46 H39"),
    3: ("3", "M12 12 C15 8.5 19.5 6.5 25 6.5 C33 6.5 37 11 37 16.5 C37 22 32 25.5 24 25.5 "
             "C33 25.5 39 30 39 36.5 C39 43 33 46.5 25 46.5 C19 46.5 14 44.5 11.5 40.5"),
    4: ("4", "M31 46 V7.5 L10 34.5 H40"),
    5: ("5", "M37 7.5 H16 L14 24.5 C17 22.5 21 21.5 25 21.5 C33 21.5 38.5 27 38.5 34 "
             "C38.5 41.5 32.5 46.5 24.5 46.5 C18.5 46.5 14 44.5 11.5 40.5"),
    6: ("6", "M35 10.5 C32 8 29 6.5 25 6.5 C16 6.5 11.5 15 11.5 28 C11.5 40 17 46.5 25 46.5 "
             "C33 46.5 38.5 41 38.5 33.5 C38.5 26 33 21.5 25.5 21.5 C19 21.5 13.5 25 11.5 30"),
    7: ("7", "M11 7.5 H39 C32 18 26 30 22 46"),
    8: ("8", "M25 25.5 C18 25.5 14 21.5 14 16 C14 10.5 18.5 6.5 25 6.5 C31.5 6.5 36 10.5 36 16 "
             "C36 21.5 32 25.5 25 25.5 Z M25 25.5 C17 25.5 12 30 12 36 C12 42 17.5 46.5 25 46.5 "
             "C32.5 46.5 38 42 38 36 C38 30 33 25.5 25 25.5 Z"),
    9: ("9", "M15 42.5 C18 45 21 46.5 25 46.5 C34 46.5 38.5 38 38.5 25 C38.5 13 33 6.5 25 6.5 "
             "C17 6.5 11.5 12 11.5 19.5 C11.5 27 17 31.5 24.5 31.5 C31 31.5 36.5 28 38.5 23"),
    10: ("10", "M8.5 14 L14.5 8 V46 M41 7 C47 7 51.5 15 51.5 26.5 C51.5 38 47 46 41 46 "
               "C35 46 30.5 38 30.5 26.5 C30.5 15 35 7 41 7 Z"),
    11: ("Jack", "M22 7.5 H39 M32 7.5 V34 C32 42 28 46.5 21.5 46.5 C15.5 46.5 11.5 43 10.5 37"),
    12: ("Queen", "M25 6.5 C33 6.5 38.5 14.5 38.5 26.5 C38.5 38.5 33 46.5 25 46.5 C17 46.5 11.5 38.5 11.5 26.5 "
                  "C11.5 14.5 17 6.5 25 6.5 Z M28 36 L40 48"),
    13: ("King", "M13 7.5 V46 M38 7.5 L14 31 M21 24 L39 46"),
}

INKS = {
    # name: (light, mid, dark, outline); ink reads as dark, berry as mid, so the two suits' colours
    # also differ in lightness, not hue alone
    "black": ("#56402d", "#3b2a1c", "#2a1c10", "#170e07"),
    "red": ("#e65a64", "#d9434e", "#b02c38", "#6e1722"),
}


def glyph(number, colour):
    name, d = SHAPES[number]
    light, mid, dark, outline = INKS[colour]
    width = 9
    w = W10 if number == 10 else W
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{H}" viewBox="0 0 {w} {H}">
  <!-- Rank glyph: {name}, {"ink" if colour == "black" else "berry"} (the {colour} suits). Written by tools/art/card_ranks.py. -->
  <defs>
    <path id="line" d="{d}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>
    <linearGradient id="ink" x1="0" y1="6" x2="0" y2="48" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.45" stop-color="{mid}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
    <mask id="inside" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{H}">
      <use xlink:href="#line" stroke="#ffffff" stroke-width="{width}"/>
    </mask>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%">
      <feGaussianBlur stdDeviation="1.2"/>
    </filter>
  </defs>
  <!-- soft shadow below, a cream halo that keeps it clear of any art, the outline, the ink -->
  <use xlink:href="#line" transform="translate(0 1.8)" stroke="#3b2a1c" stroke-width="{width + 4}" opacity="0.35" filter="url(#soft)"/>
  <use xlink:href="#line" stroke="#fff8e6" stroke-width="{width + 7.5}" opacity="0.9"/>
  <use xlink:href="#line" stroke="{outline}" stroke-width="{width + 4}"/>
  <use xlink:href="#line" stroke="url(#ink)" stroke-width="{width}"/>
  <!-- highlight on top: the line again, nudged up and left, seen only inside the stroke -->
  <g mask="url(#inside)">
    <use xlink:href="#line" transform="translate(-1.2 -2.6)" stroke="#ffffff" stroke-width="{width - 6}" opacity="0.28"/>
  </g>
</svg>
"""


def main():
    for colour in INKS:
        for number in SHAPES:
            (OUT / f"rank_{colour}_{number:02}.svg").write_text(glyph(number, colour))


if __name__ == "__main__":
    main()
