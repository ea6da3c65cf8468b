# SPDX-License-Identifier: MIT
# game_windows.sh: sourced by the checks that drive the built game on a real X display, after
# they define `fail` and set `game` and `views` (the view_table program). Sets the game to start
# on that display, under the sanitizers with the system libraries' leaks suppressed; ends the
# game started as $pid when the check ends; gives `place`, `shown`, `start_game`, `bring_it_on`
# and `message_box`.
[ -n "${DISPLAY-}" ] || fail "no X display (run it through tools/with-xvfb)"
pid=
trap '[ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
LSAN_OPTIONS="suppressions=$(dirname "$0")/../screens/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

caption='^The Zarnow Forums Christmas Special$'
# place WINDOW CONTROL: sets $left, $top, $width and $height to where the windows' descriptions
# put the control, and $x, $y to its centre.
place() {
  at=$("$views" "$1" "$2") || fail "the descriptions have no control $2 on $1"
  set -- $at
  left=$1 top=$2 width=$3 height=$4 x=$5 y=$6
}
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

# start_game MESSAGE [ARGUMENT...]: starts the game with the arguments as $pid and sets $title
# to its title window once that is visible; fails with MESSAGE when none comes up within 20
# seconds.
start_game() {
  message=$1
  shift
  "$game" "$@" &
  pid=$!
  title=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -n 1) || true
  [ -n "$title" ] || fail "$message"
}

# bring_it_on: clicks "Bring It On!" on the title window $title and sets $venues to the venue
# window it shows.
bring_it_on() {
  place Form1 Label2
  xdotool mousemove --window "$title" "$x" "$y" click 1
  venues=$(shown "$title") || fail "no venue window after Bring It On!"
}

# message_box MESSAGE: sets $box to the game's message box once it is visible; fails with
# MESSAGE when none comes up within 10 seconds.
message_box() {
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "$box_caption" | head -n 1) || true
  [ -n "$box" ] || fail "$1"
}
