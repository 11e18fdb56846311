#!/usr/bin/env bash
# The installed game finds its assets from any folder, even after a move. Usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; cat "$work/log"; exit 1; }

"$1" --install "$2" --prefix "$work/installed" >"$work/log"
mv "$work/installed" "$work/moved"
(cd / && SDL_VIDEODRIVER=offscreen exec "$work/moved/bin/coil" --data-dir "$work/data") 2>"$work/log" &
game=$!

until grep -qs "level started 0" "$work/data/publisher.log"; do
    kill -0 $game 2>/dev/null && ((SECONDS < 60)) || fail "the first level did not start"
    sleep 0.2
done
kill $game
wait $game || fail "the game ended with exit code $?"
! grep '^error' "$work/log" || fail "an error was logged"
