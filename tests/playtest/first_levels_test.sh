#!/usr/bin/env bash
# The first three levels from a fresh install. Usage: first_levels_test.sh COIL-PLAYTEST straight|restart|repeat
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    "$playtest" --fps 30 "$@" | tee -a "$work/lines"
}

expect_levels() {
    local figures='"scene":"[A-Za-z]+","seconds":[0-9]+\.[0-9],"trips":[0-9]+,"purchases":[0-9]+,"coins":[0-9]+'
    diff <(printf '%s\n' "$@") <(sed -E "s/^\{\"level\":([0-9]+),$figures,\"errors\":0\}$/\1/" "$work/lines")
}

case $2 in
straight)
    play --levels 3
    expect_levels 0 1 2
    ;;
restart)
    play --data-dir "$work/data" --levels 3 --stop-after 50
    expect_levels 0
    play --data-dir "$work/data" --levels 2
    expect_levels 0 1 2
    ;;
repeat)
    diff <(play --levels 3 --seed 7 --videos) <(play --levels 3 --seed 7 --videos)
    [[ $(wc -l <"$work/lines") == 6 ]]
    ;;
*) exit 2 ;;
esac
