#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Calls nimbrel-calc's bash completion as bash does, with the words typed so far, and checks what
# it offers. Usage: completion_test.sh COMPLETION_FILE NIMBREL_CALC UNITS_PROGRAM
set -uo pipefail
completion=$1 calc=$2 units_program=$3
# shellcheck source=/dev/null
source "$completion"
failures=0

# offers WORD... = EXPECTED...: the words typed after "nimbrel-calc" as bash hands them over,
# quotes and backslashes included, the last one being the word completed; then the offers
# expected, in order. A word \= stands for the "=" bash makes a word of, as in --parcel=s.
offers() {
    COMP_WORDS=(nimbrel-calc)
    while [[ $1 != = ]]; do
        if [[ $1 == '\=' ]]; then COMP_WORDS+=(=); else COMP_WORDS+=("$1"); fi
        shift
    done
    shift
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _nimbrel_calc nimbrel-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got expected
    got=$(printf '<%s>' "${COMPREPLY[@]}")
    expected=$(printf '<%s>' "$@")
    if [[ $got != "$expected" ]]; then
        echo "after ${COMP_WORDS[*]}: offered $got, expected $expected"
        ((failures++))
    fi
}

units_escaped=('Fahrenheit' 'Celsius' 'Kelvin' 'Millibars' 'Inches\ of\ Hg' 'Pascals' 'Inches'
    'Centimeters' 'Millimeters' 'MPH' 'Knots' 'Kilometers\ Per\ Hour' 'Degree\ -\>\ Direction'
    'Meters\ Per\ Second')

offers "" = convert windchill heatindex humidity moisture severe maptime zone decode sounding \
    fetch --batch --help --version
offers h = heatindex humidity
offers --v = --version
offers convert "" = # the value comes first
offers convert 10 "" = "${units_escaped[@]}"
offers convert 10 Inc = 'Inches\ of\ Hg' Inches
offers convert 10 'Inches\ o' = 'Inches\ of\ Hg'
offers convert 10 Deg = 'Degree\ -\>\ Direction'
offers convert 10 'Degree\ -\>' = 'Degree\ -\>\ Direction'
offers convert 10 '"Kil' = 'Kilometers Per Hour'
offers convert 10 "'Degree -" = 'Degree -> Direction'
offers convert -5 K = Kelvin Knots 'Kilometers\ Per\ Hour'
offers convert 10 Knots "" = # both values are there
offers severe "" = tt ki li sweat cape
offers severe s = sweat
offers severe cape "" = # the value is a number
offers windchill 10 -5 -- = --metric --help
offers moisture --m = --metric
offers heatindex -- = --celsius --help
offers humidity 80 --c = --celsius
offers maptime 1800 -- = --offset --help
offers maptime --offset "" = # hours are a number
offers maptime --offset -5 -- = --offset --help
offers decode -- = --json --at --help
offers decode --a = --at
offers decode --at "" = # a time is typed
offers decode --at '\=' "" = # a time is typed
offers zone -- = --help # zone has no other option
offers sounding --p = --parcel
offers sounding -- = --json --parcel --mixed-layer --help
offers sounding --m = --mixed-layer
offers sounding --mixed-layer "" = 100hpa 500m
offers sounding --parcel "" = mixed surface most-unstable
offers sounding --parcel m = mixed most-unstable
offers sounding --parcel '\=' s = surface # --parcel=s, as bash hands it over
offers sounding --mixed-layer '\=' "" = 100hpa 500m
offers convert --h = --help
offers convert -- 10 "" = "${units_escaped[@]}" # -- is no value
offers convert -- -5 K = Kelvin Knots 'Kilometers\ Per\ Hour'
offers windchill 10 -- -- = # no option after --
offers maptime --offset '\=' -5 -- = --offset --help
offers maptime --offset '\=' "" = # hours are a number
offers fetch metar --hours '\=' "" = # hours are a number
offers fetch metar -- --h = # no option after --
files=$(mktemp -d)
touch "$files/1999050400-OUN.csv" "$files/OUN page.html"
pushd "$files" >/dev/null
offers sounding --json 19 = 1999050400-OUN.csv
offers sounding OUN = "OUN page.html"
popd >/dev/null
rm -r "$files"
offers fetch "" = metar taf sounding
offers fetch s = sounding
offers fetch metar KOKC -- = --hours --from --timeout --help
offers fetch taf KOKC --f = --from
offers fetch sounding OUN -- = --time --from --timeout --help
offers fetch metar --hours "" = # hours are a number
offers fetch sounding OUN --time "" = # a time is typed
offers fetch metar "" = # stations are typed
offers --batch "" =
offers nonsense "" =

# The units offered are the program's own, and each is one nimbrel-calc accepts.
COMP_WORDS=(nimbrel-calc convert 1 "") COMP_CWORD=3 COMPREPLY=()
_nimbrel_calc
offered=()
for escaped in "${COMPREPLY[@]}"; do
    eval "offered+=($escaped)"
done
if [[ $(printf '%s\n' "${offered[@]}") != "$("$units_program")" ]]; then
    echo "the units offered differ from the program's: ${offered[*]}"
    ((failures++))
fi
for unit in "${offered[@]}"; do
    LC_ALL=C "$calc" convert 1 "$unit" >/dev/null 2>&1
    status=$?
    if ((status == 2)); then
        echo "nimbrel-calc refuses the unit offered: $unit"
        ((failures++))
    fi
done

[[ $(complete -p nimbrel-calc) == "complete -F _nimbrel_calc nimbrel-calc" ]] || {
    echo "the completion is not registered for nimbrel-calc"
    ((failures++))
}

echo "completion: $failures failure(s)"
((failures == 0))
