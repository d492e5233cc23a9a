#!/usr/bin/env bash
# Start-up of the reader to its first chapter, offscreen, and its memory:
# runs build/bench/bench_startup (the program's own start-up, ending once the
# window stands with the chapter shown) RUNS times (default 20) and prints
# the median of
#   process    wall clock from exec to exit, loading the libraries included
#   in-process wall clock from main() to the first chapter shown
#   cpu        the process's CPU time (user + system)
#   max rss    the process's peak resident memory
# for a first run, whose settings have not yet remembered that the modules
# accept the password (each module pays the slow password hash), for the
# later runs, which have, and for later runs on the same modules without
# the commentaries. The settings are a scratch copy of CONFIG_DIR.
#
#   bash bench/startup.sh [BUILD_DIR]          (default: build)
#   RUNS=50 MODULE_DIR=build/test-modules CONFIG_DIR=build/test-modules-config \
#       bash bench/startup.sh
set -euo pipefail
BUILD_DIR=${1:-build}
RUNS=${RUNS:-20}
MODULE_DIR=${MODULE_DIR:-$BUILD_DIR/test-modules}
CONFIG_DIR=${CONFIG_DIR:-$BUILD_DIR/test-modules-config}
PROGRAM="$BUILD_DIR/bench/bench_startup"
[ -x "$PROGRAM" ] || { echo "no $PROGRAM: build first" >&2; exit 1; }
[ -f "$CONFIG_DIR/Versora/Versora.ini" ] || { echo "no settings in $CONFIG_DIR: run ctest -R import_fixture first" >&2; exit 1; }

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$SCRATCH" VERSORA_MODULE_DIR="$MODULE_DIR"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$SCRATCH/runtime}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# A password from the environment is never remembered; the settings' is.
unset VERSORA_MODULE_PASSWORD

# Settings as a new user has them: the password, nothing remembered.
fresh_settings() {
    rm -rf "$SCRATCH/Versora"
    cp -r "$CONFIG_DIR/Versora" "$SCRATCH/"
    sed -i '/^Verified=/d' "$SCRATCH/Versora/Versora.ini"
}

# One run: "process_ms in_process_ms cpu_ms max_rss_kib".
run_once() {
    local start end line
    start=$(date +%s%N)
    line=$("$PROGRAM" 2>/dev/null)
    end=$(date +%s%N)
    sed -E 's/to_first_chapter_ms=([0-9]+) cpu_ms=([0-9]+) max_rss_kib=([0-9]+)/\1 \2 \3/' <<<"$line" |
        awk -v wall=$(((end - start) / 1000000)) '{ print wall, $1, $2, $3 }'
}

median_of() { # column
    awk -v c="$1" '{ print $c }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

report() { # label, file of runs
    printf '%-26s %5d %12d %12d %8d %10.1f\n' "$1" "$(wc -l <"$2")" "$(median_of 1 <"$2")" \
        "$(median_of 2 <"$2")" "$(median_of 3 <"$2")" "$(awk -v k="$(median_of 4 <"$2")" 'BEGIN { print k / 1024 }')"
}

# The same folder without its commentaries, for the later runs side by side:
# finding a commentary reads only its metadata, and the Commentary page reads
# nothing until it is in front.
NO_COMMENTARIES="$SCRATCH/no-commentaries"
mkdir "$NO_COMMENTARIES"
for module in "$MODULE_DIR"/*.vrd; do
    case $(basename "$module") in MHCC.vrd | Scofield.vrd | TDavid.vrd) ;; *) ln -s "$(realpath "$module")" "$NO_COMMENTARIES/" ;; esac
done

: >"$SCRATCH/first" && : >"$SCRATCH/later" && : >"$SCRATCH/bare"
for _ in $(seq "$RUNS"); do
    fresh_settings
    run_once >>"$SCRATCH/first"
    run_once >>"$SCRATCH/later"
    VERSORA_MODULE_DIR="$NO_COMMENTARIES" run_once >>"$SCRATCH/bare"
done
printf '%-26s %5s %12s %12s %8s %10s\n' "" runs "process ms" "in-proc ms" "cpu ms" "rss MiB"
report "first run (hash)" "$SCRATCH/first"
report "later run (remembered)" "$SCRATCH/later"
report "later, no commentaries" "$SCRATCH/bare"
