#!/usr/bin/env bash
# Memory that runs out, at any point from the launch to a won level, ends the game with a line that
# says what it could not do: never with a crash, nor in silence.
replay=$(realpath "$(dirname "$0")/../replays/level01.txt")
source "$(dirname "$0")/common.sh"

# The sanitizers' shadow memory takes more address space than any limit here leaves.
if ldd "$build/playtest" | grep -q libasan; then
    echo "skipped: built with the sanitizers"
    exit 0
fi

# The limits run from where the libraries that the game loads hardly fit to where it wins; each
# fails somewhere else, as threads, pictures or sounds find no room.
for megabytes in $(seq 80 20 440); do
    status=0
    (
        ulimit -v $((megabytes * 1024))
        exec "$build/playtest" --data-dir "data$megabytes" <"$replay"
    ) >answers 2>log || status=$?
    ((status == 0)) && continue
    ((status == 1)) || fail "with $megabytes MB the game ended with status $status"
    tail -n 1 log | grep -qE '^playtest: .*(cannot|out of memory)' ||
        fail "with $megabytes MB the game ended without saying why"
done
