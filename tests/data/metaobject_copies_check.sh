#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that no program holds a copy of a Qt class's metaobject (a copy relocation of a
# staticMetaObject): Qt, built with reduced relocations, would then not know its own classes, and
# findChild and qobject_cast would find nothing. A folder stands for every ELF file under it
# outside CMake's own folders.
# Usage: metaobject_copies_check.sh PROGRAM|FOLDER...
set -uo pipefail
command -v readelf >/dev/null || { echo "readelf is missing: ./dev.sh installs it" >&2; exit 1; }
programs=()
for given in "$@"; do
    if [[ -d $given ]]; then
        while IFS= read -r -d '' file; do
            [[ $(head -c 4 "$file") == $'\x7fELF' ]] && programs+=("$file")
        done < <(find "$given" -name CMakeFiles -prune -o -type f -perm -u+x -print0)
    else
        programs+=("$given")
    fi
done
((${#programs[@]} > 0)) || { echo "metaobject copies: no program to check"; exit 1; }

failures=0
for program in "${programs[@]}"; do
    relocations=$(LC_ALL=C readelf --relocs --wide "$program") || {
        echo "metaobject copies: ${program##*/}: not a program readelf can read"
        ((failures++))
        continue
    }
    copies=$(awk '$3 ~ /^R_[A-Z0-9_]+_COPY$/ && $5 ~ /staticMetaObject/ { print $5 }' \
        <<<"$relocations")
    [[ -z $copies ]] && continue
    echo "metaobject copies: ${program##*/} holds copies of Qt's metaobjects:" $copies
    ((failures++))
done

echo "metaobject copies: ${#programs[@]} program(s), $failures failure(s)"
((failures == 0))
