#!/usr/bin/env bash
# Takes the screenshot that the AppStream metainfo shows, dist/screenshot.png:
# the reader built in BUILD_DIR (default build/) at its first-start size and
# place, on Genesis 1 of the King James Version, in a virtual X display. It
# makes the modules it needs from Debian's SWORD modules in a temporary
# folder, with a settings file of its own. Needs xvfb, x11-apps (xwd) and
# netpbm.
#
#   bash scripts/take-screenshot.sh [BUILD_DIR]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_CONFIG_HOME=$WORK/config VERSORA_MODULE_DIR=$WORK/modules
export VERSORA_MODULE_PASSWORD=screenshot

for pair in "engKJV2006eb KJV" "engWEB2015eb WEB"; do
    read -r source code <<<"$pair"
    "$BUILD/tools/versora-tool" import "$source" "$code" >/dev/null
done

# The main window's first-start geometry is 640 x 480 at (50, 50); without a
# window manager it has no frame, so the crop is the window alone.
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24" bash -c '
    "$1" & reader=$!
    sleep 10
    xwd -root -silent >"$2"
    kill "$reader"' _ "$BUILD/versora" "$WORK/screen.xwd"
xwdtopnm "$WORK/screen.xwd" 2>/dev/null | pamcut -left 50 -top 50 -width 640 -height 480 \
    | pnmtopng >"$ROOT/dist/screenshot.png"
echo "Wrote $ROOT/dist/screenshot.png"
