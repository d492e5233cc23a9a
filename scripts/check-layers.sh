#!/usr/bin/env bash
# Checks that no source file includes from a higher or sideways layer.
# The layers, lowest first; a file may include its own folder and any folder
# before it. tools/ stands on the core and never includes the widgets.
#
#   bash scripts/check-layers.sh [ROOT]
set -euo pipefail
ROOT=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
LAYERS=(core/scripture core/errors core/settings core/search core/modules core/library core/style core/text
        core/chapter core/lookup core/study core/session
        ui/controls ui/pages ui/window)

rank_of() {
    local folder=$1 i
    for i in "${!LAYERS[@]}"; do
        [ "${LAYERS[$i]}" = "$folder" ] && { echo "$i"; return; }
    done
    [[ $folder == tools* ]] && { echo tools; return; }
    echo none
}

status=0
cd "$ROOT"
while IFS= read -r file; do
    folder=$(dirname "$file")
    own=$(rank_of "$folder")
    [ "$own" = none ] && { echo "$file: in no layer" >&2; status=1; continue; }
    while IFS= read -r included; do
        target=$(dirname "$included")
        rank=$(rank_of "$target")
        if [ "$own" = tools ]; then
            [[ $target == core/* || $target == tools* ]] && continue
        elif [ "$rank" != none ] && [ "$rank" != tools ] && [ "$rank" -le "$own" ]; then
            continue
        fi
        echo "$file includes $included: from a higher or sideways layer" >&2
        status=1
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done < <(find core ui tools -name '*.h' -o -name '*.cpp' | sort)
[ $status = 0 ] && echo "Every include runs down the layers."
exit $status
