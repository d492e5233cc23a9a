#!/usr/bin/env bash
# Installs a build into a temporary prefix and uses it as a user would: the
# installed versora-tool imports a tiny SWORD Bible into the user's module
# folder and prints a chapter of it; a module in a system folder is found, and
# the user's copy of the same code wins, for the tool and for the installed
# reader (run offscreen: the module files it holds open show which it chose);
# the desktop entry, the metainfo and the man pages pass their validators.
#
#   bash scripts/test-install.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "$1" && pwd)
WORK=$(mktemp -d)
READER_PID=
cleanup() {
    [ -n "$READER_PID" ] && kill "$READER_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

step() { printf '==> %s\n' "$*"; }
fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
expect_output() { # NEEDLE, then the command
    local needle=$1 output
    shift
    output=$("$@") || fail "$* exited with $?"
    grep -qF -- "$needle" <<<"$output" || fail "$* did not print '$needle'; it printed: $output"
}

PREFIX=$WORK/prefix
APP_ID=io.github.versora.Versora
step "Installing $BUILD into $PREFIX"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
for file in bin/versora bin/versora-tool libexec/versora/versora-import \
    share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml \
    share/icons/hicolor/scalable/apps/$APP_ID.svg share/icons/hicolor/48x48/apps/$APP_ID.png \
    share/icons/hicolor/512x512/apps/$APP_ID.png \
    share/man/man1/versora.1 share/man/man1/versora-tool.1; do
    [ -e "$PREFIX/$file" ] || fail "the install lacks $file"
done
[ ! -e "$PREFIX/bin/versora-import" ] || fail "versora-import is on the PATH"

step "Validating the desktop entry, the metainfo and the man pages"
desktop-file-validate "$PREFIX/share/applications/$APP_ID.desktop"
appstreamcli validate --no-net "$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
for page in versora versora-tool; do
    warnings=$(MANWIDTH=80 man --warnings -P cat -l "$PREFIX/share/man/man1/$page.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page warns: $warnings"
done

# A user of our own: nothing from the machine's user or SWORD folders.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
export XDG_DATA_DIRS=$WORK/local-share:$WORK/share SWORD_PATH=$WORK/sword
export VERSORA_MODULE_PASSWORD=install-test QT_QPA_PLATFORM=offscreen
unset VERSORA_MODULE_DIR
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
USER_FOLDER=$XDG_DATA_HOME/Versora/modules
SYSTEM_FOLDER=$WORK/share/versora/modules

step "Making two tiny SWORD Bibles in $SWORD_PATH"
make_sword_bible() { # NAME, then the text of Genesis 1:1
    local data=$SWORD_PATH/modules/texts/rawtext/${1,,}
    mkdir -p "$data" "$SWORD_PATH/mods.d"
    printf '$$$Gen 1:1\n%s\n$$$Gen 1:2\nThe second verse.\n' "$2" >"$WORK/$1.imp"
    imp2vs "$WORK/$1.imp" -o "$data/" >/dev/null
    printf '[%s]\nDataPath=./modules/texts/rawtext/%s/\nModDrv=RawText\nSourceType=OSIS\nEncoding=UTF-8\nLang=en\nVersification=KJV\nDescription=%s\nVersion=1.0\n' \
        "$1" "${1,,}" "$2" >"$SWORD_PATH/mods.d/${1,,}.conf"
}
make_sword_bible Mine "In the beginning was the user's copy."
make_sword_bible Theirs "In the beginning was the system's copy."

step "versora-tool --help names the folders of an install"
expect_output "$USER_FOLDER" "$PREFIX/bin/versora-tool" --help
expect_output "$SYSTEM_FOLDER" "$PREFIX/bin/versora-tool" --help

step "The installed versora-tool imports into the user's folder by default"
"$PREFIX/bin/versora-tool" import Mine KJV
[ -f "$USER_FOLDER/KJV.vrd" ] || fail "no KJV.vrd in $USER_FOLDER"
expect_output "In the beginning was the user's copy." "$PREFIX/bin/versora-tool" chapter KJV Gen 1

step "A system folder: its WEB is found, its KJV loses to the user's"
"$PREFIX/bin/versora-tool" import Theirs KJV --modules "$SYSTEM_FOLDER"
"$PREFIX/bin/versora-tool" import Theirs WEB --modules "$SYSTEM_FOLDER"
expect_output "In the beginning was the system's copy." "$PREFIX/bin/versora-tool" chapter WEB Gen 1
expect_output "In the beginning was the user's copy." "$PREFIX/bin/versora-tool" chapter KJV Gen 1

step "The installed reader opens the user's KJV and the system's WEB"
# Every Bible page keeps its module open while it lives.
"$PREFIX/bin/versora" >"$WORK/reader.log" 2>&1 &
READER_PID=$!
open_modules() { readlink /proc/"$READER_PID"/fd/* 2>/dev/null | grep '\.vrd$' | sort -u || true; }
for _ in $(seq 1 300); do
    [ "$(open_modules | wc -l)" -ge 2 ] && break
    kill -0 "$READER_PID" 2>/dev/null || fail "the reader ended: $(cat "$WORK/reader.log")"
    sleep 0.1
done
opened=$(open_modules)
printf '%s\n' "$opened"
[ "$opened" = "$(printf '%s\n%s' "$SYSTEM_FOLDER/WEB.vrd" "$USER_FOLDER/KJV.vrd" | sort)" ] \
    || fail "the reader opened other modules: $opened"
kill "$READER_PID"
READER_PID=

step "A lexicon in a system folder is looked up"
if [ -f /usr/share/sword/mods.d/strongsgreek.conf ]; then
    SWORD_PATH=/usr/share/sword "$PREFIX/bin/versora-tool" import StrongsGreek Greek \
        --modules "$SYSTEM_FOLDER"
    expect_output "love" "$PREFIX/bin/versora-tool" lookup "<26>" --book 40
else
    echo "no StrongsGreek SWORD module here: skipped"
fi

step "The installed versora-tool keeps notes in the user's data folder"
"$PREFIX/bin/versora-tool" notes bookmark "John 3:16" --label install >/dev/null
expect_output "bookmark	John 3:16	install" "$PREFIX/bin/versora-tool" notes list
[ -f "$XDG_DATA_HOME/Versora/study.db" ] || fail "no study.db in $XDG_DATA_HOME/Versora"

step "The build tree's versora-tool keeps to its own folder"
expect_output "$BUILD/tools" env -u XDG_DATA_HOME "$BUILD/tools/versora-tool" --help
step "OK"
