#!/bin/sh
# Draws the program's icon, setup.ico, with ImageMagick: a teal tile, as the progress window's
# surface, with a white arrow down into a tray. Drawn at 48 pixels and scaled for 32 and 16;
# 16 colours keep the file small (the program's size has a budget). Run from this folder; the result is committed.
set -eu
convert -size 48x48 xc:none \
    -fill '#008080' -draw 'roundrectangle 1,1 46,46 7,7' \
    -fill white -draw 'rectangle 20,7 27,22' -draw 'polygon 12,21 35,21 23.5,33' \
    -draw 'rectangle 9,36 38,40' -draw 'rectangle 9,30 13,40' -draw 'rectangle 34,30 38,40' \
    tile.png
convert tile.png \( -clone 0 -resize 32x32 \) \( -clone 0 -resize 16x16 \) -colors 16 setup.ico
rm tile.png
