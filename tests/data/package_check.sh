#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source and binary Debian packages from a copy of the source tree, as
# dpkg-buildpackage does (without the tests, which ctest runs apart), and checks what they declare
# and hold: the package's name, version and section, the dependencies found by the Debian tools
# (Qt Network only for the network module) and the fonts the window is laid out for, the calculators it suggests, the
# installed files under /usr with the NEWS and no test or benchmark program, hardened programs,
# and their debugging symbols in a package of their own.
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

(cd "$out/nimbrel" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    dpkg-buildpackage --no-sign --build-profiles=nocheck) >"$out/build.log" 2>&1 || {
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
debugFiles=$(dpkg-deb -c "$dbgsym" | grep -c '/usr/lib/debug/\.build-id/.*\.debug$')
((debugFiles == 4)) ||
    fail "$debugFiles debugging symbol files, expected 4 (the two programs and the two modules)"

echo "package: $failures failure(s)"
((failures == 0))
