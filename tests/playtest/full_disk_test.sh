#!/usr/bin/env bash
# The game plays on when the disk is full, and loses nothing that it had. Usage: full_disk_test.sh COIL-PLAYTEST
set -euo pipefail
playtest=$1

# The disk is a tiny file system that only this test sees. Where none may be mounted, the test is skipped.
if [[ ${2-} != inside ]]; then
    unshare --map-root-user --mount mount -t tmpfs none /tmp 2>/dev/null || exit 77
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    unshare --map-root-user --mount "$0" "$playtest" inside "$work"
    exit
fi
log=$3/log
disk=$3/disk
mkdir "$disk"
mount -t tmpfs -o size=8m none "$disk"

fail() {
    echo "FAILED: $1"
    tail "$log"
    exit 1
}

# fill [KILOBYTES LEFT]
fill() {
    cat /dev/zero >>"$disk/filler" 2>/dev/null || truncate --size "-${1:-0}K" "$disk/filler"
}

# plays LEVELS [WARNING]: the game starts at one of those levels, which it sets `level` to, and completes it.
plays() {
    "$playtest" --data-dir "$disk/data" --fps 30 --levels 1 >"$log" 2>&1 || fail "level $1 was not completed"
    grep -q "^{\"level\":$1," "$log" || fail "the game did not start at level $1"
    grep -q "${2-}" "$log" || fail "the game did not say '$2'"
    level=$(grep -m 1 -o '^{"level":[0-9]*' "$log" | tr -dc 0-9)
}

echo "A first start on a full disk"
fill
plays 0 "not being saved"
rm "$disk/filler"
plays 0

echo "A later start on a full disk"
fill
plays 1 "not being saved"

echo "A nearly full disk"
fill 200
plays 1
! grep -q "not being saved" "$log" || fail "the game stopped saving with room left"
rm "$disk/filler"
plays 2

echo "A disk that fills up in mid-play"
fill 16
plays 3 "not being saved"
rm "$disk/filler"
# Whether the end of the level was saved depends on when the disk filled.
plays "[34]"

echo "A truncated save on a full disk"
truncate --size 5000 "$disk/data/save.db"
fill
plays $level "The save was damaged"

echo "Room is made in mid-play"
"$playtest" --data-dir "$disk/data" --fps 30 --levels 2 2>&1 | while read -r line; do
    [[ $line != *"not being saved"* ]] || rm -f "$disk/filler"
    echo "$line"
done >"$log"
grep -q "being saved again" "$log" || fail "the game did not save again"
plays $((level + 2))

echo "Ten levels on a small disk"
small=$3/small
mkdir "$small"
mount -t tmpfs -o size=1m none "$small"
"$playtest" --data-dir "$small/data" --fps 30 --levels 1 >"$log" 2>&1 || fail "the first level was not completed"
sqlite3 "$small/data/save.db" "INSERT OR REPLACE INTO prefs VALUES ('Level', 5)"
"$playtest" --data-dir "$small/data" --fps 30 --levels 10 >"$log" 2>&1 || fail "ten levels were not completed"
! grep -q "not being saved" "$log" || fail "the game stopped saving on a small disk"
disk=$small plays 15

echo "A disk with room but no free file"
few=$3/few
mkdir "$few"
mount -t tmpfs -o size=8m,nr_inodes=64 none "$few"
disk=$few plays 0
mkdir "$few/filler"
for ((file = 0; file < 100; ++file)); do touch "$few/filler/$file" 2>/dev/null || break; done
disk=$few plays 1 "not being saved"
"$playtest" --data-dir "$few/data" --fps 30 --levels 2 2>&1 | while read -r line; do
    [[ $line != *"not being saved"* ]] || rm -rf "$few/filler"
    echo "$line"
done >"$log"
grep -q "being saved again" "$log" || fail "the game did not save once a file could be made"
disk=$few plays 3

echo "A save that refuses a write in play, while it cannot be moved"
disk=$3/stuck
"$playtest" --data-dir "$disk/data" --fps 30 --levels 1 >"$log" 2>&1 || fail "the first level was not completed"
# The trial writes of a start do not meet this refusal, but the end of the next level does.
sqlite3 "$disk/data/save.db" "ALTER TABLE prefs RENAME TO old; CREATE TABLE prefs(key TEXT PRIMARY KEY,
    value CHECK(value IS NOT 2)); INSERT INTO prefs SELECT * FROM old; DROP TABLE old"
# A mount point cannot be renamed.
mount --bind "$disk/data/save.db" "$disk/data/save.db"
"$playtest" --data-dir "$disk/data" --fps 30 --levels 2 2>&1 | while read -r line; do
    [[ $line != *"not being saved"* ]] || umount "$disk/data/save.db"
    echo "$line"
done >"$log"
grep -q "being saved again" "$log" || fail "the game did not save again once the save could be moved"
plays 3
