#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc) and runs the whole CTest suite under them: the core tests, the widget
# tests offscreen, versora-tool and the import of the real SWORD modules.
#
#   bash scripts/run-sanitized-tests.sh
#
# The build lives in build-asan/ (or VERSORA_SANITIZE_BUILD_DIR). Any
# sanitizer report ends the process that made it with a failure, so the test
# that ran it fails. Leaks are checked at every process exit, Qt's and
# libsword's included: none needs a suppression.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SANITIZE_BUILD_DIR=${VERSORA_SANITIZE_BUILD_DIR:-$ROOT/build-asan}

# Exported before the build too: gtest_discover_tests runs each test program
# while building.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

install_packages
say "Configuring the sanitizer build in $SANITIZE_BUILD_DIR"
cmake -S "$ROOT" -B "$SANITIZE_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${COMPILER_CACHE[@]}" -DVERSORA_SANITIZE=ON -DVERSORA_WERROR=ON >/dev/null
say "Building"
cmake --build "$SANITIZE_BUILD_DIR" --parallel "$(nproc)"
say "Running the tests under the sanitizers"
export QT_QPA_PLATFORM=offscreen
cd "$SANITIZE_BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 1800
