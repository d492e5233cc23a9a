#!/usr/bin/env bash
# Runs the scripted reading session (bench/leak_session.cpp) on the real
# modules: start, ROUNDS rounds of 40 chapter changes, 10 searches and 10
# look-ups (default 5: 200, 50 and 50), close. First without a checker, for
# the heap in use and the peak resident size after every round; then under
# valgrind's memcheck with --leak-check=full, whose report goes to
# build/leak-session.valgrind.txt. Every run starts from a fresh copy of the
# settings, so the real ones are never changed. Under valgrind the heap
# figure reads 0, since valgrind replaces malloc; the peak size still shows.
#
#   bash scripts/leak-session.sh [ROUNDS]
#
# Needs build/test-modules and build/test-modules-config, which the test
# import_real_modules makes (cd build && ctest -R import_real_modules).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ROUNDS=${1:-5}
MODULES=$BUILD_DIR/test-modules
SETTINGS=$BUILD_DIR/test-modules-config/Versora
REPORT=$BUILD_DIR/leak-session.valgrind.txt

install_packages
if [ ! -f "$MODULES/KJV.vrd" ] || [ ! -d "$SETTINGS" ]; then
    say "No real modules in $MODULES: run (cd $BUILD_DIR && ctest -R import_real_modules) first"
    exit 1
fi
say "Building leak_session"
cmake --build "$BUILD_DIR" --target leak_session --parallel 2

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
fresh_settings() {
    rm -rf "${config:?}/Versora"
    cp -r "$SETTINGS" "$config/"
}
export XDG_CONFIG_HOME=$config VERSORA_MODULE_DIR=$MODULES QT_QPA_PLATFORM=offscreen

say "Session of $ROUNDS rounds without a checker"
fresh_settings
"$BUILD_DIR/bench/leak_session" "$ROUNDS"

say "The same session under valgrind memcheck (several minutes)"
fresh_settings
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
    --num-callers=40 --log-file="$REPORT" "$BUILD_DIR/bench/leak_session" "$ROUNDS"
sed -n '/HEAP SUMMARY/,/ERROR SUMMARY/p' "$REPORT" | sed 's/^==[0-9]*== //'
say "Full report: $REPORT"
