#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks the installed tree as a distribution would:
# the programs and their versions, the splash picture where the program looks for it, the desktop
# entry, the AppStream metadata, the translations, the icons, the manual pages and the bash
# completion.
# Usage: install_check.sh BUILD_DIR VERSION APPLICATION_ID
set -uo pipefail
build=$1 version=$2 id=$3
for tool in desktop-file-validate appstreamcli man groff file readelf; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: ./dev.sh installs it" >&2; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
share=$prefix/share
failures=0
fail() {
    echo "installed tree: $*"
    ((failures++))
}
same() { [[ $2 == "$3" ]] || fail "$1: \"$2\", expected \"$3\""; }

# The programs and nothing else; both tell the version without a display.
same "programs" "$(ls "$prefix/bin" | tr '\n' ' ')" "nimbrel nimbrel-calc "
same "nimbrel --version" "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$prefix/bin/nimbrel" --version 2>&1)" "nimbrel $version"
same "nimbrel-calc --version" "$("$prefix/bin/nimbrel-calc" --version 2>&1)" \
    "nimbrel-calc $version"
# The module that makes SVG drawings, in the program's own folder of the library folder.
[[ -n $(find "$prefix" -path '*/lib*/nimbrel/nimbrel-svg.so') ]] || fail "no SVG module"
# The module that fetches, beside it, the one part that links Qt Network; and the station table.
network=$(find "$prefix" -path '*/lib*/nimbrel/nimbrel-network.so')
[[ -n $network ]] || fail "no network module"
for program in nimbrel nimbrel-calc; do
    readelf -d "$prefix/bin/$program" | grep -q 'NEEDED.*libQt6Network' &&
        fail "$program links Qt Network"
done
[[ -s $share/nimbrel/stations.csv ]] || fail "no station table in share/nimbrel"
# The installed program finds both: the table refuses a station that is none, and a fetch from a
# closed port on this computer fails for want of a server, not of the module.
same "nimbrel-calc fetch metar KXQZ" "$("$prefix/bin/nimbrel-calc" fetch metar KXQZ 2>&1)" \
    "nimbrel-calc: KXQZ is not a station in Nimbrel's list of METAR stations."
unreached=$("$prefix/bin/nimbrel-calc" fetch metar KOKC --from http://127.0.0.1:1/x 2>&1)
[[ $unreached == *"could not be reached"* ]] || fail "the installed nimbrel-calc: $unreached"
for picture in nimbrelsplash.jpg nimbrelsplash@2x.jpg; do
    file -b "$prefix/bin/../share/nimbrel/$picture" | grep -q '^JPEG image' ||
        fail "no $picture in share/nimbrel, beside the program's folder"
done
file -b "$share/nimbrel/screenshots/main-window.png" | grep -q '^PNG image' ||
    fail "no screenshot in share/nimbrel/screenshots"

# The desktop entry, under the application id, naming the icon of the same name.
desktop=$share/applications/$id.desktop
same "desktop-file-validate" "$(desktop-file-validate "$desktop" 2>&1)" ""
same "desktop entry's icon" "$(sed -n 's/^Icon=//p' "$desktop")" "$id"
same "desktop entry's program" "$(sed -n 's/^Exec=//p' "$desktop")" "nimbrel"

# The metadata: valid with no remark even on the pedantic level, and of this release.
metainfo=$share/metainfo/$id.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $report"
grep -Eq '^[EWIP]: ' <<<"$report" && fail "appstreamcli validate remarks: $report"
same "metadata's release" "$(grep -o '<release version="[^"]*"' "$metainfo")" \
    "<release version=\"$version\""
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metadata launches no $id.desktop"
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "metadata names no icon $id"

# Every language of the program: its built texts, and its name and summary in the entry and the
# metadata.
sources=$(dirname "$0")/../..
for catalogue in "$sources"/translations/nimbrel_*.ts; do
    language=$(basename "$catalogue" .ts)
    language=${language#nimbrel_}
    [[ -s $share/nimbrel/translations/nimbrel_$language.qm ]] ||
        fail "no nimbrel_$language.qm in share/nimbrel/translations"
    grep -q "^GenericName\[$language\]=" "$desktop" || fail "desktop entry has no GenericName[$language]"
    grep -q "^Comment\[$language\]=" "$desktop" || fail "desktop entry has no Comment[$language]"
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "metadata has no $language summary"
done

# The icons the entry and the metadata name.
for icon in scalable/apps/$id.svg 16x16/apps/$id.png 32x32/apps/$id.png; do
    [[ -s $share/icons/hicolor/$icon ]] || fail "no icon $icon"
done

# The manual pages format without a warning and carry this version.
for page in nimbrel nimbrel-calc; do
    manual=$share/man/man1/$page.1.gz
    [[ -s $manual ]] || { fail "no manual page $page(1)"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
    same "man --warnings $page" "$warnings" ""
    same "groff -ww $page" "$(gzip -dc "$manual" | groff -ww -z -man 2>&1)" ""
    gzip -dc "$manual" | grep -q "^\.TH .* \"Nimbrel $version\"" ||
        fail "$page(1) is not of version $version"
done

# The completion, where bash-completion looks for it by the command's name.
completion=$share/bash-completion/completions/nimbrel-calc
bash -c "source '$completion' && complete -p nimbrel-calc" >/dev/null 2>&1 ||
    fail "no bash completion for nimbrel-calc"

echo "installed tree: $failures failure(s)"
((failures == 0))
