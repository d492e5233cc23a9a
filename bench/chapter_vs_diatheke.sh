#!/usr/bin/env bash
# Whole process against whole process: `versora-tool chapter KJV "Rev 22"`
# against `diatheke -b engKJV2006eb -k "Rev 22"` on the same KJV text. Prints
# the median wall time of each over RUNS runs (after one warm-up run each)
# and the ratio.
#
#     bench/chapter_vs_diatheke.sh [BUILD_DIR]        (RUNS=31 by default)
#
# The tool reads KJV.vrd from VERSORA_MODULE_DIR, else BUILD_DIR/test-modules,
# with the configured module password.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${1:-$ROOT/build}
RUNS=${RUNS:-31}
export VERSORA_MODULE_DIR=${VERSORA_MODULE_DIR:-$BUILD_DIR/test-modules}
TOOL=$BUILD_DIR/tools/versora-tool
REFERENCE=${REFERENCE:-Rev 22}

[ -x "$TOOL" ] || { echo "no $TOOL: build first" >&2; exit 1; }
[ -f "$VERSORA_MODULE_DIR/KJV.vrd" ] || { echo "no KJV.vrd in $VERSORA_MODULE_DIR" >&2; exit 1; }
command -v diatheke >/dev/null || { echo "diatheke is not installed" >&2; exit 1; }
"$TOOL" chapter KJV "$REFERENCE" >/dev/null || { echo "versora-tool failed" >&2; exit 1; }

python3 - "$RUNS" "$REFERENCE" "$TOOL" <<'PY'
import statistics, subprocess, sys, time

runs, reference, tool = int(sys.argv[1]), sys.argv[2], sys.argv[3]
commands = {
    "versora-tool": [tool, "chapter", "KJV", reference],
    "diatheke": ["diatheke", "-b", "engKJV2006eb", "-k", reference],
}

def median_ms(command):
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times), min(times), max(times)

results = {name: median_ms(command) for name, command in commands.items()}
for name, (median, low, high) in results.items():
    print(f"{name:13s} median {median:7.1f} ms   (min {low:.1f}, max {high:.1f}, {runs} runs)")
ratio = results["diatheke"][0] / results["versora-tool"][0]
print(f"versora-tool is {ratio:.1f} times as fast as diatheke on '{reference}'")
PY
