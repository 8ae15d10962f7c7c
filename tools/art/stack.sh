#!/bin/sh
# Stacks full-screen scene layers (back to front) into one PNG, to judge a scene's depth.
# Usage: tools/art/stack.sh OUT.png LAYER.svg...   (layers share the 1920 x 1080 canvas)
set -eu
out=$1; shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
i=0
for svg in "$@"; do
  i=$((i + 1))
  rsvg-convert --width 1920 --height 1080 "$svg" -o "$tmp/$(printf %02d $i).png"
done
convert "$tmp"/*.png -background none -flatten "$out"
