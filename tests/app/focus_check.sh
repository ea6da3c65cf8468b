#!/bin/sh
# focus_check.sh GAME: on a private Xvfb display without a window manager, the window beneath a
# message box has the keyboard focus again once the box is answered: "OK" on the hiring window
# with no one hired opens a message; after it the hiring window, not the root, has the focus.
set -eu
game=$1
fail() { echo "focus check: $*" >&2; exit 1; }

# The X socket folder does not exist on a fresh machine; Xvfb needs it as root makes it.
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$fifo" 2>/dev/null &
xvfb=$!
pid=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
LSAN_OPTIONS="suppressions=$(dirname "$0")/../screens/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

caption='^The Zarnow Forums Christmas Special$'
# The one visible game window once it is not the window $1.
shown() {
  for _ in $(seq 50); do
    windows=$(xdotool search --onlyvisible --name "$caption" 2>/dev/null || true)
    if [ "$(echo "$windows" | wc -w)" = 1 ] && [ "$windows" != "${1-}" ]; then
      echo "$windows"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
# Whether the window $1 has the keyboard focus within a few seconds.
focused() {
  for _ in $(seq 30); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

"$game" &
pid=$!
title=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -n 1) || true
[ -n "$title" ] || fail "no title window came up"
# "Bring It On!" lies at 104, 480, 281 x 25; the first venue row at 244, 200.
xdotool mousemove --window "$title" 244 492 click 1
venues=$(shown "$title") || fail "no venue window after Bring It On!"
xdotool mousemove --window "$venues" 244 200 click 1
hiring=$(shown "$venues") || fail "no hiring window after a venue row"
focused "$hiring" || fail "the hiring window does not have the focus when it comes up"

# "OK" lies at 16, 488, 233 x 25: with no one hired it is refused with a message.
xdotool mousemove --window "$hiring" 132 500 click 1
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Santa Folbert Says\.\.\.$' \
        | head -n 1) || true
[ -n "$box" ] || fail "no message box after OK"
focused "$box" || fail "the message box does not have the focus"
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Santa Folbert Says\.\.\.$' >/dev/null 2>&1 || break
  sleep 0.1
done
focused "$hiring" \
  || fail "after the box the focus is on $(xdotool getwindowfocus), not the hiring window $hiring"
kill -0 "$pid" 2>/dev/null || fail "the game ended"
echo "focus check: the hiring window has the focus again after its message box"
