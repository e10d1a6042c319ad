#!/usr/bin/env bash
# The real game in a real window, under a window manager, with a real pointer and no sound device.
if [[ -z ${IN_XVFB:-} ]]; then
    IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1600x1200x24' "$0" "$@"
fi
source "$(dirname "$0")/common.sh"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# The game may take a while, but never for ever: in the worst case it is stopped.
gameLimit=300

# within SECONDS COMMAND...: waits until the command succeeds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    while ((SECONDS < deadline)); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    local state="the game has not started"
    if [[ -n ${game:-} ]]; then
        state="the game has ended"
        ! kill -0 "$game" 2>/dev/null || state="the game is still running"
    fi
    fail "waited in vain for: $* ($state)"
}
eventually() { within 30 "$@"; }
saved() { eventually grep -qF "$1" data/save.json; }
hasSize() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }
pointAt() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { pointAt "$1" "$2" && xdotool click 1 && sleep 0.7; }
key() { xdotool key "$1" && sleep 0.7; }

# SDL never shuts D-Bus down, which leaves a buffer of that library's behind.
echo leak:libdbus-1 >known-leaks
export LSAN_OPTIONS=suppressions=$PWD/known-leaks
# Mesa leaves some of its own behind too, and unloads itself before they are reported, which leaves
# them without a name. Loaded ahead, it stays, and its leaks can be told from the game's.
gameEnvironment=(SDL_AUDIODRIVER=none)
if ldd "$build/flourfling" | grep -q libasan; then
    preload=
    for library in libGLX_mesa.so.0 dri/swrast_dri.so; do
        file=$(find /usr/lib /lib -path "*/$library" -print -quit 2>/dev/null)
        [[ -n $file ]] && preload="${preload:+$preload }$file"
    done
    printf 'leak:%s\n' libGLX_mesa swrast_dri libLLVM libglapi >>known-leaks
    gameEnvironment+=("LD_PRELOAD=$preload"
                      "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
fi

# wmctrl answers as soon as openbox has claimed the screen, which can be well before it manages
# windows: on a machine's first run it builds a font cache in between, and a window mapped then
# stays unshown until some later event, with SDL waiting for it for ever. So a window of our own
# must first be listed as openbox's client; a probe still unlisted after two seconds is replaced,
# which also wakes openbox.
openboxManagesAProbe() {
    xmessage -title windowManagerProbe probe &
    local probe=$! status=1
    for _ in {1..20}; do
        if wmctrl -l | grep -q ' windowManagerProbe$'; then
            status=0
            break
        fi
        sleep 0.1
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    return $status
}
logs=(game.log openbox.log)
openbox >openbox.log 2>&1 &
within 120 openboxManagesAProbe
env "${gameEnvironment[@]}" timeout --kill-after=5 "$gameLimit" "$build/flourfling" \
    --data-dir data 2>game.log &
game=$!
eventually xdotool search --onlyvisible --name '^Flourfling$'
window=$(xdotool search --onlyvisible --name '^Flourfling$')

# Minimised, the game stands still: the five seconds of the loading screen do not pass.
xdotool windowminimize --sync "$window"
sleep 6
! grep -q 'Entre langSelection' game.log || fail "the game ran on while minimised"
xdotool windowactivate --sync "$window"
eventually grep -q 'Entre langSelection' game.log
click 640 360
saved es_ES

# The menu's small flags are hit where they show: between bars, and in full screen.
xdotool windowsize "$window" 640 600
eventually hasSize 640x600
click 550 145
saved fr_FR
key Escape
wmctrl -i -r "$window" -b add,fullscreen
eventually hasSize 1600x1200
click 1000 212
saved en_US
key Escape
wmctrl -i -r "$window" -b remove,fullscreen
eventually hasSize 640x600
xdotool windowsize "$window" 1280 720
eventually hasSize 1280x720

click 180 620
click 240 390
click 160 180
click 770 510
saved '"ah": 1'
click 640 660
sleep 4
# Grown past the size that takes the double set of pictures, in mid-level, and back.
grown=1536x864
xdotool windowsize "$window" "${grown%x*}" "${grown#*x}"
eventually hasSize $grown
sleep 1
xwd -silent -id "$window" >grown.xwd
xdotool windowsize "$window" 1280 720
eventually hasSize 1280x720
sleep 1
pointAt 360 380 && xdotool mousedown 1 && pointAt 200 544 && sleep 0.2 && xdotool mouseup 1
eventually grep -q 'itemBakingpowder collision with: bowlLimit' game.log

# A second game on the folder says why in a box of its own, for a player with no terminal.
logs+=(second.log)
env "${gameEnvironment[@]}" timeout --kill-after=5 "$gameLimit" "$build/flourfling" \
    --data-dir data 2>second.log &
second=$!
twoWindows() { (($(wmctrl -l | grep -c ' Flourfling$') == 2)); }
eventually twoWindows
for box in $(wmctrl -l | awk '/ Flourfling$/ { print $1 }'); do
    ((box == window)) || wmctrl -i -c "$box"
done
status=0
wait "$second" || status=$?
((status == 1)) || fail "the second game ended with $status"
grep -qF 'Another Flourfling is already using data' second.log || fail "the second game did not say why"

wmctrl -i -c "$window"
wait "$game" || fail "closing the window in mid-level ended with $?"
(($(grep -c 'No sound device' game.log) == 1)) || fail "not one line about the missing sound device"

# The grown kitchen is drawn as in a game launched at that size, not stretched from the single set.
mkdir launched
env "${gameEnvironment[@]}" timeout --kill-after=5 "$gameLimit" "$build/flourfling" \
    --data-dir launched --size $grown 2>game.log &
game=$!
eventually xdotool search --onlyvisible --name '^Flourfling$'
window=$(xdotool search --onlyvisible --name '^Flourfling$')
eventually hasSize $grown
eventually grep -q 'Entre langSelection' game.log
# As clicks at 1280 × 720 would.
scaled() { click $(($1 * ${grown%x*} / 1280)) $(($2 * ${grown%x*} / 1280)); }
scaled 640 360
scaled 800 50
key Escape
for at in '180 620' '240 390' '160 180' '770 510' '640 660'; do
    scaled $at
done
sleep 4
xwd -silent -id "$window" >launched.xwd
# Bytes of the picture that differ by more than a shade, in a thousand.
differing=$({ cmp -l grown.xwd launched.xwd || (($? == 1)); } | awk '
    function octal(text, value, i) {
        for (i = 1; i <= length(text); ++i) value = value * 8 + substr(text, i, 1)
        return value
    }
    { difference = octal($2) - octal($3); if (difference > 8 || difference < -8) ++count }
    END { print int(1000 * count / '"$(stat -c %s launched.xwd)"') }')
((differing == 0)) || fail "grown in mid-level, $differing bytes in a thousand differ from a launch at $grown"
wmctrl -i -c "$window"
wait "$game" || fail "the game launched at $grown ended with $?"
