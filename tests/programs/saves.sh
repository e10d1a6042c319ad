#!/usr/bin/env bash
# The data folder: a name is needed, and only one game at a time may use it.
source "$(dirname "$0")/common.sh"

refuses --data-dir "$build/flourfling" --data-dir ''
refuses --data-dir "$build/playtest" --data-dir ''

# The first game waits on a pipe for its commands, holding the folder.
mkfifo commands
"$build/playtest" --data-dir data <commands >answers 2>first.log &
first=$!
exec 3>commands
echo 'wait 10' >&3
for _ in {1..100}; do [[ -s answers ]] && break; sleep 0.1; done
[[ -s answers ]] || fail "the first game did not start"

before=$(ls data && cat data/*)
refuses 'data is in use by another game' "$build/playtest" --data-dir data <<<'wait 10'
# The dummy driver gives the real game a window without a display.
refuses 'Another Flourfling is already using data; close it first' \
    env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/flourfling" --data-dir data
[[ $(ls data && cat data/*) == "$before" ]] || fail "a refused game wrote into the folder"

printf 'wait 5000\ntap 640 160\nexpect scene menu\n' >&3
exec 3>&-
status=0
wait "$first" || status=$?
mv first.log log
((status == 0)) || fail "the first game ended with $status"
grep -qF '"langFirstDone": 1' data/save.json || fail "the first game did not save"
! grep -q 'Cannot' log || fail "the first game could not save"
"$build/playtest" --data-dir data <<<'wait 10' >/dev/null 2>log || fail "the folder stayed locked"
