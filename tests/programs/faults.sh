#!/usr/bin/env bash
# Bad options and damaged files end in a message that names them. Runs on an installed copy.
source "$(dirname "$0")/common.sh"

cmake --install "$build" --prefix good >log
[[ -f good/share/applications/flourfling.desktop ]] || fail "no desktop entry"
(($(find good/share/doc/flourfling/licences -type f | wc -l) == 6)) || fail "not six font licences"
cp "$build/playtest" good/bin
play() { printf 'wait 5000\ntap 640 160\ntap 180 620\nexpect scene charSelect\n' | "$1/bin/playtest"; }
play good >log 2>&1 || fail "the installed game does not run"

# damaged FILE COMMAND...: a copy of the game on which COMMAND FILE was run is refused at launch,
# before any command is answered, with a message that names that file.
launch() { echo state | "$1/bin/playtest"; }
damaged() {
    local file=$1
    shift
    rm -rf bad && cp -r good bad
    "$@" "bad/share/flourfling/$file"
    refuses "$file" launch bad
    ! grep -qF timeMs log || fail "a copy with a bad $file launched"
}
spoil() { echo '[1, 2' >"$1"; }
empty() { : >"$1"; }
cut() { truncate --size=$(($(stat -c %s "$1") / 2)) "$1"; }
# without KEY FILE: the locale file lacks one text.
without() { sed -i "/^$1 =/d" "$2"; }
# greedy KEY FILE: one text has a placeholder that its key has not.
greedy() { sed -i "s/^\($1 = .*\)/\1 %d/" "$2"; }
# particles FIELD VALUE FILE
particles() { sed -i -E "s|(\"$1\": ).*[^,](,?)$|\\1$2\\2|" "$3"; }

for file in assets/startscreen.jpg assets/endText_wellDone.png assets/tutorials/tutorial07.jpg \
    assets/fork@2x.png assets/tutorials/tutorial07@2x.jpg fonts/CabinSketch-Bold.ttf audio/OST_full.mp3 audio/splat.wav lang/es_ES.txt settings.json \
    particle_texture.json; do
    damaged "$file" rm
    damaged "$file" spoil
done
for file in assets/icon.png assets/background_levelSelect.jpg fonts/LeckerliOne-Regular.ttf \
    audio/inside.wav; do
    damaged "$file" cut
done
# A double must be exactly twice its picture, or sprite sheets' frames would slip.
damaged assets/items_spriteSheet@2x.png cp good/share/flourfling/assets/items_spriteSheet.png
damaged audio/OST_full.mp3 empty
damaged lang/en_US.txt empty
damaged lang/fr_FR.txt without Time
damaged lang/es_ES.txt greedy Complete
damaged settings.json sed -i 's/"appID": "[^"]*"/"appID": 7/'

for change in "particleCount 1000000000" "particleCount 1e20" "particleCount 2.5" \
    "lifespan [0.6,1e9]" "speed \"fast\"" "gravity -1e300" "texture \"audio/splat.wav\""; do
    rm -rf bad && cp -r good bad
    particles $change bad/share/flourfling/particle_texture.json
    refuses "particle_texture.json: \"${change%% *}\"" launch bad
done

# Every bad file is named at once, and the real game refuses before it opens its window.
rm -rf bad && cp -r good bad
rm bad/share/flourfling/assets/fork.png
spoil bad/share/flourfling/lang/fr_FR.txt
for program in playtest flourfling; do
    refuses assets/fork.png env -u DISPLAY -u WAYLAND_DISPLAY bad/bin/$program </dev/null
    grep -qF lang/fr_FR.txt log || fail "$program did not name lang/fr_FR.txt as well"
done

refuses --size good/bin/flourfling --size 12x
refuses --loud good/bin/flourfling --loud
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    timeout 20 good/bin/flourfling --data-dir data
