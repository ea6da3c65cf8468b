#!/bin/sh
# SPDX-License-Identifier: MIT
# focus_check.sh GAME VIEWS: on the caller's X display without a window manager (CTest gives it a
# fresh Xvfb through tools/with-xvfb), the window beneath a message box has the keyboard focus
# again once the box is answered: "OK" on the hiring window with no one hired opens a message;
# after it the hiring window, not the root, has the focus.
set -eu
game=$1
views=$2
fail() { echo "focus check: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/game_windows.sh"
# Whether the window $1 has the keyboard focus within a few seconds.
focused() {
  for _ in $(seq 30); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_game "no title window came up"
bring_it_on
place Form2 Label21
xdotool mousemove --window "$venues" "$x" "$y" click 1
hiring=$(shown "$venues") || fail "no hiring window after a venue row"
focused "$hiring" || fail "the hiring window does not have the focus when it comes up"

# "OK" with no one hired is refused with a message.
place Form3 Label2
xdotool mousemove --window "$hiring" "$x" "$y" click 1
message_box "no message box after OK"
focused "$box" || fail "the message box does not have the focus"
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "$box_caption" >/dev/null 2>&1 || break
  sleep 0.1
done
focused "$hiring" \
  || fail "after the box the focus is on $(xdotool getwindowfocus), not the hiring window $hiring"
kill -0 "$pid" 2>/dev/null || fail "the game ended"
echo "focus check: the hiring window has the focus again after its message box"
