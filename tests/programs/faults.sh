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
# In time, or never: a file that the check would wait on or read for ever is a fault of its own.
launch() { echo state | timeout 60 "$1/bin/playtest"; }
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

# Whatever stands in a file's place is named for what it is, and never opened.
folder() { rm "$1" && mkdir "$1"; }
pipe() { rm "$1" && mkfifo "$1"; }
toZero() { ln -sf /dev/zero "$1"; }
toNothing() { ln -sf nowhere "$1"; }
while IFS='|' read -r file make said; do
    damaged "$file" "$make"
    grep -qxF "  $said" log || fail "$file was not said to be what it is"
done <<'CASES'
assets/fork.png|folder|assets/fork.png is a folder, not a file
audio/splat.wav|pipe|audio/splat.wav is a pipe, not a file
settings.json|pipe|settings.json is a pipe, not a file
lang/fr_FR.txt|toZero|lang/fr_FR.txt is a link to a device, not to a file
fonts/ComicNeue-Bold.otf|toNothing|fonts/ComicNeue-Bold.otf is a link to nothing
CASES
# asAPlayer COMMAND...: held to the files' modes, as root is not.
asAPlayer() {
    if ((EUID == 0)); then
        setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search "$@"
    else
        "$@"
    fi
}
# A folder that cannot be read is named once, not for each of its files.
while IFS='|' read -r closed shown; do
    rm -rf bad && cp -r good bad
    # Not by way of itself: a player may not pass through a folder closed to them.
    target=bad/share/flourfling/$closed
    target=${target%/.}
    chmod 0 "$target"
    refuses 'installing it again should mend them' asAPlayer bad/bin/playtest <<<state
    chmod 755 "$target"
    [[ $(grep '^  ' log) == "  cannot read the folder ${shown:-$PWD/bad/share/flourfling}" ]] ||
        fail "the unreadable folder ${closed} was not named alone"
done <<'CASES'
assets/tutorials|assets/tutorials
assets|assets
.|
CASES

# Damage past a file's header, found by its size or its checksum. Each byte spoiled is one that is
# read only when the picture, the song or the text is needed, long after the launch.
# put FILE OFFSET BYTE...: overwrites bytes, given in decimal, from OFFSET on.
put() {
    local file=$1 at=$2
    shift 2
    # shellcheck disable=SC2059
    printf "$(printf '\\%03o' "$@")" |
        dd of="$file" bs=1M seek="$at" oflag=seek_bytes conv=notrunc status=none
}
# number FILE OFFSET SIZE: the big-endian number of SIZE bytes there.
number() { od -An -tu"$3" --endian=big -j "$2" -N"$3" "$1" | tr -d ' '; }
# flip OFFSET FILE: one byte, counted from the end if OFFSET is negative, has its bits inverted.
flip() {
    local at=$1
    ((at >= 0)) || at=$(($(stat -c %s "$2") + at))
    put "$2" "$at" $((255 ^ $(number "$2" "$at" 1)))
}
# pixel FILE: a byte in the middle of the PNG's first IDAT, with the chunk's CRC made right again.
pixel() {
    local at length
    at=$(grep -obUaF IDAT "$1" | head -n 1)
    at=$((${at%%:*} - 4))
    length=$(number "$1" "$at" 4)
    flip $((at + 8 + length / 2)) "$1"
    # gzip ends with the CRC-32 of what it packed, lowest byte first. A chunk's covers its type and
    # its data.
    put "$1" $((at + 8 + length)) $(tail -c +$((at + 5)) "$1" | head -c $((length + 4)) | gzip -c |
        tail -c 8 | od -An -tu1 -N4 | awk '{ print $4, $3, $2, $1 }')
}
# zeroTable TAG FILE: the font's table of that tag, as its directory places it, holds only zeros.
zeroTable() {
    local record
    for ((record = 12; record < 12 + 16 * $(number "$2" 4 2); record += 16)); do
        if [[ $(dd if="$2" bs=1 skip=$record count=4 status=none) == "$1" ]]; then
            head -c "$(number "$2" $((record + 12)) 4)" /dev/zero |
                dd of="$2" bs=1M seek="$(number "$2" $((record + 8)) 4)" oflag=seek_bytes \
                    conv=notrunc status=none
            return
        fi
    done
    fail "$2 has no table $1"
}
pad() { truncate --size=3G "$1"; }
damaged assets/loadingscreen@2x.png pixel
damaged assets/startscreen.jpg flip -4000
damaged audio/OST_full.mp3 cut
damaged fonts/AndikaNewBasic-R.ttf zeroTable cmap
damaged fonts/ComicNeue-Bold.otf pad
damaged assets/fork.png pad
damaged lang/fr_FR.txt flip -2
damaged particle_texture.json sed -i 's/"particleCount": 24/"particleCount": 1000/'
# Players may edit the settings, so they are judged by what they say.
damaged settings.json sed -i 's/"platformName": "[^"]*"/"platformName": ""/'
rm -rf bad && cp -r good bad
sed -i 's/"appID": "[^"]*"/"appID": ""/' bad/share/flourfling/settings.json
play bad >log 2>&1 || fail "a game whose settings turn the advert off does not run"
# Refused unread, so at once: reading it took seconds and gigabytes.
rm -rf bad && cp -r good bad
pad bad/share/flourfling/fonts/ComicNeue-Bold.otf
refuses fonts/ComicNeue-Bold.otf timeout 5 bash -c "echo state | bad/bin/playtest"

# Every bad file is named at once, and the real game refuses before it opens its window.
rm -rf bad && cp -r good bad
rm bad/share/flourfling/assets/fork.png
spoil bad/share/flourfling/lang/fr_FR.txt
for program in playtest flourfling; do
    refuses assets/fork.png env -u DISPLAY -u WAYLAND_DISPLAY bad/bin/$program </dev/null
    grep -qF lang/fr_FR.txt log || fail "$program did not name lang/fr_FR.txt as well"
done

# A command line that makes no sense is named in one line, before any folder is made or locked,
# even with another game on the folder.
mkdir -p home/held
exec 4<home/held
flock 4
refuses 'in use by another game' good/bin/playtest --data-dir home/held <<<'wait 10'
while IFS='|' read -r option name; do
    for program in flourfling playtest; do
        status=0
        eval "env HOME=\$PWD/home XDG_DATA_HOME=\$PWD/data-home good/bin/$program $option" \
            </dev/null >log 2>&1 || status=$?
        ((status == 2)) || fail "$program $option ended with $status"
        (($(wc -l <log) == 1)) || fail "$program $option did not say it in one line"
        grep -qF -- "$name" log && grep -qF '(see --help)' log ||
            fail "$program $option did not name $name"
        [[ ! -e data-home ]] || fail "$program $option made a data folder"
    done
done <<'CASES'
--size 0x0|--size: "0x0"
--size -5x5|--size: "-5x5"
--size axb|--size: "axb"
--size 1x1|--size: "1x1"
--size 100000x100000|--size: "100000x100000"
--size 1280X720|--size: "1280X720"
--size 12x|--size: "12x"
--size $'\e[2J'|--size: "\x1b[2J"
--size "$(printf '9%.0s' {1..5000})x9"|999…" is not a size
--data-dir home/held --size 1x1|--size: "1x1"
--loud|--loud
--fullscreen=maybe|--fullscreen
CASES
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    timeout 20 good/bin/flourfling --data-dir data
