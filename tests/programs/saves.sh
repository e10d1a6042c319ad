#!/usr/bin/env bash
# The data folder: a name is needed, and only one game at a time may use it.
source "$(dirname "$0")/common.sh"

# A command line that makes no sense: one line, and the status that command-line tools use.
for program in flourfling playtest; do
    for options in "--data-dir ''" '--data-dir --size 800x600' '--size' '--no-such-option'; do
        status=0
        eval "\"\$build/$program\" $options" </dev/null >log 2>&1 || status=$?
        ((status == 2)) || fail "$program $options ended with $status"
        (($(wc -l <log) == 1)) || fail "$program $options did not say it in one line"
    done
done
[[ ! -e --size ]] || fail "an option was taken as a folder"
# Relative, either would put the saves wherever the game was started.
refuses 'neither XDG_DATA_HOME nor HOME' \
    env HOME=home XDG_DATA_HOME=data-home SDL_VIDEODRIVER=dummy "$build/flourfling"
[[ ! -e home && ! -e data-home ]] || fail "a relative HOME was used"

# The first game waits on a pipe for its commands, holding the folder.
startFirst() {
    rm -f commands answers
    mkfifo commands
    "$build/playtest" --data-dir data <commands >answers 2>first.log &
    first=$!
    exec 3>commands
    echo 'wait 10' >&3
    for _ in {1..100}; do [[ -s answers ]] && break; sleep 0.1; done
    [[ -s answers ]] || fail "the first game did not start"
}

# However the lock was tampered with, before the first game or while it plays.
while IFS='|' read -r tampering before during; do
    rm -rf data && mkdir data
    eval "$before"
    startFirst
    eval "$during"
    contents=$(ls data && cat data/save.json 2>/dev/null || true)
    refuses 'data is in use by another game' "$build/playtest" --data-dir data <<<'wait 10'
    [[ $(ls data && cat data/save.json 2>/dev/null || true) == "$contents" ]] ||
        fail "a second game changed the folder when $tampering"
    exec 3>&-
    wait "$first" || fail "the first game failed when $tampering"
done <<'CASES'
the lock is a folder|mkdir data/lock|
the lock cannot be opened|touch data/lock && chmod 0 data/lock|
the lock is deleted|touch data/lock|rm data/lock
its files are deleted||rm -f data/*
CASES

# startGame NAME FD: a game on data that waits on a pipe for its commands, written through FD.
# It answers in NAME.out and logs in NAME.log.
declare -A games
startGame() {
    rm -f "$1.in"
    mkfifo "$1.in"
    # Made here: the game makes it only once the pipe is open, which may be after the first tell.
    : >"$1.out"
    # Not holding the other game's pipe, which would never see its end.
    "$build/playtest" --data-dir data <"$1.in" >"$1.out" 2>"$1.log" 3>&- 4>&- &
    games[$1]=$!
    eval "exec $2>$1.in"
}
# tell FD NAME COMMAND...: sends the game the commands, and waits until it has answered each.
tell() {
    local fd=$1 name=$2 lines
    shift 2
    lines=$(($(wc -l <"$name.out") + $#))
    printf '%s\n' "$@" >&"$fd"
    for _ in {1..300}; do
        (($(wc -l <"$name.out") >= lines)) && return
        kill -0 "${games[$name]}" 2>/dev/null || break
        sleep 0.1
    done
    fail "the $name game did not answer $*"
}

# The folder moved or deleted under a game, and a second game started in its place: the first
# game's saves must not go over the second one's progress, not even its last as it quits.
while read -r tampering; do
    rm -rf data moved
    startGame first 3
    tell 3 first 'wait 10'
    eval "$tampering"
    startGame second 4
    logs=(first.log second.log)
    tell 4 second 'wait 5000' 'tap 640 160' 'expect scene menu'
    theirs=$(ls -i data && cat data/*)
    [[ $theirs == *'"langFirstDone": 1'* ]] || fail "the second game did not save when $tampering"

    tell 3 first 'wait 5000' state
    [[ $(ls -i data && cat data/*) == "$theirs" ]] ||
        fail "the first game wrote over the second one's progress when $tampering"
    [[ $(tail -n 1 first.out) == *'"alert":{"title":"Cannot Save","message":"Your progress is no longer saved:'* ]] ||
        fail "the first game did not tell that it saves nothing when $tampering"
    tell 3 first 'press OK' 'tap 640 160' 'expect scene menu'
    exec 3>&-
    wait "${games[first]}" || fail "the first game failed when $tampering"
    grep -qF 'another game uses the folder there now' first.log ||
        fail "the first game did not log why it saves nothing when $tampering"
    [[ $(ls -i data && cat data/*) == "$theirs" ]] ||
        fail "the first game wrote over the second one's progress as it quit when $tampering"
    exec 4>&-
    wait "${games[second]}" || fail "the second game failed when $tampering"
    logs=(log)
done <<'CASES'
rm -r data
mv data moved
CASES

# A game of an older kind locked a file in the folder rather than the folder itself.
rm -rf data && mkdir data && touch data/lock
refuses 'data is in use by another game' flock data/lock "$build/playtest" --data-dir data <<<'wait 10'

# Where nothing can be written, the game plays all the same, and says so once.
mkdir read-only
if mount -t tmpfs -o ro,size=64k tmpfs read-only 2>/dev/null; then
    trap 'umount read-only; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
else
    chmod 555 read-only
fi
printf 'wait 5000\nstate\npress OK\ntap 640 160\nexpect scene menu\nwait 3000\nstate\n' |
    "$build/playtest" --data-dir read-only >answers 2>log || fail "a read-only folder stopped the game"
(($(grep -c 'Cannot save' log) == 1)) || fail "the failed saves were not mentioned once"
# A player with no terminal is told as well, in the game, once.
[[ $(sed -n 2p answers) == *'"alert":{"title":"Cannot Save","message":"Your progress is not being saved.'* ]] ||
    fail "the failed saves were not told in the game"
[[ $(tail -n 1 answers) == *'"alert":null'* ]] || fail "the failed saves were told again"

rm -rf data && mkdir data
startFirst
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
