# Shared by run-reader.sh and run-tests.sh: install what the build needs
# from Debian, then configure and build. Both steps do nothing that is
# already done, so running the scripts again is cheap.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${VERSORA_BUILD_DIR:-$ROOT/build}

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libsqlite3-dev libssl-dev libgtest-dev libbenchmark-dev
    libsword-dev diatheke libsword-utils
    sword-text-kjv sword-text-web sword-dict-strongs-greek sword-dict-strongs-hebrew
    sword-text-sparv sword-dict-naves
    sword-comm-mhcc sword-comm-scofield sword-comm-tdavid poppler-utils
    fonts-dejavu-core xvfb xauth valgrind
    desktop-file-utils appstream man-db
)

say() { printf '==> %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        say "Debian packages: all present"
        return
    fi
    say "Installing Debian packages: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Makes KJV.vrd, WEB.vrd, Greek.vrd and Hebrew.vrd next to the reader from
# the SWORD modules Debian ships, and SpaRV.vrd, Naves.vrd and the
# commentaries MHCC.vrd, Scofield.vrd and TDavid.vrd when their SWORD
# modules are installed, each when it is missing.
import_modules() {
    say "Modules: making those that are missing in $BUILD_DIR"
    cmake -DTOOL="$BUILD_DIR/tools/versora-tool" -DMODULE_DIR="$BUILD_DIR" \
        -P "$ROOT/scripts/import-modules.cmake"
}

# When ccache is installed, compilations are cached under paths relative to
# the checkout, so that another clone or build folder reuses them.
COMPILER_CACHE=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1
    COMPILER_CACHE=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

build_project() {
    say "Configuring in $BUILD_DIR"
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "${COMPILER_CACHE[@]}" "$@" >/dev/null
    say "Building"
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
