#!/usr/bin/env python3
"""Whole-process search times of versora-tool against diatheke on the same KJV.

Usage: search_vs_diatheke.py VERSORA_TOOL MODULE_DIR [--runs N]

MODULE_DIR holds KJV.vrd (imported from Debian's sword-text-kjv), and SpaRV.vrd
when sword-text-sparv was there to import, and the module
password must be set as for the tool (VERSORA_MODULE_PASSWORD or the settings
file). diatheke's indexed (lucene) search needs the index that mkfastmod
writes next to the module, so the SWORD folder is copied to a temporary
folder first and the index is built there; /usr/share/sword is not touched.

Prints the median wall-clock time of each command, the hit count each reports,
and the ratio diatheke / versora-tool per pair; then the same for the CPU time
(user and system) of each process, which a machine busy with other work
changes far less than the wall clock: there a short process waits for a CPU
about as long as it runs.
"""

import argparse
import os
import re
import resource
import shutil
import statistics
import subprocess
import tempfile
import time

SWORD_KJV = "engKJV2006eb"


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run_once(command, environment):
    cpu_before = children_cpu()
    start = time.perf_counter()
    result = subprocess.run(command, env=environment, capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    cpu = children_cpu() - cpu_before
    if result.returncode != 0:
        raise SystemExit(f"{command[0]} failed ({result.returncode}): {result.stderr.strip()}")
    return elapsed, cpu, result.stdout


def median_times(command, environment, runs):
    """The medians of the wall-clock and of the CPU time, and the output.

    Each command runs all its runs in a row, not in turn with its peer: a
    versora-tool process started right after a diatheke that has just used
    and freed hundreds of megabytes takes a quarter longer (61x against 80x
    for "lord shepherd" on the same machine), while diatheke hardly notices
    the few milliseconds before it, so taking turns would not be fair."""
    walls = []
    cpus = []
    output = ""
    for _ in range(runs):
        elapsed, cpu, output = run_once(command, environment)
        walls.append(elapsed)
        cpus.append(cpu)
    return statistics.median(walls), statistics.median(cpus), output


def versora_count(output):
    match = re.search(r"^(\d+) results$", output, re.MULTILINE)
    return int(match.group(1)) if match else -1


def diatheke_count(output):
    match = re.search(r"(\d+) matches total", output)
    return int(match.group(1)) if match else -1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tool")
    parser.add_argument("modules")
    parser.add_argument("--runs", type=int, default=7)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        sword = os.path.join(folder, "sword")
        shutil.copytree("/usr/share/sword", sword)
        environment = dict(os.environ, SWORD_PATH=sword)
        start = time.perf_counter()
        subprocess.run(["mkfastmod", SWORD_KJV], env=environment, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        print(f"mkfastmod {SWORD_KJV}: {time.perf_counter() - start:.1f} s (once)")

        tool = [arguments.tool, "search", "KJV", "--modules", arguments.modules]
        diatheke = ["diatheke", "-b", SWORD_KJV]
        pairs = [
            ("every word 'lord shepherd' / multiword",
             tool + ["lord", "shepherd"], diatheke + ["-s", "multiword", "-k", "lord shepherd"]),
            ("phrase 'the lord said' / phrase",
             tool + ["--mode", "phrase", "the", "lord", "said"],
             diatheke + ["-s", "phrase", "-k", "the lord said"]),
            ("every word 'lord shepherd' / lucene '+lord +shepherd'",
             tool + ["lord", "shepherd"], diatheke + ["-s", "lucene", "-k", "+lord +shepherd"]),
            ("phrase 'the lord said' / lucene phrase",
             tool + ["--mode", "phrase", "the", "lord", "said"],
             diatheke + ["-s", "lucene", "-k", '"the lord said"']),
            # Strong's numbers. diatheke's multiword search reads the text
            # without its tags ("-o n" does not change that: it finds none),
            # so the peers are its entry-attribute search, which matches the
            # lemma of each word, and lucene on the index's lemma field.
            ("Strong's H430 / attribute search of the lemma",
             tool + ["H430"], diatheke + ["-s", "attribute", "-k", "Word//Lemma./H0430/"]),
            ("Strong's H430 / lucene lemma:H0430",
             tool + ["H430"], diatheke + ["-s", "lucene", "-k", "lemma:H0430"]),
            ("Strong's G2316 / attribute search of the lemma",
             tool + ["G2316"], diatheke + ["-s", "attribute", "-k", "Word//Lemma./G2316/"]),
            ("Strong's G2316 / lucene lemma:G2316",
             tool + ["G2316"], diatheke + ["-s", "lucene", "-k", "lemma:G2316"]),
        ]
        if os.path.exists(os.path.join(arguments.modules, "SpaRV.vrd")):
            # diatheke compares accents as typed ("senor" finds nothing), so
            # it is given the accented word to find the same verses.
            pairs.append(
                ("Spanish 'senor' typed without its accent / multiword 'señor'",
                 [arguments.tool, "search", "SpaRV", "--modules", arguments.modules, "senor"],
                 ["diatheke", "-b", "spaRV1909eb", "-s", "multiword", "-k", "señor"]))
        print(f"medians of {arguments.runs} runs, whole process")
        for name, ours, theirs in pairs:
            ours_time, ours_cpu, ours_output = median_times(ours, environment, arguments.runs)
            theirs_time, theirs_cpu, theirs_output = median_times(theirs, environment,
                                                                  arguments.runs)
            print(f"{name}:\n"
                  f"  versora-tool {ours_time * 1000:8.1f} ms  {versora_count(ours_output):5d} hits"
                  f"  CPU {ours_cpu * 1000:7.1f} ms\n"
                  f"  diatheke     {theirs_time * 1000:8.1f} ms  {diatheke_count(theirs_output):5d} hits"
                  f"  CPU {theirs_cpu * 1000:7.1f} ms\n"
                  f"  ratio {theirs_time / ours_time:.1f}x, of CPU time {theirs_cpu / ours_cpu:.1f}x")


if __name__ == "__main__":
    main()
