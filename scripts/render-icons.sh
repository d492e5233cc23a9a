#!/usr/bin/env bash
# Renders res/versora.svg into the PNGs of res/icons, one per hicolor size,
# which the build compiles into the program and an install puts into the
# icon theme. Run it after changing the SVG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../res"
for size in 16 22 24 32 48 64 128 256 512; do
    rsvg-convert --width "$size" --height "$size" versora.svg --output "icons/versora-$size.png"
done
