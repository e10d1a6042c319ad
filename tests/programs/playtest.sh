#!/usr/bin/env bash
# The playtest tool's own interface.
source "$(dirname "$0")/common.sh"

cat >script <<'END'
# A comment, and a blank line.

wait 5000  # to the language screen
tap 640 160
back
screenshot alert.png
state
END
"$build/playtest" --size 1024x768 --data-dir data script >answers 2>log || fail "the script failed"
[[ $(head -n 4 answers | tr -d '\n') == '{}{}{}{}' && $(wc -l <answers) == 5 ]] || fail "$(<answers)"
grep -qF '{"timeMs":5050,"scene":"menu","overlay":null,"alert":{"title":"Exiting Game"' answers ||
    fail "$(tail -n 1 answers)"
[[ $(head -c 4 alert.png | tail -c 3) == PNG ]] || fail "no screenshot"
grep -qF '"langFirstDone": 1' data/save.json || fail "nothing was saved"

for line in 'expect scene menu' 'expect overlay recipeOverlayCA' 'tap 1' 'wait soon' 'press OK' fly; do
    refuses 'line 2' "$build/playtest" <<<$'wait 10\n'"$line"
done
