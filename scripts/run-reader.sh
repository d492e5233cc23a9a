#!/usr/bin/env bash
# Installs what the project needs, builds it, makes the modules from the
# SWORD modules that Debian ships (once), and starts the reader.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages
build_project
import_modules

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    say "There is no display to show the reader on."
    say "On a machine without one, start it inside a virtual display:"
    echo "    xvfb-run -a bash scripts/run-reader.sh"
    exit 1
fi
say "Starting the reader"
exec "$BUILD_DIR/versora" "$@"
