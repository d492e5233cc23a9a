#!/usr/bin/env bash
# Tests the Debian package the way a new user meets it: builds the .deb (or
# takes one), installs it with its Recommends into a freshly bootstrapped
# Debian 12, and there, as a new user in a virtual X display, starts
# /usr/bin/versora, clicks "Build the checked modules" on the first-start
# panel and waits for Genesis 1. Screenshots of both go into OUT_DIR.
# Needs root, debootstrap and the Debian mirror this machine's apt uses.
#
#   sudo bash scripts/test-package-in-fresh-debian.sh [--deb PATH] [--out OUT_DIR]
#
# The bootstrapped root, the downloaded packages and the package build are
# kept in ~/.cache/versora-fresh-debian so that later runs are faster.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SUITE=bookworm
CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/versora-fresh-debian
OUT=$ROOT/out/fresh-debian
DEB=
USER_NAME=reader
IMPORT_TIMEOUT=900

while [ $# -gt 0 ]; do
    case $1 in
        --deb) DEB=$(realpath "$2"); shift 2 ;;
        --out) OUT=$2; shift 2 ;;
        *) echo "usage: $0 [--deb PATH] [--out OUT_DIR]" >&2; exit 2 ;;
    esac
done
[ "$(id -u)" -eq 0 ] || { echo "Run as root: debootstrap and chroot need it." >&2; exit 1; }

say() { printf '==> %s\n' "$*"; }

PHASES=()
phase_started=0
phase_name=
begin_phase() { phase_name=$1; phase_started=$SECONDS; say "$1"; }
end_phase() { PHASES+=("$(printf '%-34s %5d s' "$phase_name" $((SECONDS - phase_started)))"); }
print_timings() {
    say "Timings"
    local line
    for line in "${PHASES[@]}"; do printf '    %s\n' "$line"; done
}

WORK=$(mktemp -d /tmp/versora-fresh-debian.XXXXXX)
CHROOT=$WORK/root
MOUNTS=()
cleanup() {
    local status=$?
    local index
    for ((index = ${#MOUNTS[@]} - 1; index >= 0; index--)); do
        umount -l "${MOUNTS[index]}" 2>/dev/null || true
    done
    rm -rf --one-file-system "$WORK"
    [ ${#PHASES[@]} -eq 0 ] || print_timings
    exit $status
}
trap cleanup EXIT

# The first source of Debian itself (not a third party's) that this
# machine's apt reads, in either format.
debian_uri() {
    local pattern=$1
    grep -hv '^\s*#' /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null \
        | grep -oE "https?://[^ ]*$pattern/?( |$)" | head -n 1 | tr -d ' ' | sed 's:/$::' || true
}

build_deb() {
    begin_phase "Building the package"
    # shellcheck disable=SC1091
    [ -f /root/.ccache-env ] && source /root/.ccache-env
    command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    if ! dpkg-checkbuilddeps "$ROOT/debian/control" 2>/dev/null; then
        apt-get update -q
        (cd "$ROOT" && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q ./)
    fi
    # dpkg-buildpackage writes next to the source tree, so it builds a copy
    # of the committed and changed files. The copy's path stays the same from
    # run to run because the compiler flags hold it, and ccache hits need that.
    local source=$CACHE/source/versora
    rm -rf "$CACHE/source"
    mkdir -p "$source"
    (cd "$ROOT" && git ls-files -z --cached --others --exclude-standard \
        | xargs -0 cp --parents -t "$source")
    (cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
        dpkg-buildpackage -b -us -uc >"$CACHE/build.log" 2>&1) \
        || { tail -n 40 "$CACHE/build.log"; exit 1; }
    DEB=$(ls "$CACHE"/source/versora_*_amd64.deb)
    mkdir -p "$OUT"
    cp "$DEB" "$OUT/"
    DEB=$OUT/$(basename "$DEB")
    end_phase
}

bootstrap() {
    local mirror=$1
    local tarball
    tarball=$CACHE/$SUITE-minbase-$(echo "$mirror" | md5sum | cut -c1-8).tar
    begin_phase "Fresh Debian root ($SUITE)"
    if [ ! -f "$tarball" ]; then
        say "debootstrap $SUITE from $mirror (kept in $tarball)"
        command -v debootstrap >/dev/null || apt-get install -y -q debootstrap
        debootstrap --variant=minbase "$SUITE" "$CHROOT" "$mirror" >"$WORK/debootstrap.log" 2>&1 \
            || { tail -n 20 "$WORK/debootstrap.log"; exit 1; }
        mkdir -p "$CACHE"
        tar -C "$CHROOT" --numeric-owner -cf "$tarball.part" .
        mv "$tarball.part" "$tarball"
    else
        say "Unpacking the cached root $tarball"
        mkdir -p "$CHROOT"
        tar -C "$CHROOT" --numeric-owner -xf "$tarball"
    fi
    end_phase
}

mount_into_chroot() {
    local target
    for target in proc sys dev dev/pts; do
        mkdir -p "$CHROOT/$target"
        case $target in
            proc) mount -t proc proc "$CHROOT/proc" ;;
            sys) mount -t sysfs sysfs "$CHROOT/sys" ;;
            dev) mount --bind /dev "$CHROOT/dev" ;;
            dev/pts) mount -t devpts -o newinstance,ptmxmode=0666 devpts "$CHROOT/dev/pts" ;;
        esac
        MOUNTS+=("$CHROOT/$target")
    done
    # Downloaded packages are kept for the next run.
    mkdir -p "$CACHE/archives/partial"
    mount --bind "$CACHE/archives" "$CHROOT/var/cache/apt/archives"
    MOUNTS+=("$CHROOT/var/cache/apt/archives")
    cp /etc/resolv.conf "$CHROOT/etc/resolv.conf"
    # No service of an installed package starts inside the chroot.
    printf '#!/bin/sh\nexit 101\n' >"$CHROOT/usr/sbin/policy-rc.d"
    chmod +x "$CHROOT/usr/sbin/policy-rc.d"
}

write_sources() {
    local mirror=$1 security
    security=$(debian_uri '/debian-security')
    {
        echo "deb $mirror $SUITE main"
        echo "deb $mirror $SUITE-updates main"
        [ -z "$security" ] || echo "deb $security $SUITE-security main"
    } >"$CHROOT/etc/apt/sources.list"
}

in_chroot() { chroot "$CHROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

install_package() {
    begin_phase "Installing the package"
    cp "$DEB" "$CHROOT/tmp/"
    in_chroot apt-get update -q >"$WORK/apt.log" 2>&1 || { tail -n 20 "$WORK/apt.log"; exit 1; }
    # As a user would: the package with everything it recommends.
    in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        "/tmp/$(basename "$DEB")" >>"$WORK/apt.log" 2>&1 || { tail -n 30 "$WORK/apt.log"; exit 1; }
    # What only the test needs: a display, a mouse and a camera.
    in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        xvfb xauth xdotool x11-apps imagemagick >>"$WORK/apt.log" 2>&1 \
        || { tail -n 30 "$WORK/apt.log"; exit 1; }
    in_chroot dpkg-query -W -f='    ${Package} ${Version}\n' versora sword-text-kjv sword-text-web \
        sword-dict-strongs-greek sword-dict-strongs-hebrew
    end_phase
}

# Runs inside the chroot as the new user, under xvfb-run: $1 the folder for
# the screenshots and the list of SWORD modules, $2 how long the import may take.
read -r -d '' SESSION <<'EOF' || true
set -u
shots=$1 timeout=$2
modules=$HOME/.local/share/Versora/modules
shot() { xwd -root -silent | convert xwd:- "png:$shots/$1"; echo "    screenshot $1"; }
vrd_count() { find "$modules" -name '*.vrd' 2>/dev/null | wc -l; }
expected=$(grep -c . "$shots/sword-modules.txt")

/usr/bin/versora >"$shots/versora.log" 2>&1 & reader=$!
window=$(xdotool search --sync --onlyvisible --name '^Versora$' | head -n 1)
[ -n "$window" ] || { echo "FAIL: no Versora window"; exit 1; }
echo "    window $window: $(xdotool getwindowname "$window"), $(xdotool getwindowgeometry "$window" | tail -n +2 | tr -s ' ' | tr '\n' ' ')"
echo "    modules before: $(vrd_count) .vrd files"
[ "$(vrd_count)" -eq 0 ] || { echo "FAIL: modules before the first start"; exit 1; }
# Listing the SWORD modules runs in the background.
sleep 6
shot first-start.png

# Qt draws its widgets itself, so xdotool cannot name the button: it is
# found in the window's picture.
xwd -id "$window" -silent | convert xwd:- -colorspace gray -compress none pgm:- \
    | awk -f /tmp/find-button.awk >"$shots/button.txt"
read -r x y <"$shots/button.txt" || { echo "FAIL: no build button in the window"; exit 1; }
echo "    build button found at $x,$y in the window; clicking it"
xdotool mousemove --window "$window" "$x" "$y" click 1
started=$SECONDS
while [ $((SECONDS - started)) -lt 20 ] && [ ! -d "$modules" ]; do sleep 1; done
[ -d "$modules" ] || { echo "FAIL: clicking the button started no import"; shot after-click.png; exit 1; }
echo "    the import started"
sleep 2
shot building.png
while [ $((SECONDS - started)) -lt "$timeout" ] \
    && { [ "$(vrd_count)" -lt "$expected" ] || pgrep -f versora-import >/dev/null; }; do
    sleep 2
done
echo "    import took $((SECONDS - started)) s"
sleep 4
shot genesis-1.png
ls -l "$modules" | sed 's/^/    /'
kill "$reader" 2>/dev/null
wait "$reader"
echo "    versora ended with status $? (after kill)"
[ "$(vrd_count)" -ge "$expected" ] || { echo "FAIL: $(vrd_count) of $expected modules built"; exit 1; }
EOF

# Reads a plain PGM of the window and prints "X Y" just inside the first
# horizontal border 150-400 px long that starts and ends inside the window:
# the top edge of the build button. Progress bars are narrower, the lines
# of the lower pane reach the window's edge.
read -r -d '' FIND_BUTTON <<'EOF' || true
/^#/ { next }
{
    for (i = 1; i <= NF; i++) {
        if (++field == 2) width = $i
        else if (field == 3) height = $i
        else if (field > 4) pixel[count++] = $i
    }
}
END {
    for (i = 0; i < count; i++) histogram[pixel[i]]++
    for (value in histogram) if (histogram[value] > most) { most = histogram[value]; background = value }
    for (y = 0; y < height; y++) {
        run = 0
        for (x = 0; x <= width; x++) {
            if (x < width && pixel[y * width + x] < background - 30) { run++; continue }
            if (run >= 150 && run <= 400 && x - run > 60 && x < width - 30) {
                print int(x - run / 2), y + 8
                exit
            }
            run = 0
        }
    }
}
EOF

first_start() {
    begin_phase "First start as a new user"
    in_chroot useradd --create-home --shell /bin/bash "$USER_NAME"
    local shots=/home/$USER_NAME/shots
    in_chroot runuser -u "$USER_NAME" -- mkdir -p "$shots"
    # The SWORD modules a user has after installing: each becomes a check box.
    in_chroot sh -c 'grep -l "^ModDrv" /usr/share/sword/mods.d/*.conf' \
        | tee "$CHROOT$shots/sword-modules.txt" | sed 's/^/    SWORD /'
    printf '%s\n' "$SESSION" >"$CHROOT/tmp/first-start.sh"
    printf '%s\n' "$FIND_BUTTON" >"$CHROOT/tmp/find-button.awk"
    local status=0
    in_chroot runuser -l "$USER_NAME" -c \
        "xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' bash /tmp/first-start.sh $shots $IMPORT_TIMEOUT" \
        || status=$?
    mkdir -p "$OUT"
    cp "$CHROOT$shots"/* "$OUT/"
    say "Files in $OUT"
    ls -l "$OUT" | sed 's/^/    /'
    end_phase
    return $status
}

MIRROR=$(debian_uri '/debian')
[ -n "$MIRROR" ] || { echo "No Debian mirror in /etc/apt/sources.list*" >&2; exit 1; }
say "Debian mirror: $MIRROR"
[ -n "$DEB" ] || build_deb
say "Package: $DEB ($(stat -c %s "$DEB") bytes)"
bootstrap "$MIRROR"
mount_into_chroot
write_sources "$MIRROR"
install_package
first_start
say "PASS: the package installs in a fresh Debian $SUITE and builds its modules on first start"
