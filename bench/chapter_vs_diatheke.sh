#!/usr/bin/env bash
# Whole process against whole process: `versora-tool chapter KJV "Rev 22"`
# against `diatheke -b engKJV2006eb -k "Rev 22"` on the same KJV text.
# The runs alternate, so that a change in the machine's load hits both
# alike. Prints the median wall time and the median CPU time (user +
# system) of each over RUNS runs, after one warm-up run each, and the ratios.
#
#     bench/chapter_vs_diatheke.sh [BUILD_DIR]        (RUNS=31 by default)
#
# The tool reads KJV.vrd from VERSORA_MODULE_DIR, else BUILD_DIR/test-modules
# (made by the import_real_modules test), with the module password of
# VERSORA_MODULE_PASSWORD or of the settings file under XDG_CONFIG_HOME, else
# BUILD_DIR/test-modules-config.
#
# A module checks the password with PBKDF2 (100,000 iterations) the first
# time a settings file's password meets it; the settings then remember the
# acceptance and later runs skip the slow hash. The first line is such a
# later run, what a user meets every day; the third line is a first run,
# each time with a fresh settings folder that holds only the password.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=$(cd "${1:-$ROOT/build}" && pwd)
export RUNS=${RUNS:-31}
export VERSORA_MODULE_DIR=${VERSORA_MODULE_DIR:-$BUILD_DIR/test-modules}
export XDG_CONFIG_HOME=${XDG_CONFIG_HOME:-$BUILD_DIR/test-modules-config}
export TOOL=$BUILD_DIR/tools/versora-tool
export REFERENCE=${REFERENCE:-Rev 22}

[ -x "$TOOL" ] || { echo "no $TOOL: build first" >&2; exit 1; }
[ -f "$VERSORA_MODULE_DIR/KJV.vrd" ] || { echo "no KJV.vrd in $VERSORA_MODULE_DIR" >&2; exit 1; }
command -v diatheke >/dev/null || { echo "diatheke is not installed" >&2; exit 1; }
"$TOOL" chapter KJV "$REFERENCE" >/dev/null || { echo "versora-tool failed" >&2; exit 1; }

python3 - <<'PY'
import os, statistics, subprocess, tempfile, time

runs, reference, tool = int(os.environ["RUNS"]), os.environ["REFERENCE"], os.environ["TOOL"]
modules = os.environ["VERSORA_MODULE_DIR"]

def module_password():
    # Read, never printed.
    if os.environ.get("VERSORA_MODULE_PASSWORD"):
        return os.environ["VERSORA_MODULE_PASSWORD"]
    path = os.path.join(os.environ["XDG_CONFIG_HOME"], "Versora", "Versora.ini")
    section = None
    for line in open(path, encoding="utf-8"):
        line = line.strip()
        if line.startswith("["):
            section = line[1:-1].lower()
        elif section == "modules" and line.lower().startswith("password="):
            return line.split("=", 1)[1]
    raise SystemExit("no module password configured")

def fresh_settings(folder):
    os.makedirs(os.path.join(folder, "Versora"), exist_ok=True)
    path = os.path.join(folder, "Versora", "Versora.ini")
    with open(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w") as settings:
        settings.write("[Modules]\nPassword=" + module_password() + "\n")

def run(command, environment):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, env=environment)
    _, status, usage = os.wait4(process.pid, 0)
    wall = (time.perf_counter() - start) * 1000
    if status != 0:
        raise SystemExit(f"{command[0]} failed")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000

FIRST_RUN = "versora-tool, first run"
with tempfile.TemporaryDirectory() as folder:
    first_run = dict(os.environ, XDG_CONFIG_HOME=folder)
    first_run.pop("VERSORA_MODULE_PASSWORD", None)
    commands = {
        "versora-tool": ([tool, "chapter", "KJV", reference], os.environ),
        "diatheke": (["diatheke", "-b", "engKJV2006eb", "-k", reference], os.environ),
        FIRST_RUN: ([tool, "chapter", "KJV", reference], first_run),
    }
    times = {name: [] for name in commands}
    fresh_settings(folder)
    for name, (command, environment) in commands.items():
        run(command, environment)
    for _ in range(runs):
        for name, (command, environment) in commands.items():
            if name == FIRST_RUN:
                fresh_settings(folder)
            times[name].append(run(command, environment))

medians = {}
for name, samples in times.items():
    wall = statistics.median(s[0] for s in samples)
    cpu = statistics.median(s[1] for s in samples)
    medians[name] = (wall, cpu)
    print(f"{name:24s} wall {wall:7.1f} ms   cpu {cpu:7.1f} ms   ({runs} runs)")
load = os.getloadavg()[0]
for name in ("versora-tool", FIRST_RUN):
    wall = medians["diatheke"][0] / medians[name][0]
    cpu = medians["diatheke"][1] / medians[name][1]
    print(f"diatheke / {name}: {wall:.1f} (wall), {cpu:.1f} (cpu)")
print(f"'{reference}'; load average {load:.1f} on {os.cpu_count()} cores")
PY
