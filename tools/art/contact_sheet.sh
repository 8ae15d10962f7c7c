#!/bin/sh
# Renders every SVG under assets/art into one contact sheet so the art can be reviewed at a glance.
# Usage: tools/art/contact_sheet.sh [OUT.png]   (default build/art/contact_sheet.png)
# Needs rsvg-convert (librsvg2-bin) and montage (imagemagick).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/art/contact_sheet.png}
tiles=$(mktemp -d)
trap 'rm -rf "$tiles"' EXIT INT TERM

for svg in "$root"/assets/art/*.svg; do
  name=$(basename "$svg" .svg)
  # Fit each picture into a 320 x 200 tile; wide scenes keep their proportions.
  rsvg-convert --keep-aspect-ratio --width 320 --height 200 --background-color '#c8c0b0' \
    "$svg" -o "$tiles/$name.png"
done

mkdir -p "$(dirname "$out")"
montage -font DejaVu-Sans -label '%t' "$tiles"/*.png -tile 6x -geometry '320x200>+8+8' -pointsize 14 \
  -background '#efe9dc' "$out"
echo "$out"
