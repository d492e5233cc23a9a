#!/usr/bin/env bash
# Import time of the real modules: versora-tool import of each SWORD module
# into a scratch folder, wall clock, median of RUNS runs (default 3).
#
#   bash bench/import-time.sh [BUILD_DIR]      (default: build)
#   RUNS=5 bash bench/import-time.sh
set -euo pipefail
BUILD_DIR=${1:-build}
RUNS=${RUNS:-3}
TOOL="$BUILD_DIR/tools/versora-tool"
[ -x "$TOOL" ] || { echo "no $TOOL: build first" >&2; exit 1; }

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
# A password of the scratch run's own, generated into its own settings.
export XDG_CONFIG_HOME="$SCRATCH/config"
unset VERSORA_MODULE_PASSWORD

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-14s %-8s %-26s %s\n' "SWORD module" "code" "runs (s)" "median (s)"
total=0
for pair in engKJV2006eb:KJV engWEB2015eb:WEB StrongsGreek:Greek StrongsHebrew:Hebrew; do
    source=${pair%%:*} code=${pair##*:}
    times=()
    for _ in $(seq "$RUNS"); do
        start=$(date +%s.%N)
        "$TOOL" import "$source" "$code" --modules "$SCRATCH/modules" >/dev/null 2>&1
        end=$(date +%s.%N)
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')")
    done
    med=$(printf '%s\n' "${times[@]}" | median)
    total=$(awk -v a="$total" -v b="$med" 'BEGIN { print a + b }')
    printf '%-14s %-8s %-26s %.2f\n' "$source" "$code" "$(printf '%.2f ' "${times[@]}")" "$med"
done
printf 'all four, sum of medians: %.2f s\n' "$total"
