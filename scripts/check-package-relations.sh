#!/usr/bin/env bash
# Checks that the Debian package names every SWORD module that the run
# command builds a Versora module from (the sword-* packages it installs),
# as Recommends or Suggests: a user who installs the package learns of each
# module the reader can build.
#
#   bash scripts/check-package-relations.sh [ROOT]
set -euo pipefail
ROOT=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

# The values of Recommends and Suggests, continuation lines included, one
# package a line, without versions or alternatives' bars.
named=$(awk '
    /^[^ \t]/ { inside = ($1 == "Recommends:" || $1 == "Suggests:") }
    inside { sub(/^(Recommends|Suggests):/, ""); print }
' "$ROOT/debian/control" | tr ',|' '\n\n' | sed -e 's/([^)]*)//' -e 's/[[:space:]]//g' | sed '/^$/d')

status=0
for module in $(grep -o 'sword-\(text\|dict\|comm\)-[a-z0-9-]*' "$ROOT/scripts/common.sh" | sort -u); do
    if ! grep -qx -- "$module" <<<"$named"; then
        echo "debian/control: $module, which the run command builds a module from, is neither recommended nor suggested" >&2
        status=1
    fi
done
exit $status
