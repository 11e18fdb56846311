#!/usr/bin/env bash
# Plays the real program through a real window. Usage: xvfb-run window_test.sh COIL
set -euo pipefail
coil=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
fail() { echo "FAILED: $*"; cat "$data/log"; exit 1; }

# eventually COMMAND...: tries again until it succeeds, for a minute at most.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}
reported() { grep -qs "$1" "$data"/*.log; }

# [output=FILE] start [SIGNAL...]: starts the game with those signals ignored, as nohup leaves a hang-up.
start() {
    rm -f "$data/publisher.log"
    (cd / && if (($#)); then trap '' "$@"; fi && exec "$coil" --data-dir "$data" --seed 1) \
        2>"${output:-$data/log}" &
    game=$!
    eventually reported "game started" || fail "the game did not start"
    window=$(xdotool search --sync --onlyvisible --name '^Coil$')
}

# stop SIGNAL [STORM]: ends the game with that signal, sent once or without a pause until the game is gone,
# and checks that it saved as it quit. The time of the visit is saved then, and otherwise every half a
# minute, so the game must have run for a second or more.
stop() {
    local asked
    asked=$(date +%s)
    if (($# > 1)); then
        (while kill "-$1" $game 2>/dev/null; do :; done) &
    else
        kill "-$1" $game
    fi
    wait $game || fail "SIG$1 gave exit code $?"
    ! grep '^error' "$data/log" || fail "an error was logged"
    (($(saved "SELECT value FROM prefs WHERE key = 'OfflineEarnings'") >= asked)) ||
        fail "SIG$1 ended the game before the quit save"
}

saved() { sqlite3 "$data/save.db" "$1"; }

start
"$coil" --data-dir "$data" 2>"$data/second" && fail "a second game was let in"
grep -q "Another game" "$data/second" || fail "the second game did not say why it stopped"
# The folder itself is held too, should the lock file be deleted under the first game.
rm "$data/lock"
"$coil" --data-dir "$data" 2>"$data/second" && fail "a second game was let in without the lock file"
grep -q "Another game" "$data/second" || fail "the second game without the lock file did not say why it stopped"
eventually reported "level started 0" || fail "the first level did not start"
stop INT

# On the second level the snake starts between the drop-off, on its left, and the upgrade zone.
saved "INSERT OR REPLACE INTO prefs VALUES ('Level', 1), ('SnakeBonesQuantity', 10)"
start
eventually reported "level started 1" || fail "the second level did not start"
xdotool mousemove --window "$window" 270 600 mousedown 1 sleep 0.3 mousemove --window "$window" 170 660
eventually reported "Money Trigger" || fail "dragging did not take the snake to the drop-off"
xdotool mouseup 1
stop TERM

start
xdotool mousemove --window "$window" 270 600 keydown Right keydown Down
eventually reported "Upgrade Trigger" || fail "the arrow keys did not take the snake to the upgrade zone"
xdotool keyup Right keyup Down
stop HUP

# A quit from the keyboard ends the game as cleanly as the others.
start
stop QUIT

# A signal that was ignored at launch stays ignored, as a shell leaves them for a background job.
start HUP INT QUIT
kill -HUP $game && kill -INT $game && kill -QUIT $game
sleep 1
kill -0 $game || fail "a signal that was ignored at launch ended the game"
stop TERM

# Output into a pipe that has been closed, as into head, does not end the game.
mkfifo "$data/pipe"
head -c1 <"$data/pipe" >/dev/null &
output=$data/pipe start
sleep 1
kill -0 $game || fail "a closed pipe ended the game"
stop TERM

# Once the quit save is done, more of the same cannot change the exit code.
for run in 1 2 3; do
    start
    sleep 1
    stop TERM storm
done
