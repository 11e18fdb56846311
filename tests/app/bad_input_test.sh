#!/usr/bin/env bash
# Bad input gets one line that says what is wrong, and an exit code.
# Usage: bad_input_test.sh COIL ASSETS PLAYTEST
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/coil"
cp "$3" "$work/coil-playtest"
cp -r "$2" "$work/assets"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# [program=coil-playtest] refuses TEXT [FLAGS...]
refuses() {
    local text=$1 status=0
    shift
    timeout 20 "$work/${program:-coil}" --data-dir "$work/data" "$@" 2>"$work/said" || status=$?
    if ((status == 0 || status > 2)) || [[ $(wc -l <"$work/said") != 1 ]] || ! grep -qi -- "$text" "$work/said"; then
        echo "FAILED: wanted one line about '$text' from '$*', got exit code $status and:"
        cat "$work/said"
        exit 1
    fi
}

"$work/coil" --help | grep -q -- --no-videos
"$work/coil" --version | grep -q '^Coil [0-9]'
refuses --bogus --bogus
refuses "^error: --size: expected" --size 540
refuses --size --size 0x0
refuses --seed --seed -3
refuses --platform --platform amiga
refuses --remote --remote WheelTest=yes
refuses display
# Not a number lies in no range, but would pass a check of one.
for number in nan -nan NAN; do
    program=coil-playtest refuses "^error: --monkey: expected a number" --monkey $number
    program=coil-playtest refuses "^error: --stop-after: expected a number" --stop-after $number
done

export SDL_VIDEODRIVER=offscreen
echo '{"upgradeDelay": ' >"$work/assets/tuning/gameplay.json"
refuses tuning/gameplay.json
cp "$2/tuning/gameplay.json" "$work/assets/tuning/"
# None of these shows in the first level.
for asset in icons/{chest,wheel_gold,egg_12}.svg levels/Volcano.json; do
    rm "$work/assets/$asset"
    refuses "$asset"
    cp "$2/$asset" "$work/assets/$asset"
done
rm -r "$work/data"
touch "$work/data"
refuses "cannot be written"
