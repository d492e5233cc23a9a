#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for a bounded time.
#
#   bash scripts/fuzz.sh [SECONDS]
#
# SECONDS per target, default 60 (or FUZZ_SECONDS). Each target starts from
# its seeds in tests/fuzz/seeds/<target>/ and keeps what it learns in
# build-fuzz/corpus/<target>/, so a second run goes on where the first
# stopped. A crash or hang leaves its input in build-fuzz/findings/ and makes
# the script fail: turn it into a test case and fix it.
#
# The targets: rtfreader (the RTF reader), inifile (the settings file: read,
# write one key, read back), rtfcolour (ParseRtfColour), searchquery (the
# composed search statement, prepared by SQLite), lookupword (Strong's
# numbers and cross references), pickword (the double-clicked word),
# typedreference (references typed to versora-tool and to Go to Reference), likefunction (the
# search's LIKE, against SQLite's own), studyimport (the JSON import of
# the reader's study: a bad document changes nothing, a second import
# changes nothing, an export imports as the study it came from) and
# bibletimeimport (BibleTime's bookmarks file: the same promises, and no
# more added than counted). Each checks promises of
# its own besides running under the sanitizers; a broken one aborts with
# "Broken promise: ...".
#
# The seeds of the RTF reader: versora-*.rtf are documents in the program's
# own form (the default header, stored verse text with Strong's numbers,
# lookup documents, a mixture of escapes); sword-*.rtf are diatheke's RTF of
# Debian's SWORD modules, for example
#   diatheke -b engKJV2006eb -f RTF -o n -k "Gen 1:1-5"
#   diatheke -b StrongsGreek -f RTF -k 26
# The seeds of pickword are the first 40 characters of
#   diatheke -b engKJV2006eb -f plain -o n -k "Gen 1:1-5"
# and the other seeds are the settings file the program writes, its colours,
# search texts, lookup words and references as people type them; the seed
# of bibletimeimport is a small bookmarks.xml in the form BibleTime writes. Inputs that
# also choose options (which key, which search mode, where the click fell)
# take those choices from their last bytes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS_PER_TARGET=${1:-${FUZZ_SECONDS:-60}}
FUZZ_BUILD_DIR=${VERSORA_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
FUZZ_SOURCE_DIR=$ROOT/tests/fuzz
PACKAGES=(clang libclang-rt-14-dev cmake ninja-build qt6-base-dev libsqlite3-dev libgtest-dev libbenchmark-dev)

install_packages
say "Configuring the fuzz build in $FUZZ_BUILD_DIR"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERSORA_FUZZ=ON -DVERSORA_TOOL_IMPORT=OFF >/dev/null
say "Building the fuzz targets"
cmake --build "$FUZZ_BUILD_DIR" --target fuzz_targets --parallel 2

mkdir -p "$FUZZ_BUILD_DIR/findings"
status=0
for target in "$FUZZ_BUILD_DIR"/tests/fuzz/*_fuzz; do
    name=$(basename "$target" _fuzz)
    corpus=$FUZZ_BUILD_DIR/corpus/$name
    mkdir -p "$corpus"
    say "Fuzzing $name for $SECONDS_PER_TARGET s"
    # -timeout: an input that takes a second is a hang for a reader that must
    # be linear. -max_len: room for the header and a few verses; longer
    # inputs cost runs per second (about 1200 at 1 KB, 450 at 2 KB here)
    # without reaching code that shorter ones miss.
    if ! "$target" "$corpus" "$FUZZ_SOURCE_DIR/seeds/$name" \
        -dict="$FUZZ_SOURCE_DIR/$name.dict" \
        -max_total_time="$SECONDS_PER_TARGET" -timeout=1 -max_len=1024 \
        -artifact_prefix="$FUZZ_BUILD_DIR/findings/$name-" \
        -print_final_stats=1 2>"$FUZZ_BUILD_DIR/$name.log"; then
        status=1
        say "$name FAILED: see $FUZZ_BUILD_DIR/$name.log and $FUZZ_BUILD_DIR/findings/"
    fi
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|stat::peak_rss_mb)' \
        "$FUZZ_BUILD_DIR/$name.log" || true
done
exit $status
