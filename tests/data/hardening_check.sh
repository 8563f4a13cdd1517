#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that each program is built hardened, reading its ELF headers and the library functions
# it calls: a position-independent executable, stack protection, checked libc functions,
# read-only relocations bound before the program starts, and no copy of a Qt metaobject.
# Usage: hardening_check.sh PROGRAM...
set -uo pipefail
command -v readelf >/dev/null || { echo "readelf is missing: ./dev.sh installs it" >&2; exit 1; }
failures=0
fail() {
    echo "hardening: $*"
    ((failures++))
}

for program in "$@"; do
    name=${program##*/}
    header=$(LC_ALL=C readelf --file-header --program-headers --dynamic --wide "$program") ||
        { fail "$name: not a program readelf can read"; continue; }
    # Only the functions the program takes from its libraries, not those it defines.
    imports=$(LC_ALL=C readelf --dyn-syms --wide "$program" | awk '$7 == "UND" { print $8 }')
    grep -Eq 'Type: +DYN' <<<"$header" && grep -q '(FLAGS_1).*PIE' <<<"$header" ||
        fail "$name: not a position-independent executable"
    grep -q '^__stack_chk_fail\b' <<<"$imports" || fail "$name: no stack protection"
    grep -Eq '^__[a-z_]+_chk\b' <<<"$imports" || fail "$name: no checked libc function"
    grep -q 'GNU_RELRO' <<<"$header" || fail "$name: relocations not read-only"
    grep -Eq '\((FLAGS|FLAGS_1)\).*\bNOW\b' <<<"$header" || fail "$name: not bound at start"
done
bash "$(dirname "$0")/metaobject_copies_check.sh" "$@" || fail "Qt's metaobjects copied"

echo "hardening: $failures failure(s)"
((failures == 0))
