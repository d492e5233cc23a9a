#!/usr/bin/env python3
"""A change that versora-tool reported is on the disk, whenever the tool dies.

Usage: study-durability.py VERSORA_TOOL [--changes N] [--kills K] [--seed S]

Makes N changes (notes, bookmarks, highlights, each on a verse of its own)
through `versora-tool notes` in a study file of a temporary folder, and kills
the tool with SIGKILL at a random moment of K of them. After every kill, and
at the end, the file must pass PRAGMA integrity_check and hold every change
whose command ended with status 0. A killed change may be there or not; it is
never half there, which integrity_check and the checks of each item show.
Exits with 0 when every check held.
"""

import argparse
import os
import random
import signal
import statistics
import sqlite3
import subprocess
import sys
import tempfile
import time


def references():
    """Verses of Psalms, each once: all of Psalm 119, the first two of the rest."""
    verses = [(119, verse) for verse in range(1, 177)]
    verses += [(chapter, verse) for chapter in range(1, 151) if chapter != 119 for verse in (1, 2)]
    return verses


def change(index, verses):
    """The command of change `index`, and how to check that it is in the file."""
    chapter, verse = verses[index % len(verses)]
    kind = ("note", "bookmark", "highlight")[index // len(verses) % 3]
    reference = f"Ps.{chapter}.{verse}"
    code = 19_000_000 + chapter * 1000 + verse
    if kind == "note":
        text = f"change {index}: & < \" \\ {{ }} \u05e9\u05dc\u05d5\u05dd \U0001f54a"
        return ["note", reference, text], ("SELECT Text = ? FROM Note WHERE VerseCode = ?", (text, code))
    if kind == "bookmark":
        return (["bookmark", reference, "--label", "durable"],
                ("SELECT count(*) = 1 FROM Bookmark JOIN BookmarkLabel ON BookmarkId = Bookmark.Id "
                 "JOIN Label ON Label.Id = LabelId WHERE VerseCode = ? AND Name = 'durable'", (code,)))
    return ["highlight", reference, "pink"], ("SELECT Colour = 4 FROM VerseHighlight WHERE VerseCode = ?", (code,))


def check(path, reported):
    """The problems of the file: its integrity, and each reported change.

    Opened for writing, as the next reader opens it, so that the journal of a
    change that was killed is rolled back first."""
    if not os.path.exists(path):
        return [f"change {index}, reported done, is missing: there is no file" for index in reported]
    connection = sqlite3.connect(f"file:{path}?mode=rw", uri=True)
    try:
        problems = [row[0] for row in connection.execute("PRAGMA integrity_check") if row[0] != "ok"]
        for index, (sql, values) in reported.items():
            row = connection.execute(sql, values).fetchone()
            if not row or not row[0]:
                problems.append(f"change {index}, reported done, is missing")
        return problems
    finally:
        connection.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tool")
    parser.add_argument("--changes", type=int, default=1000)
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--seed", type=int, default=23)
    arguments = parser.parse_args()
    chooser = random.Random(arguments.seed)
    verses = references()
    if arguments.changes > 3 * len(verses):
        sys.exit(f"at most {3 * len(verses)} changes, each on a verse of its own")
    to_kill = set(chooser.sample(range(arguments.changes), arguments.kills))

    with tempfile.TemporaryDirectory() as folder:
        study = os.path.join(folder, "study.db")
        reported = {}
        kills = 0
        failures = []
        durations = [0.05]
        for index in range(arguments.changes):
            command, expectation = change(index, verses)
            start = time.perf_counter()
            tool = subprocess.Popen([arguments.tool, "notes", "--file", study] + command,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            if index in to_kill:
                # Somewhere between the start of the process and the time
                # a run has taken so far.
                time.sleep(chooser.uniform(0.0, statistics.median(durations)))
                if tool.poll() is None:
                    tool.send_signal(signal.SIGKILL)
            _, errors = tool.communicate()
            if tool.returncode == -signal.SIGKILL:
                kills += 1
            elif index in to_kill:
                # Too late: a later change is killed instead.
                later = index + 1
                while later in to_kill:
                    later += 1
                if later < arguments.changes:
                    to_kill.add(later)
            if tool.returncode == 0:
                reported[index] = expectation
                durations.append(time.perf_counter() - start)
            elif tool.returncode != -signal.SIGKILL:
                failures.append(f"change {index} failed: {errors.decode(errors='replace').strip()}")
            if index in to_kill or index == arguments.changes - 1:
                failures += check(study, reported)
        print(f"{arguments.changes} changes, {len(reported)} reported done, "
              f"{kills} killed before they ended, {len(to_kill) - kills} ended before the kill")
        if kills < arguments.kills:
            failures.append(f"only {kills} of {arguments.kills} kills came before the change ended")
        for failure in failures:
            print(failure, file=sys.stderr)
        print("every check held" if not failures else f"{len(failures)} problems")
        return 0 if not failures else 1


if __name__ == "__main__":
    sys.exit(main())
