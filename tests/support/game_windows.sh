# SPDX-License-Identifier: MIT
# game_windows.sh: sourced by the checks that drive the built game on a real X display, after
# they define `fail` and set `game`. Sets the game to start on that display, under the
# sanitizers with the system libraries' leaks suppressed; ends the game started as $pid when the
# check ends; gives `shown`, `start_game`, `bring_it_on` and `message_box`.
[ -n "${DISPLAY-}" ] || fail "no X display (run it through tools/with-xvfb)"
pid=
trap '[ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
LSAN_OPTIONS="suppressions=$(dirname "$0")/../screens/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

caption='^The Zarnow Forums Christmas Special$'
box_caption='^Santa Folbert Says\.\.\.$'
# shown [WINDOW]: prints the game's one visible window once exactly one is visible and it is not
# WINDOW; fails after about five seconds.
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

# start_game MESSAGE: starts the game as $pid and sets $title to its title window once that is
# visible; fails with MESSAGE when none comes up within 20 seconds.
start_game() {
  "$game" &
  pid=$!
  title=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -n 1) || true
  [ -n "$title" ] || fail "$1"
}

# bring_it_on: clicks "Bring It On!" (104, 480, 281 x 25) on the title window $title and sets
# $venues to the venue window it shows.
bring_it_on() {
  xdotool mousemove --window "$title" 244 492 click 1
  venues=$(shown "$title") || fail "no venue window after Bring It On!"
}

# message_box MESSAGE: sets $box to the game's message box once it is visible; fails with
# MESSAGE when none comes up within 10 seconds.
message_box() {
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "$box_caption" | head -n 1) || true
  [ -n "$box" ] || fail "$1"
}
