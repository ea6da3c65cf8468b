# game_windows.sh: sourced by the checks that drive the built game on a real X display, after
# they define `fail`. Sets the game to start on that display, under the sanitizers with the
# system libraries' leaks suppressed; ends the game started as $pid when the check ends; gives
# `shown`.
[ -n "${DISPLAY-}" ] || fail "no X display (run it through tools/with-xvfb)"
pid=
trap '[ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true' EXIT
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
LSAN_OPTIONS="suppressions=$(dirname "$0")/../screens/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS

caption='^The Zarnow Forums Christmas Special$'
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
