#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source and binary Debian packages from a copy of the source tree, as
# dpkg-buildpackage does (without the tests, which ctest runs apart), with link-time optimisation,
# where a type defined twice over fails the build and no warning may point into the project's own
# files; and checks what they declare and hold: the package's name, version and section, the
# dependencies found by the Debian tools (Qt Network only for the network module) and the fonts the
# window is laid out for, the calculators it suggests, the installed files under /usr with the
# NEWS and no test or benchmark program, hardened programs that run, and their debugging symbols
# in a package of their own.
# Usage: package_check.sh SOURCE_DIR VERSION
set -uo pipefail
source=$1 version=$2
for tool in dpkg-buildpackage dpkg-deb dh readelf; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: ./dev.sh installs it" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The files of the tree, without build folders or anything else git is told to ignore.
mkdir "$out/nimbrel"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        tar -C "$source" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null
else
    tar -C "$source" --exclude-vcs --exclude='./build*' --exclude=./debian/build -cf - .
fi | tar -C "$out/nimbrel" -xf -

# The one-definition rule is checked at the link, where link-time optimisation sees every type.
(cd "$out/nimbrel" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    DEB_LDFLAGS_APPEND=-Werror=odr dpkg-buildpackage --no-sign --build-profiles=nocheck) \
    >"$out/build.log" 2>&1 || {
    grep -E '^[^ ]+:[0-9]+:([0-9]+:)? (error|note):' "$out/build.log" | head -n 40
    tail -n 60 "$out/build.log"
    exit 1
}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$out/nimbrel_${version}_$arch.deb
dbgsym=$out/nimbrel-dbgsym_${version}_$arch.deb
dsc=$out/nimbrel_$version.dsc
failures=0
fail() {
    echo "package: $*"
    ((failures++))
}
for made in "$deb" "$dbgsym" "$dsc"; do
    [[ -f $made ]] || { echo "package: no ${made##*/} was made"; exit 1; }
done

grep -q -e '-flto=auto' "$out/build.log" || fail "not built with link-time optimisation"
# A warning in Qt's headers is not the project's to mend; one in its own files is.
own=$(grep -E "^(\./|$out/nimbrel/)?(src|tests)/[^ :]+:[0-9]+(:[0-9]+)?: warning:" "$out/build.log")
[[ -z $own ]] || fail "warnings in the project's own files:"$'\n'"$own"

[[ $(dpkg-deb -f "$deb" Package) == nimbrel ]] || fail "not named nimbrel"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "not of version $version"
[[ $(dpkg-deb -f "$deb" Section) == science ]] || fail "not in the science section"
[[ -n $(dpkg-deb -f "$deb" Homepage) ]] || fail "names no homepage"
grep -q '^Vcs-Git: ' "$dsc" || fail "the source package names no repository"
depends=$(dpkg-deb -f "$deb" Depends)
for need in fonts-liberation fonts-dejavu-core libqt6svg6 libqt6widgets6 libqt6network6 libc6; do
    [[ $depends =~ (^|, )$need( |,|$) ]] || fail "does not depend on $need: $depends"
done
suggests=$(dpkg-deb -f "$deb" Suggests)
for calculator in gnome-calculator kcalc galculator; do
    [[ $suggests =~ (^| )$calculator( |,|$) ]] || fail "does not suggest $calculator: $suggests"
done

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/nimbrel ./usr/bin/nimbrel-calc ./usr/share/doc/nimbrel/copyright \
    ./usr/share/doc/nimbrel/changelog.gz ./usr/share/doc/nimbrel/NEWS.md.gz \
    ./usr/share/man/man1/nimbrel.1.gz ./usr/share/man/man1/nimbrel-calc.1.gz \
    "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/nimbrel/nimbrel-svg.so" \
    "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/nimbrel/nimbrel-network.so" \
    ./usr/share/nimbrel/stations.csv; do
    grep -qxF "$path" <<<"$files" || fail "holds no $path"
done
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$files")
[[ -z $outside ]] || fail "holds files outside /usr: $outside"
strays=$(grep -E 'test|bench|conversion_units' <<<"$files")
[[ -z $strays ]] || fail "holds test or benchmark files: $strays"

dpkg-deb -x "$deb" "$out/root"
# Qt Network and the libraries it loads would slow every start down: only the module that
# fetches, loaded on the first fetch, links it.
for program in nimbrel nimbrel-calc; do
    readelf -d "$out/root/usr/bin/$program" | grep -q 'NEEDED.*libQt6Network' &&
        fail "$program links Qt Network"
done
readelf -d "$out/root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/nimbrel/nimbrel-network.so" |
    grep -q 'NEEDED.*libQt6Network' || fail "the network module does not link Qt Network"
bash "$(dirname "$0")/hardening_check.sh" "$out/root/usr/bin/nimbrel" \
    "$out/root/usr/bin/nimbrel-calc" || fail "programs not hardened"

# The packaged program, started offscreen, makes its main window (it says "timer2" just before)
# and is still running a few seconds later: its output ends early only when it does.
runs() {
    local place=$out/run line said="" fd
    mkdir -p "$place/runtime" "$place/config" "$place/tmp" && chmod 700 "$place/runtime"
    coproc running {
        exec env QT_QPA_PLATFORM=offscreen NIMBREL_TRACE_STARTUP=1 XDG_RUNTIME_DIR="$place/runtime" \
            XDG_CONFIG_HOME="$place/config" TMPDIR="$place/tmp" "$1" 2>&1
    }
    local pid=$running_PID
    exec {fd}<&"${running[0]}"
    while IFS= read -r -t 30 -u "$fd" line; do
        said+=$line$'\n'
        [[ $line == timer2* ]] && break
    done
    if [[ $line == timer2* ]]; then
        while IFS= read -r -t 3 -u "$fd" line; do said+=$line$'\n'; done
    fi
    exec {fd}<&-
    if kill -0 "$pid" 2>/dev/null && [[ $said == *timer2* ]]; then
        kill "$pid"
        wait "$pid" 2>/dev/null
        return 0
    fi
    kill "$pid" 2>/dev/null
    wait "$pid"
    echo "status $?; it said: $said"
    return 1
}
report=$(runs "$out/root/usr/bin/nimbrel") || fail "the packaged program did not keep running: $report"

debugFiles=$(dpkg-deb -c "$dbgsym" | grep -c '/usr/lib/debug/\.build-id/.*\.debug$')
((debugFiles == 4)) ||
    fail "$debugFiles debugging symbol files, expected 4 (the two programs and the two modules)"

echo "package: $failures failure(s)"
((failures == 0))
