#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build folder and checks what it declares and holds: its
# name, version and section, the dependencies found by the Debian tools (none on Qt Network) and
# the fonts the window is laid out for, the installed files under /usr, and no test or benchmark
# program.
# Usage: package_check.sh BUILD_DIR VERSION
set -uo pipefail
build=$1 version=$2
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: ./dev.sh installs it" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
debs=("$out"/nimbrel_"$version"_*.deb)
[[ -f ${debs[0]} ]] || { echo "no package nimbrel_${version}_*.deb was made"; exit 1; }
deb=${debs[0]}
failures=0
fail() {
    echo "package: $*"
    ((failures++))
}

[[ $(dpkg-deb -f "$deb" Package) == nimbrel ]] || fail "not named nimbrel"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "not of version $version"
[[ $(dpkg-deb -f "$deb" Section) == science ]] || fail "not in the science section"
depends=$(dpkg-deb -f "$deb" Depends)
for need in fonts-liberation fonts-dejavu-core libqt6svg6 libqt6widgets6 libc6; do
    [[ $depends =~ (^|, )$need( |,|$) ]] || fail "does not depend on $need: $depends"
done
# Qt Network and the libraries it loads would slow every start down.
[[ $depends =~ (^|, )libqt6network6( |,|$) ]] && fail "depends on libqt6network6: $depends"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/nimbrel ./usr/bin/nimbrel-calc ./usr/share/doc/nimbrel/copyright \
    ./usr/share/doc/nimbrel/changelog.gz ./usr/share/man/man1/nimbrel.1.gz; do
    grep -qxF "$path" <<<"$files" || fail "holds no $path"
done
outside=$(grep -v '^\./usr/' <<<"$files")
[[ -z $outside ]] || fail "holds files outside /usr: $outside"
strays=$(grep -E 'test|bench|conversion_units' <<<"$files")
[[ -z $strays ]] || fail "holds test or benchmark files: $strays"

echo "package: $failures failure(s)"
((failures == 0))
