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
# Every open checks the module password with PBKDF2, at the cost the module
# asks for (100,000 iterations). A third line shows what the rest costs: the
# tool on a copy of KJV.vrd, in a temporary folder, whose verifier takes one
# iteration of the same password.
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
import hashlib, os, shutil, sqlite3, statistics, subprocess, tempfile, time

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

def one_iteration_copy(folder):
    copy = os.path.join(folder, "KJV.vrd")
    shutil.copyfile(os.path.join(modules, "KJV.vrd"), copy)
    database = sqlite3.connect(copy)
    salt = bytes.fromhex(database.execute(
        "select Value from ModuleInfo where Key = 'PasswordSalt'").fetchone()[0])
    key = hashlib.pbkdf2_hmac("sha256", module_password().encode(), salt, 1)
    database.execute("update ModuleInfo set Value = '1' where Key = 'PasswordIterations'")
    database.execute("update ModuleInfo set Value = ? where Key = 'PasswordKey'", (key.hex(),))
    database.commit()
    database.close()

def run(command, environment):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, env=environment)
    _, status, usage = os.wait4(process.pid, 0)
    wall = (time.perf_counter() - start) * 1000
    if status != 0:
        raise SystemExit(f"{command[0]} failed")
    return wall, (usage.ru_utime + usage.ru_stime) * 1000

with tempfile.TemporaryDirectory() as folder:
    one_iteration_copy(folder)
    cheap = dict(os.environ, VERSORA_MODULE_DIR=folder)
    commands = {
        "versora-tool": ([tool, "chapter", "KJV", reference], os.environ),
        "diatheke": (["diatheke", "-b", "engKJV2006eb", "-k", reference], os.environ),
        "versora-tool, 1-iteration password check": ([tool, "chapter", "KJV", reference], cheap),
    }
    times = {name: [] for name in commands}
    for name, (command, environment) in commands.items():
        run(command, environment)
    for _ in range(runs):
        for name, (command, environment) in commands.items():
            times[name].append(run(command, environment))

medians = {}
for name, samples in times.items():
    wall = statistics.median(s[0] for s in samples)
    cpu = statistics.median(s[1] for s in samples)
    medians[name] = (wall, cpu)
    print(f"{name:42s} wall {wall:7.1f} ms   cpu {cpu:7.1f} ms   ({runs} runs)")
load = os.getloadavg()[0]
for name in ("versora-tool", "versora-tool, 1-iteration password check"):
    wall = medians["diatheke"][0] / medians[name][0]
    cpu = medians["diatheke"][1] / medians[name][1]
    print(f"diatheke / {name}: {wall:.1f} (wall), {cpu:.1f} (cpu)")
print(f"'{reference}'; load average {load:.1f} on {os.cpu_count()} cores")
PY
