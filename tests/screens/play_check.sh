#!/bin/sh
# play_check.sh GAME: starts the built game on a fresh Xvfb display, checks that the title
# window comes up centred at its fixed size, clicks "I'm Not Up To It", and checks that the
# game waits for the "Merry Christmas!" box and ends, with status 0, once it is answered.
set -eu
game=$1
fail() { echo "play check: $*" >&2; exit 1; }

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$fifo" 2>/dev/null &
xvfb=$!
pid=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# Under the sanitizers, leaks of system libraries are not the game's.
LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

"$game" &
pid=$!
caption='^The Zarnow Forums Christmas Special$'
title=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -n 1) \
  || fail "no title window came up"
eval "$(xdotool getwindowgeometry --shell "$title")"
[ "$WIDTH" = 792 ] && [ "$HEIGHT" = 573 ] || fail "the title window is ${WIDTH}x$HEIGHT"
# Without a window manager there is no frame: the client area itself is centred.
[ "$X" = 116 ] && [ "$Y" -ge 97 ] && [ "$Y" -le 98 ] || fail "the title window is at $X,$Y"

# "I'm Not Up To It" lies at 400, 480, 281 x 25.
xdotool mousemove --window "$title" 540 492 click 1
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Santa Folbert Says\.\.\.$' \
        | head -n 1) || fail "no message box after I'm Not Up To It"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the game ended before the message was answered"

xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game still runs after Merry Christmas was answered"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "the game ended with status $status"
echo "play check: the game started, said Merry Christmas and ended"
