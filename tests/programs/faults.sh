#!/usr/bin/env bash
# Bad options and damaged files end in a message that names them. Runs on an installed copy.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix good >log
[[ -f good/share/applications/flourfling.desktop ]] || fail "no desktop entry"
(($(find good/share/doc/flourfling/licences -type f | wc -l) == 6)) || fail "not six font licences"
cp "$build/playtest" good/bin
play() { printf 'wait 5000\ntap 640 160\ntap 180 620\nexpect scene charSelect\n' | "$1/bin/playtest"; }
play good >log 2>&1 || fail "the installed game does not run"

# damaged FILE COMMAND...: a copy of the game on which COMMAND FILE was run names that file.
damaged() {
    local file=$1
    shift
    rm -rf bad && cp -r good bad
    "$@" "bad/share/flourfling/$file"
    refuses "$file" play bad
}
spoil() { echo '[1, 2' >"$1"; }

for file in assets/startscreen.jpg fonts/CabinSketch-Bold.ttf audio/OST_full.mp3 \
    audio/pressButton.wav lang/en_US.txt settings.json; do
    damaged "$file" rm
    damaged "$file" spoil
done
damaged settings.json sed -i 's/"appID": "[^"]*"/"appID": 7/'

refuses --size good/bin/flourfling --size 12x
refuses --loud good/bin/flourfling --loud
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    timeout 20 good/bin/flourfling --data-dir data
