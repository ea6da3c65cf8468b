#!/bin/sh
# no_desktop_check.sh GAME: the built game, started where no window can open, prints one line
# saying what is missing and ends with status 1, not in an abort (134).
set -u
game=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
status=0

# check ENVIRONMENT ARGUMENTS MISSING: runs the game with exactly those variables and arguments.
check() {
  expected="christmas-special: needs a graphical desktop: $3"
  # shellcheck disable=SC2086 # the variables and arguments are separate words on purpose
  out=$(cd "$runtime" && env -i PATH=/usr/bin:/bin HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
          $1 timeout 20 "$game" $2 2>&1)
  code=$?
  if [ $code -ne 1 ] || [ "$out" != "$expected" ]; then
    echo "FAIL with '$1' and '$2': status $code, said:"
    echo "$out" | sed 's/^/  /'
    echo "  expected status 1 and: $expected"
    status=1
  fi
}

check "" "" "DISPLAY is not set and no Wayland display is running"
check "DISPLAY=:4711" "" \
  "the X display :4711 cannot be opened and no Wayland display is running"
check "WAYLAND_DISPLAY=wayland-gone XDG_SESSION_TYPE=wayland" "" \
  "DISPLAY is not set and the Wayland display wayland-gone is not running"
check "QT_QPA_PLATFORM=xcb" "" "DISPLAY is not set"
check "QT_QPA_PLATFORM=offscreen" "-platform xcb" "DISPLAY is not set"
exit $status
